#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/FrameRecord.h"
#include "engine/backend/SdlRenderer.h"

namespace engine {

// A resizable portrait window in real time at the Director's frame rate, drawn at the
// screen's own pixels where the window's points are larger (the frame is in pixels). The mouse is the
// finger, its wheel scrolls what lies under it, Esc the back key, F12 saves a screenshot into the writable
// folder; minimising sends the app to the background. A frame is put on screen only when it differs from
// the one shown, and none while minimised.
class WindowBackend : public Backend {
public:
    explicit WindowBackend(Size frameSize);
    ~WindowBackend() override;

    // False (and a log line) when no window can be made.
    bool open(const std::string& title);
    bool handleEvents() override;
    SDL_Window* getSdlWindow() const { return window_; }
    // Frames put on screen so far.
    unsigned getPresentedFrames() const { return presentedFrames_; }

protected:
    void runFrame(float dt) override;
    // One event; false once the player has closed the window.
    virtual bool handleEvent(const SDL_Event& event);
    // One frame, drawn and put on screen when it changed, without waiting for the next.
    void drawFrame(float dt);
    // One frame that nobody will see: the game moves on, nothing is drawn.
    void stepUnseen(float dt);

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(SDL_Keycode key);
    Vec2 toDesign(int x, int y) const;
    // The frame is the window's size in points at the drawable's pixels per point; the
    // mouse comes in points.
    void takeWindowSize(int pointsWide, int pointsHigh);
    void waitForNextFrame(float dt);
    void present();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    FrameRecord frame_;  // the frame being drawn
    FrameRecord shown_;  // the frame on screen
    unsigned presentedFrames_ = 0;
    float pixelsPerPoint_ = 1;
    bool mustPresent_ = true;  // a new frame, or the window lost what it showed
    double nextFrameAt_ = 0;   // SDL ticks, ms
    bool videoStarted_ = false;
    bool mouseDown_ = false;
};

}  // namespace engine
