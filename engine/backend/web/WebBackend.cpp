#include "engine/backend/web/WebBackend.h"

#include "engine/core/Director.h"

namespace engine {

void WebBackend::runSteps(int steps) {
    for (int i = 1; i <= steps; ++i) {
        drawStep_ = i == steps;
        step();
    }
    drawStep_ = true;
}

void WebBackend::enterBackground() {
    finger_.reset();
    WindowBackend::enterBackground();
}

// A step that catches up with real time draws nothing: only the last one is seen.
void WebBackend::runFrame(float dt) {
    if (drawStep_) {
        drawFrame(dt);
    } else {
        stepUnseen(dt);
    }
}

bool WebBackend::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL's copy of a finger as a mouse: the finger itself is the touch.
            return event.button.which == SDL_TOUCH_MOUSEID || WindowBackend::handleEvent(event);
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID || WindowBackend::handleEvent(event);
        case SDL_QUIT:
            return true;  // a page does not close itself
        default:
            return WindowBackend::handleEvent(event);
    }
}

std::optional<Vec2> WebBackend::heldTouchMove(const SDL_Event& event) const {
    if (event.type == SDL_FINGERMOTION) {
        if (finger_ != event.tfinger.fingerId) return std::nullopt;
        return fingerPoint(event.tfinger);
    }
    if (event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return WindowBackend::heldTouchMove(event);
}

Vec2 WebBackend::fingerPoint(const SDL_TouchFingerEvent& finger) {
    const Size frame = Director::getInstance()->getFrameSize();
    return Director::getInstance()->convertFrameToDesign({finger.x * frame.width, finger.y * frame.height});
}

void WebBackend::handleFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 at = fingerPoint(finger);
    if (finger.type == SDL_FINGERDOWN) {
        if (finger_) return;  // one touch at a time: a second finger is ignored
        finger_ = finger.fingerId;
        touchDown(at, Touch::Kind::Finger);
    } else if (finger_ == finger.fingerId) {
        if (finger.type == SDL_FINGERMOTION) {
            touchMove(at);
        } else {
            finger_.reset();
            touchUp(at);
        }
    }
}

}  // namespace engine
