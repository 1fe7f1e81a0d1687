// The SDL_image side of engine/media/PictureCodec.h.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/media/PictureCodec.h"

namespace engine::picture_codec {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// T appears only in the return type, so callers must name it. SDL_image reports through SDL's own
// error text, so SDL_GetError serves both libraries. A null error pointer means the caller wants
// no reason.
template <typename T>
std::optional<T> fail(std::string* error, const std::string& reason) {
    if (error) *error = reason + " (" + SDL_GetError() + ")";
    return std::nullopt;
}

// An SDL stream that appends to `bytes`.
struct MemoryStream {
    // Declared before rw, so it is destroyed after the stream that points at it.
    std::vector<uint8_t> bytes;
    // SDL_FreeRW releases only the structure and does not call the close callback.
    std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> rw{SDL_AllocRW(), SDL_FreeRW};

    MemoryStream() {
        if (!rw) return;
        rw->type = SDL_RWOPS_UNKNOWN;
        // The stream keeps this address, so a MemoryStream must stay where it was built while rw
        // is in use.
        rw->hidden.unknown.data1 = &bytes;
        // The stream is write-only: the size is unknown, seeking fails and reading yields nothing.
        rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
        rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // SDL wants a plain C function here, so the lambda captures nothing and finds the vector
        // through data1. The result counts objects, not bytes: size 4 with count 25 appends 100
        // bytes and returns 25.
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            auto* out = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
            const auto* first = static_cast<const uint8_t*>(data);
            out->insert(out->end(), first, first + size * count);
            return count;
        };
        rw->close = [](SDL_RWops*) { return 0; };
    }
};

}  // namespace

std::optional<Image> decode(const std::vector<uint8_t>& bytes, PictureCheck::Format format,
                            std::string* error) {
    // SDL_RWFromConstMem takes its size as an int, so a larger count would not survive the cast
    // below.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) return fail<Image>(error, "too many bytes");
    // The stream reads the caller's bytes in place. Empty input gives no stream, and that ends as
    // "not a picture". The loaders leave the stream open, so StreamPtr closes it.
    StreamPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // The loader of that one format: SDL_image's own guess would read anything it knows.
    SurfacePtr loaded(!rw                                   ? nullptr
                      : format == PictureCheck::Format::Png ? IMG_LoadPNG_RW(rw.get())
                                                            : IMG_LoadJPG_RW(rw.get()),
                      SDL_FreeSurface);
    if (!loaded) return fail<Image>(error, "not a picture");
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // SDL requires the lock before pixels are touched on surfaces that need one; for others it
    // costs nothing.
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return fail<Image>(error, "cannot convert to RGBA");
    Image image(rgba->w, rgba->h);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        // Source rows are pitch bytes apart and may be padded; image rows are packed.
        std::memcpy(&image.pixels[y * rowBytes], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::optional<std::vector<uint8_t>> encode(const Image& image, PictureCheck::Format format,
                                           std::string* error) {
    // SDL only reads the pixels; the cast is for its C signature.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    MemoryStream stream;
    // A failed setup becomes -1, so it shares the one error return. The 0 leaves closing to
    // MemoryStream, which owns the stream, and 90 is the JPEG quality.
    const int result = !surface || !stream.rw ? -1
                       : format == PictureCheck::Format::Png
                           ? IMG_SavePNG_RW(surface.get(), stream.rw.get(), 0)
                           : IMG_SaveJPG_RW(surface.get(), stream.rw.get(), 0, 90);
    if (result != 0) return fail<std::vector<uint8_t>>(error, "cannot encode");
    // A member of a local is not moved implicitly; without std::move the encoded bytes would be
    // copied.
    return std::move(stream.bytes);
}

}  // namespace engine::picture_codec
