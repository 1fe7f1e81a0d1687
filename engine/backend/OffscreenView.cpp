/*
 * Draws the current scene into a surface in memory and copies its pixels out. save relies on
 * capture, capture on draw, and draw first has fitFrameSize match the surface and its renderer to
 * the Director's frame. Both are kept between captures and rebuilt when the size changes.
 */
#include "engine/backend/OffscreenView.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"

namespace engine {

OffscreenView::~OffscreenView() { close(); }

void OffscreenView::close() {
    renderer_.reset();  // before the surface it draws on
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool OffscreenView::fitFrameSize() {
    const Size frame = Director::getInstance()->getFrameSize();
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!software) {
        engine::log("OffscreenView: cannot draw offscreen at %dx%d: %s", width, height, SDL_GetError());
        // Drops the surface as well: if it stayed, the next call would find the right size and
        // return true with no renderer.
        close();
        return false;
    }
    // SdlRenderer takes ownership and destroys the SDL renderer in its destructor.
    renderer_ = std::make_unique<SdlRenderer>(software);
    return true;
}

bool OffscreenView::draw() {
    if (!fitFrameSize()) return false;
    renderer_->beginFrame();
    Director::getInstance()->drawScene(*renderer_);
    // SDL queues draw commands; the flush gets them into the surface before its pixels are read.
    SDL_RenderFlush(renderer_->getSdlRenderer());
    return true;
}

Image OffscreenView::capture() {
    if (!draw()) return {};
    Image image(surface_->w, surface_->h);
    // Surface rows may be padded to pitch, while the image's rows are exactly width * 4 bytes.
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface_->w * 4);
    return image;
}

bool OffscreenView::save(const std::string& path) {
    const Image image = capture();
    if (image.empty() || !writeImage(image, path)) {
        engine::log("OffscreenView: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
