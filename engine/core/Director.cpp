/*
 * Drives the game frame by frame, switches scenes and works out which part of the design area is
 * visible. A requested scene waits in nextScene_, holding a reference, until mainLoop() has run
 * the actions and the scheduler; it then takes over before the drawing. Unless a fade takes it
 * over, the old scene is exited, cleaned up and autoreleased, and the pool is drained at the end
 * of each mainLoop().
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"

namespace engine {

namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::peekInstance() { return instance; }

void Director::reset() {
    // Objects made before any director existed are queued all the same.
    if (!instance) return AutoreleasePool::getInstance().clear();
    instance->shutdown();
    Director* old = instance;
    // Cleared before the delete, so that destructors run by it get nullptr from peekInstance().
    // The shutdown above still ran with the director reachable.
    instance = nullptr;
    delete old;
}

Director::Director() { updateViewport(); }

Director::~Director() = default;

void Director::shutdown() {
    // Tear the tree down while the managers still exist, then drain what it queued.
    Scene* scenes[] = {nextScene_, runningScene_};
    nextScene_ = runningScene_ = nullptr;
    for (Scene* scene : scenes) {
        if (!scene) continue;
        // A scene still waiting in nextScene_ was never entered by the director, so only a running
        // one is told to exit.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    AutoreleasePool::getInstance().clear();
}

void Director::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height) {
    designSize_ = {width, height};
    updateViewport();
}

void Director::updateViewport() {
    Size shown = frameSize_;
    // A frame of 1000 x 800 is wider than 3:4, so it shows 600 x 800 with a band of 200 on each
    // side.
    if (shown.width > shown.height * WIDEST_SHAPE) shown.width = shown.height * WIDEST_SHAPE;
    if (shown.width < shown.height * TALLEST_SHAPE) shown.height = shown.width / TALLEST_SHAPE;
    viewport_ = {{(frameSize_.width - shown.width) / 2, (frameSize_.height - shown.height) / 2}, shown};
    // The larger ratio makes the design cover the viewport. With the default sizes that is max(540
    // / 768, 960 / 1024) = 0.9375, so 576 x 1024 design points are visible, starting at x = 96.
    scale_ = std::max(shown.width / designSize_.width, shown.height / designSize_.height);
    visibleSize_ = {std::min(designSize_.width, shown.width / scale_),
                    std::min(designSize_.height, shown.height / scale_)};
    visibleOrigin_ = {(designSize_.width - visibleSize_.width) / 2,
                      (designSize_.height - visibleSize_.height) / 2};
}

Vec2 Director::convertFrameToDesign(Vec2 pixel) const {
    // The y axis flips here: pixels count down from the top and design points up from the bottom,
    // so y is measured from the viewport's lower edge. With the default sizes pixel (0, 960)
    // becomes (96, 0).
    return {visibleOrigin_.x + (pixel.x - viewport_.getMinX()) / scale_,
            visibleOrigin_.y + (viewport_.getMaxY() - pixel.y) / scale_};
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    // The last request before the switch wins: a different scene already waiting is released
    // without having been entered.
    if (!scene || scene == nextScene_) return;
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::switchToNextScene() {
    Scene* next = nextScene_;
    // Cleared before any scene callback, so a replaceScene() made from onEnter() is kept for the
    // next frame.
    nextScene_ = nullptr;
    Scene* old = runningScene_;
    auto* transition = dynamic_cast<TransitionFade*>(next);
    if (transition && old) {
        // The old scene lives on inside the transition until the fade has covered it.
        transition->setOutScene(old);
        old->release();
    } else if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->autorelease();
    }
    runningScene_ = next;
    next->onEnter();
    // For a fade, finishTransition() makes this call later, on the scene that remains.
    if (!transition) next->onEnterTransitionDidFinish();
}

void Director::finishTransition(Scene* scene) {
    Scene* transition = runningScene_;
    // The director takes its own reference before the transition is torn down, so the scene does
    // not depend on the transition's. It gets no onEnter() here, only the notice that the
    // transition has finished.
    scene->retain();
    runningScene_ = scene;
    if (transition) {
        transition->onExit();
        transition->cleanup();
        transition->autorelease();
    }
    scene->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    if (animating_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
        if (nextScene_) switchToNextScene();
        if (renderer_ && runningScene_) drawScene(*renderer_);
        ++totalFrames_;
        totalTime_ += dt;
    }
    // Drained even while the animation is stopped, so that objects queued in the meantime do not
    // pile up.
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), 255, Color3B::WHITE);
}

}  // namespace engine
