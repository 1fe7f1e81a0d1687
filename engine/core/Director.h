#pragma once

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Renderer;
class Scene;
class TransitionFade;

// The frame loop and the one running scene. Coordinates follow the no-border policy: the
// design area is scaled by one factor to cover the frame and the overflow is cut off, as
// long as the frame's shape lies between WIDEST_SHAPE and TALLEST_SHAPE (width / height).
// Beyond those the scene shows in the viewport, the largest centred rectangle of the
// nearest of the two shapes; the rest of the frame is a letterbox band.
class Director {
public:
    static Director* getInstance();
    // The director if one exists (destructors must not make a new one).
    static Director* peekInstance();
    // Drops the scene and every queued object; the next getInstance starts afresh.
    static void reset();

    static constexpr float WIDEST_SHAPE = 3.0f / 4;
    static constexpr float TALLEST_SHAPE = 9.0f / 16;

    // Frame and design sizes.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    Rect getVisibleRect() const { return {visibleOrigin_, visibleSize_}; }
    // Where the visible area lands in the frame: pixels, origin at the top left.
    Rect getViewport() const { return viewport_; }
    // Frame pixels per design point.
    float getContentScale() const { return scale_; }
    Vec2 convertFrameToDesign(Vec2 pixel) const;  // pixel origin at the top left

    // Scenes.
    void runWithScene(Scene* scene);
    // Replaces the running scene before the next drawing; a TransitionFade fades across.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // The frame loop.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame of dt seconds: actions, updates, timers, scene switch, drawing, release.
    void mainLoop(float dt);
    // Draws the running scene (also used for screenshots).
    void drawScene(Renderer& renderer);
    // Where each frame is drawn; nullptr draws nothing.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    unsigned getTotalFrames() const { return totalFrames_; }
    double getTotalTime() const { return totalTime_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }

    // For TransitionFade: the transition has ended and `scene` runs on by itself.
    void finishTransition(Scene* scene);

private:
    Director();
    ~Director();
    void shutdown();
    void updateViewport();
    void switchToNextScene();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    Scene* runningScene_ = nullptr;  // retained
    Scene* nextScene_ = nullptr;     // retained
    Renderer* renderer_ = nullptr;

    Size frameSize_{540, 960};
    Size designSize_{768, 1024};
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Rect viewport_;
    float scale_ = 1;
    float animationInterval_ = 1.0f / 30;
    bool animating_ = true;
    unsigned totalFrames_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
