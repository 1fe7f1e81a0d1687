#include "engine/backend/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/backend/web/PagePhoneFeatures.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/ShippedFiles.h"
#include "engine/media/AudioEngine.h"

namespace engine {

namespace {

// The saved folder is read back from IndexedDB before the app starts.
EM_JS(void, mountSavedFolder, (const char* dir), {
    const path = UTF8ToString(dir);
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    Module.tsumekomiFlushes = 0;
    FS.syncfs(
        true, function(error) {
            if (error) console.error("saved folder not read back: " + error);
            // Set after a failed read too, so the game starts instead of waiting forever.
            Module.tsumekomiDataLoaded = true;
        });
});

EM_JS(int, savedFolderLoaded, (), { return Module.tsumekomiDataLoaded ? 1 : 0; });

// One write-back at a time; saves made meanwhile go with one more after it. Each one's
// outcome goes to the game: 0 landed, 1 the browser's storage is full, 2 any other failure.
EM_JS(void, flushSavedFolder, (), {
    if (Module.tsumekomiFlushing) {
        Module.tsumekomiFlushAgain = true;
        return;
    }
    Module.tsumekomiFlushing = true;
    const done = function(error) {
        if (error) console.error("saved folder not written back: " + error);
        const full = error && (error.name === "QuotaExceededError" || /quota/i.test(String(error)));
        _tsumekomi_write_back_done(!error ? 0 : full ? 1 : 2);
        if (Module.tsumekomiFlushAgain) {
            Module.tsumekomiFlushAgain = false;
            FS.syncfs(false, done);
            return;
        }
        Module.tsumekomiFlushing = false;
        Module.tsumekomiFlushes++;
    };
    FS.syncfs(false, done);
});

// With the scene's band colour, which the page paints around the canvas too.
EM_JS(void, reportSceneToPage, (const char* label, int red, int green, int blue), {
    Module.tsumekomiScene = UTF8ToString(label);
    console.log("scene: " + Module.tsumekomiScene);
    if (Module.sceneShown)
        Module.sceneShown(Module.tsumekomiScene, "rgb(" + red + "," + green + "," + blue + ")");
});

// Browsers start sound only inside a player's gesture, and a phone may suspend it on a trip
// away: every gesture and every return tries again while it is not running. touchstart is
// no gesture on phones; touchend is.
// clang-format off
EM_JS(void, wakeSoundOnGestures, (), {
    const wake = function() {
        const sound = Module.SDL2 && Module.SDL2.audioContext;
        if (sound && sound.state !== "running") sound.resume();
    };
    for (const type of ["touchend", "pointerup", "click", "keydown"]) {
        document.addEventListener(type, wake, {capture: true, passive: true});
    }
    document.addEventListener("visibilitychange", function() {
        if (!document.hidden) wake();
    });
});
// clang-format on

// The file groups the page is still fetching, one a line.
EM_JS(char*, groupsOnTheWay, (), {
    const groups = (Module.tsumekomiOnTheWay || []).join("\n");
    const size = lengthBytesUTF8(groups) + 1;
    const text = _malloc(size);
    stringToUTF8(groups, text, size);
    return text;
});

// The frames that ran steps, for the page's benchmark.
EM_JS(void, countSteppedFrame, (),
      { Module.tsumekomiSteppedFrames = (Module.tsumekomiSteppedFrames || 0) + 1; });

EM_JS(double, canvasCssWidth, (), { return Module.canvas.getBoundingClientRect().width; });
EM_JS(double, canvasCssHeight, (), { return Module.canvas.getBoundingClientRect().height; });

// A phone held sideways shows the page's turn picture instead of the game.
EM_JS(bool, phoneTurned, (), {
    Module.tsumekomiTurned =
        Module.tsumekomiTurned || matchMedia("(pointer: coarse) and (orientation: landscape)");
    return Module.tsumekomiTurned.matches;
});

EM_BOOL onVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* runner) {
    static_cast<WebRunner*>(runner)->setHidden(event->hidden);
    return EM_TRUE;
}

}  // namespace

WebRunner::WebRunner(std::string assetDir, std::string dataDir)
    : assetDir_(std::move(assetDir)),
      dataDir_(std::move(dataDir)),
      clock_(Director::getInstance()->getAnimationInterval(), MAX_STEPS_PER_FRAME) {}

