#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/SdlRenderer.h"

namespace engine {

// A resizable portrait window in real time at the Director's frame rate. The mouse is the
// finger, its wheel scrolls what lies under it, Esc the back key, F12 saves a screenshot into the writable
// folder; minimising sends the app to the background.
class WindowBackend : public Backend {
public:
    explicit WindowBackend(Size frameSize);
    ~WindowBackend() override;

    // False (and a log line) when no window can be made.
    bool open(const std::string& title);
    bool handleEvents() override;
    SDL_Window* getSdlWindow() const { return window_; }

protected:
    void runFrame(float dt) override;

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(SDL_Keycode key);
    Vec2 toDesign(int x, int y) const;
    void waitForNextFrame(float dt);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    double nextFrameAt_ = 0;  // SDL ticks, ms
    bool videoStarted_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
