#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/SdlRenderer.h"
#include "engine/media/Image.h"

namespace engine {

// Draws the running scene into a software surface of the Director's frame size, with
// SDL's software renderer: what screenshots show, free of any GPU stack.
class OffscreenView {
public:
    OffscreenView() = default;
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // The frame as it would be shown now.
    Image capture();
    // The frame as a PNG (or JPEG, by the extension) file.
    bool save(const std::string& path);

private:
    bool draw();
    bool fitFrameSize();
    void close();

    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;  // draws on surface_
};

}  // namespace engine
