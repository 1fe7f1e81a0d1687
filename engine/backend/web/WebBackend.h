#pragma once

#include <optional>

#include "engine/backend/WindowBackend.h"

namespace engine {

// The window backend on a web page: the window is the page's canvas, a finger on the
// screen is the touch (the mouse still is one on a desktop browser), and the browser
// paces the frames. Of the steps one browser frame runs, only the last is drawn.
class WebBackend : public WindowBackend {
public:
    using WindowBackend::WindowBackend;

    // Runs `steps` fixed steps of the Director's interval, drawing the last one.
    void runSteps(int steps);
    // The page hidden: a finger on the screen is lost with the trip.
    void enterBackground() override;

protected:
    bool handleEvent(const SDL_Event& event) override;
    std::optional<Vec2> heldTouchMove(const SDL_Event& event) const override;
    void runFrame(float dt) override;

private:
    void handleFinger(const SDL_TouchFingerEvent& finger);
    static Vec2 fingerPoint(const SDL_TouchFingerEvent& finger);

    std::optional<SDL_FingerID> finger_;  // the one finger that is the touch
    bool drawStep_ = true;
};

}  // namespace engine
