// The SDL_image side of engine/media/ImageCodec.h.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::optional<Image> failDecode(std::string* error, const std::string& reason) {
    if (error) {
        *error = reason;
    } else {
        log("image: cannot decode: %s", reason.c_str());
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return failDecode(error, "bad size (" + std::to_string(bytes.size()) + " bytes)");
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr loaded(rw ? IMG_Load_RW(rw, 1) : nullptr, SDL_FreeSurface);
    if (!loaded) return failDecode(error, std::string("not a picture (") + IMG_GetError() + ")");
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return failDecode(error, std::string("cannot convert to RGBA (") + SDL_GetError() + ")");
    }
    Image image(rgba->w, rgba->h);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[y * rowBytes], static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool writeImage(const Image& image, const std::string& path) {
    const std::string ext = lowerExtension(path);
    const bool png = ext == "png";
    if (!png && ext != "jpg" && ext != "jpeg") {
        log("image: cannot write \"%s\": the name must end in .png, .jpg or .jpeg", path.c_str());
        return false;
    }
    if (image.empty()) {
        log("image: cannot write \"%s\": the image is empty", path.c_str());
        return false;
    }
    // SDL only reads the pixels; the cast is for its C signature.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const int result = !surface ? -1
                       : png    ? IMG_SavePNG(surface.get(), path.c_str())
                                : IMG_SaveJPG(surface.get(), path.c_str(), 90);
    if (result != 0) {
        log("image: cannot write \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
