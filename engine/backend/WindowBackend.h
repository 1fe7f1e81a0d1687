#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/backend/Backend.h"
#include "engine/backend/FrameRecord.h"
#include "engine/backend/SdlRenderer.h"

namespace engine {

// A resizable portrait window in real time at the Director's frame rate, drawn at the
// screen's own pixels where the window's points are larger (the frame is in pixels). The mouse is the
// finger, its wheel scrolls what lies under it, Esc the back key, F12 saves a screenshot into the writable
// folder; minimising sends the app to the background. A frame is put on screen only when it differs from
// the one shown, and none while minimised. The screen is shown twice a step: halfway between
// two steps a drag that moved is drawn at its newest place, the events waiting for the step.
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
    // Told at each tick of the present clock (a step, or halfway between two) when the input
    // it drew was read and whether a frame went on screen (benchmarks).
    using TickObserver = std::function<void(std::chrono::steady_clock::time_point inputRead, bool presented)>;
    void setTickObserver(TickObserver observer) { tickObserver_ = std::move(observer); }
    // Between two steps: the events that came are kept for the next step, in order, and a
    // held touch that moved among them is followed (touchFollow), drawn and put on screen.
    void presentBetweenSteps();

protected:
    void runFrame(float dt) override;
    // One event; false once the player has closed the window.
    virtual bool handleEvent(const SDL_Event& event);
    // Where the event moves the held touch to, in design points; nullopt when it does not.
    virtual std::optional<Vec2> heldTouchMove(const SDL_Event& event) const;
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
    static void waitUntil(double ticks);
    // Draws the held touch at its newest place among the waiting events; whether it presented.
    bool followDrag();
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
    std::deque<SDL_Event> waiting_;  // came between steps, for the next one
    std::chrono::steady_clock::time_point inputReadAt_;
    TickObserver tickObserver_;
};

}  // namespace engine
