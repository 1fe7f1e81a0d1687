/*
 * Runs as a scene that holds two others, advancing elapsed_ by a timer and drawing one of them
 * under a coloured quad. The old scene is shown first and dropped at half the duration; the new
 * one is shown after that and handed to the Director at the end. Both are retained, and the
 * destructor shuts down what is still running when the fade is cut short.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createRef<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    duration_ = duration;
    fadeColor_ = color;
    in_ = scene;
    in_->retain();
    setEdgeColor(scene->getEdgeColor());
    return true;
}

TransitionFade::~TransitionFade() {
    dropOutScene();
    if (in_) {
        // After a completed fade the new scene runs on under the Director, so just the reference
        // is dropped.
        if (!finished_ && in_->isRunning()) {
            in_->onExit();
            in_->cleanup();
        }
        in_->release();
    }
}

void TransitionFade::setOutScene(Scene* scene) {
    scene->retain();
    out_ = scene;
}

void TransitionFade::dropOutScene() {
    if (!out_) return;
    out_->onExitTransitionDidStart();
    out_->onExit();
    out_->cleanup();
    out_->release();
    out_ = nullptr;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    in_->onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    schedule([this](float dt) { step(dt); }, 0, REPEAT_FOREVER, 0, "TransitionFade");
}

void TransitionFade::onExit() {
    Scene::onExit();
    // Replaced before the fade ended: the touches it turned off come back.
    if (!finished_) Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void TransitionFade::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_ / 2) dropOutScene();
    if (elapsed_ < duration_ || finished_) return;
    // Set before finishTransition, so an onExit or destructor that follows leaves the new scene
    // and the touches alone.
    finished_ = true;
    unschedule("TransitionFade");
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    Director::getInstance()->finishTransition(in_);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                           const Color3B& parentColor) {
    const float half = duration_ / 2;
    const bool firstHalf = out_ && elapsed_ < half;
    Scene* shown = firstHalf ? out_ : in_;
    shown->visit(renderer, parentTransform, parentOpacity, parentColor);
    // Duration 2 gives a cover of 0.5 at 0.5 s, 1 at 1 s and 0.5 at 1.5 s. With no old scene the
    // first half clamps to 1, a solid cover.
    const float t = half > 0 ? std::clamp(firstHalf ? elapsed_ / half : 2 - elapsed_ / half, 0.0f, 1.0f) : 0;
    QuadCommand cover;
    cover.size = getContentSize();
    cover.transform = parentTransform;
    cover.color = Color4B(fadeColor_, static_cast<uint8_t>(t * 255));
    renderer.drawQuad(cover);
}

}  // namespace engine
