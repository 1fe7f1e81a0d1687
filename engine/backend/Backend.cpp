/*
 * Steps the app frame by frame and turns outside events into calls on the Director's event
 * dispatcher and on the Application. A step runs the subclass's runFrame first and looks at the
 * running scene afterwards, so a new scene is logged and photographed once it has had a frame.
 * Touch positions are checked against or clamped to the visible rectangle before they are passed
 * on. Screenshots and tree dumps read whatever scene is running at the time of the call.
 */
#include "engine/backend/Backend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/script/TreeDump.h"

namespace engine {

namespace {

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// A finger dragged off the visible area stays on its edge.
Vec2 clampToVisible(Vec2 at) {
    const Rect shown = Director::getInstance()->getVisibleRect();
    return {std::clamp(at.x, shown.getMinX(), shown.getMaxX()),
            std::clamp(at.y, shown.getMinY(), shown.getMaxY())};
}

}  // namespace

std::string Backend::sceneLabel(const Scene& scene) {
    const Node* top = scene.getTopLayer();
    std::string label = !top                      ? scene.getClassName()
                        : !top->getName().empty() ? top->getName()
                                                  : top->getClassName();
    // Everything but letters, digits and '-' turns into '_', so a name cannot add a folder to the
    // screenshot path: "Shop/Page 2" gives "Shop_Page_2".
    for (char& c : label) {
        // The cast matters because isalnum is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    }
    return label;
}

Backend::Backend(Size frameSize) { Director::getInstance()->setFrameSize(frameSize.width, frameSize.height); }

Backend::~Backend() = default;

void Backend::step() {
    runFrame(Director::getInstance()->getAnimationInterval());
    noteNewScene();
    if (!sceneShotDir_.empty()) shootNewScene();
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    if (Application* app = Application::getInstance()) app->applicationDidShowFirstFrame();
}

void Backend::noteNewScene() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // A fade is skipped without being remembered, so the scene that runs after it is still seen as
    // new.
    if (!scene || scene == lastLoggedScene_ || dynamic_cast<const TransitionFade*>(scene)) return;
    lastLoggedScene_ = scene;
    engine::log("scene: %s", sceneLabel(*scene).c_str());
}

void Backend::shootNewScene() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene == lastShotScene_ || dynamic_cast<const TransitionFade*>(scene)) return;
    // Kept apart from lastLoggedScene_, so a folder set late still gets a shot of a scene logged
    // earlier. It is set before saving, so a failed save is not retried on every step.
    lastShotScene_ = scene;
    char number[16];
    // The first shot gets "001-", and the 1000th simply grows to four digits; 16 bytes hold any
    // int.
    std::snprintf(number, sizeof number, "%03d-", ++sceneShots_);
    saveScreenshot(sceneShotDir_ + "/" + number + sceneLabel(*scene) + ".png");
}

OffscreenView& Backend::offscreen() {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenView>();
    return *offscreen_;
}

void Backend::touchDown(Vec2 at, Touch::Kind kind) {
    // What is not on screen (the letterbox band, the cropped edges) cannot be touched.
    if (Director::getInstance()->getVisibleRect().containsPoint(at)) dispatcher().touchBegan(at, kind);
}

void Backend::touchMove(Vec2 at) { dispatcher().touchMoved(clampToVisible(at)); }

void Backend::touchUp(Vec2 at) { dispatcher().touchEnded(clampToVisible(at)); }

void Backend::touchFollow(Vec2 at) { dispatcher().touchFollowed(clampToVisible(at)); }

void Backend::scrollWheel(Vec2 at, float notches) { dispatcher().mouseScrolled(at, notches); }

void Backend::pressBack() {
    if (Application* app = Application::getInstance()) app->onBackKey();
}

void Backend::enterBackground() {
    if (background_) return;
    // Set before the app is told, so isInBackground() is already true inside its callback; the
    // check above makes a repeated call do nothing.
    background_ = true;
    // A finger held across the trip is lost: no drag goes on after the return.
    dispatcher().touchCancelled();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Backend::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

std::string Backend::outputPath(const std::string& file) const {
    return outputDir_.empty() ? file : outputDir_ + "/" + file;
}

bool Backend::saveShot(const std::string& name) { return saveScreenshot(outputPath(name + ".png")); }

bool Backend::saveDump(const std::string& name) {
    const Scene* scene = Director::getInstance()->getRunningScene();
    // Without a running scene nothing is written and the result is false.
    return scene && TreeDump::writeFile(*scene, outputPath(name + ".json"));
}

}  // namespace engine
