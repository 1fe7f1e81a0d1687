/*
 * Sets up an engine environment for one test, drives it, and puts the shared state back. The
 * constructor points FileUtils at a fresh temporary folder and picks a headless or a window
 * backend; input, frames and screenshots then go through that backend, while scenes and node
 * lookups go through the Director. Because this state is global, two drivers alive at once would
 * replace each other's settings.
 */
#include "engine/testing/ScenarioDriver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/RecordingAudioDevice.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/testing/NodePath.h"

namespace engine {

namespace {

// mkdtemp writes the chosen characters over the X's in the string itself, which is why the pattern
// is a local, changeable string.
std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tsumekomi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) engine::log("ScenarioDriver: cannot make a temporary folder");
    return pattern + "/";
}

}  // namespace

ScenarioDriver::ScenarioDriver() : ScenarioDriver(Options{}) {}

ScenarioDriver::ScenarioDriver(Options options) {
    FileUtils& files = *FileUtils::getInstance();
    // Both are taken before the setters below replace them, for the destructor to put back.
    savedSearchPaths_ = files.getSearchPaths();
    savedWritablePath_ = files.getWritablePath();
    files.setWritablePath(makeTemporaryFolder());
    writablePath_ = files.getWritablePath();
    options.assetDirs.push_back(writablePath_);
    files.setSearchPaths(std::move(options.assetDirs));
    if (options.seed) Random::seed(*options.seed);
    if (options.window) {
        auto window = std::make_unique<WindowBackend>(options.frameSize);
        // backend_ takes the window only once it is open, otherwise it stays null. Frames, touches
        // and screenshots need it, so a test that asks for a window has to check getBackend first.
        if (window->open("tsumekomi")) backend_ = std::move(window);
    } else {
        backend_ = std::make_unique<HeadlessBackend>(options.frameSize);
    }
    if (backend_) backend_->setOutputDir(writablePath_);
}

ScenarioDriver::~ScenarioDriver() {
    // The tree and caches first: their textures go while the offscreen renderer still
    // holds copies.
    Director::reset();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AudioEngine::reset();
    UserDefault::reset();
    backend_.reset();
    Random::unseed();
    FileUtils& files = *FileUtils::getInstance();
    files.setSearchPaths(savedSearchPaths_);
    if (!savedWritablePath_.empty()) files.setWritablePath(savedWritablePath_);
    std::error_code ignored;
    // The error_code form keeps a failed deletion from throwing, as an exception leaving a
    // destructor would end the process.
    std::filesystem::remove_all(writablePath_, ignored);
}

bool ScenarioDriver::startApplication(Application& app) {
    return app.applicationDidFinishLaunching();
}

void ScenarioDriver::startScene(Scene* scene) { Director::getInstance()->runWithScene(scene); }

void ScenarioDriver::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        backend_->handleEvents();  // a window's platform events; nothing headless
        backend_->step();
    }
}

void ScenarioDriver::advanceSeconds(float seconds) {
    // With an interval of 1/60, 0.02 seconds are 1.2 frames and become 1; 0.005 seconds become 0
    // and nothing runs.
    advanceFrames(static_cast<int>(std::lround(seconds / Director::getInstance()->getAnimationInterval())));
}

void ScenarioDriver::touchDown(Vec2 at, Touch::Kind kind) { backend_->touchDown(at, kind); }

void ScenarioDriver::touchMove(Vec2 at) { backend_->touchMove(at); }

void ScenarioDriver::touchUp(Vec2 at) { backend_->touchUp(at); }

// No frame runs after the up, so a test must advance further to see anything that needs one.
void ScenarioDriver::tap(Vec2 at) {
    touchDown(at);
    advanceFrames(1);
    touchUp(at);
}

bool ScenarioDriver::tapNode(const std::string& path) {
    const Node* node = findNode(path);
    if (!node) {
        engine::log("ScenarioDriver: no node at '%s' to tap", path.c_str());
        return false;
    }
    // Only the position is passed on: this is an ordinary touch at that point, not tied to the
    // node.
    tap(centreOf(*node));
    return true;
}

void ScenarioDriver::pressBack() { backend_->pressBack(); }

void ScenarioDriver::enterBackground() { backend_->enterBackground(); }

void ScenarioDriver::enterForeground() { backend_->enterForeground(); }

// The whole text is parsed first, so a bad line anywhere means that no command runs. A failed shot
// or dump does not stop the rest; it only shows in the result.
bool ScenarioDriver::playScript(const std::string& text) {
    std::string error;
    std::optional<Script> script = Script::parse(text, "script", error);
    if (!script) {
        engine::log("ScenarioDriver: %s", error.c_str());
        return false;
    }
    ScriptPlayer player(std::move(*script), *backend_);
    while (player.beforeFrame()) backend_->step();
    return player.ok();
}

Scene* ScenarioDriver::getRunningScene() const { return Director::getInstance()->getRunningScene(); }

// The running scene is the root, so a path starts with one of its children and leaves out the
// scene itself. A null scene gives nullptr.
Node* ScenarioDriver::findNode(const std::string& path) const { return NodePath::find(getRunningScene(), path); }

Vec2 ScenarioDriver::centreOf(const Node& node) {
    // Half the content size is a point in the node's own space: 100 x 40 gives (50, 20), which is
    // then converted to world space.
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

RecordingAudioDevice* ScenarioDriver::audio() const {
    // The cast gives nullptr when the device in use is of another type.
    return dynamic_cast<RecordingAudioDevice*>(AudioEngine::getInstance()->getDevice());
}

Image ScenarioDriver::screenshot() { return backend_->capture(); }

bool ScenarioDriver::saveScreenshot(const std::string& path) { return backend_->saveScreenshot(path); }

}  // namespace engine