void WebRunner::run(Application& app) {
    app_ = &app;
    mountSavedFolder(dataDir_.c_str());
    // 0 leaves the pacing to the browser's animation frames; true means the call does not return,
    // so set-up must come before it.
    emscripten_set_main_loop_arg(&WebRunner::frame, this, 0, true);
    __builtin_unreachable();
}

void WebRunner::frame(void* runner) {
    auto* self = static_cast<WebRunner*>(runner);
    if (!self->launched_) {
        if (!savedFolderLoaded()) return;
        const FolderOwner::Claim claim = self->folderOwner_.claim(self->dataDir_);
        if (claim == FolderOwner::Claim::Waiting) return;
        self->launch(claim == FolderOwner::Claim::Owned);
    }
    if (self->backend_) self->runFrame();
}

void WebRunner::launch(bool ownsSaves) {
    launched_ = true;
    char* groups = groupsOnTheWay();
    std::istringstream lines(groups);
    std::free(groups);
    for (std::string group; std::getline(lines, group);) ShippedFiles::expect(group);
    FileUtils& files = *FileUtils::getInstance();
    files.setWritablePath(dataDir_, ownsSaves);
    files.setSearchPaths({assetDir_, files.getWritablePath()});
    if (ownsSaves) files.setWrittenHandler(&flushSavedFolder);
    const Size frame(static_cast<float>(canvasCssWidth()), static_cast<float>(canvasCssHeight()));
    log("page: %dx%d, data in %s", static_cast<int>(frame.width), static_cast<int>(frame.height),
        files.getWritablePath().c_str());
    PhoneFeatures::install(std::make_unique<PagePhoneFeatures>());
    auto backend = std::make_unique<WebBackend>(frame);
    if (!backend->open("tsumekomi") || !app_->applicationDidFinishLaunching()) {
        log("page: the game did not start");
        emscripten_cancel_main_loop();
        return;
    }
    backend_ = std::move(backend);
    // SDL's renderer without vsync moved the loop onto timers, which wake the page
    // many times a frame: back to one call per display frame.
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    wakeSoundOnGestures();
    // After the window: it replaces SDL's own handler, which would wait for the next frame.
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &onVisibilityChange);
}

void WebRunner::setHidden(bool hidden) {
    hidden_ = hidden;
    followAway();
}

// Hidden or turned sideways, the game is away as on a trip to the background.
void WebRunner::followAway() {
    const bool away = hidden_ || turned_;
    if (away == away_) return;
    away_ = away;
    if (away) {
        backend_->enterBackground();
    } else {
        backend_->enterForeground();
    }
}

void WebRunner::runFrame() {
    turned_ = phoneTurned();
    followAway();
    const int steps = clock_.stepsAt(emscripten_get_now() / 1000.0);
    // Touches reach the game at its steps; between them only a drag's picture follows.
    if (steps == 0) {
        backend_->presentBetweenSteps();
        return;
    }
    backend_->handleEvents();
    backend_->runSteps(steps);
    countSteppedFrame();
    reportScene();
}

void WebRunner::reportScene() {
    const Scene* scene = Director::getInstance()->getRunningScene();
    const std::string label = scene ? Backend::sceneLabel(*scene) : "";
    if (label == sceneLabel_) return;
    sceneLabel_ = label;
    const Color3B band = scene ? scene->getEdgeColor() : Color3B::BLACK;
    reportSceneToPage(label.c_str(), band.r, band.g, band.b);
}

}  // namespace engine

// Each write-back of the saved folder ends here (see flushSavedFolder).
extern "C" EMSCRIPTEN_KEEPALIVE void tsumekomi_write_back_done(int outcome) {
    engine::FileUtils::getInstance()->reportWriteBack(outcome == 0 ? 0 : outcome == 1 ? ENOSPC : EIO);
}

// The page calls this as each group of files lands.
extern "C" EMSCRIPTEN_KEEPALIVE void tsumekomi_files_arrived(const char* group) {
    engine::ShippedFiles::arrive(group);
    engine::AudioEngine::getInstance()->playWaitingMusic();
}
