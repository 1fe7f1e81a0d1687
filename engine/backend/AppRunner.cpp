/*
 * Turns a command line into one complete run of an application. The option handlers fill options_,
 * resolvePaths() settles the folders, prepare() opens the log, seeds the random sources and claims
 * the data folder, and openBackend() gives the loop something to step. These stages depend on that
 * order, and the first error text stops the run with status 2 before a backend exists. Quit
 * requests and signals are noted and acted on between frames, so the teardown at the end of run()
 * still happens.
 */
#include "engine/backend/AppRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/backend/FolderLock.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/StopSignals.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StartPaths.h"
#include "engine/script/ScriptPlayer.h"

namespace engine {

namespace {

// Set by run() and cleared by the destructor, so it still points at the runner after run()
// returns.
AppRunner* current = nullptr;

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// "" when the folder exists or could be made.
std::string makeFolder(const std::string& dir, const std::string& option) {
    std::error_code error;
    // An empty name means the option was not given and passes. The is_directory test comes first
    // because create_directories also returns false for a folder that already exists.
    if (dir.empty() || std::filesystem::is_directory(dir) ||
        std::filesystem::create_directories(dir, error)) {
        return "";
    }
    return "cannot create folder '" + dir + "' for " + option;
}

// Makes a handler that stores the value and refuses an empty one. It keeps a reference, so the
// target must outlive the command line; here the targets are fields of options_ in the same
// runner, which cannot be copied.
std::function<bool(const std::string&)> into(std::string& target) {
    return [&target](const std::string& value) {
        target = value;
        return !value.empty();
    };
}

}  // namespace

AppRunner::AppRunner(std::string program, std::string builtInAssetDir)
    : program_(std::move(program)), builtInAssetDir_(std::move(builtInAssetDir)), commandLine_(program_) {
    addEngineOptions();
}

AppRunner::~AppRunner() {
    if (current == this) current = nullptr;
}

AppRunner* AppRunner::getInstance() { return current; }

void AppRunner::addEngineOptions() {
    Options& o = options_;
    CommandLine& c = commandLine_;
    c.addFlag("--help", "show this help", [&o] { o.help = true; });
    c.addFlag("--headless", "no window: a virtual clock, screenshots drawn offscreen",
              [&o] { o.headless = true; });
    c.addFlag("--verbose", "show every log line, the debug lines too", [] { Log::getInstance().setVerbose(true); });
    c.addOption("--size", "WxH", "frame size in pixels (default 540x960)", [&o](const std::string& v) {
        const auto size = CommandLine::parseSize(v);
        // A size that cannot be parsed leaves the default in place, and the false returned reports
        // the value as bad.
        if (size) o.frameSize = *size;
        return size.has_value();
    });
    c.addOption("--data-dir", "DIR", "the writable folder (default the per-user data folder)",
                into(o.dataDir));
    c.addOption("--assets", "DIR", "an extra asset folder, searched before the built-in one",
                into(o.assetsDir));
    c.addOption("--log", "FILE", "also write every log line to FILE", into(o.logFile));
    c.addOption("--seconds", "S", "stop after S seconds of game time", [&o](const std::string& v) {
        const auto seconds = CommandLine::parseNumber(v);
        if (seconds && *seconds > 0) o.seconds = seconds;
        return o.seconds.has_value();
    });
    c.addOption("--seed", "N", "seed every random source, for a reproducible run",
                [&o](const std::string& v) {
                    o.seed = CommandLine::parseUnsigned(v);
                    return o.seed.has_value();
                });
    c.addOption("--script", "FILE", "drive the game from a script (see README)", into(o.scriptFile));
    c.addOption("--dump-dir", "DIR", "where a script's dumps and shots go", into(o.dumpDir));
    c.addOption("--screenshot-dir", "DIR", "save a PNG of every new scene there", into(o.screenshotDir));
}

// Just leaves a note for loop(), or for run() while the app is launching. run() clears the flag as
// it starts, so a request made before it is forgotten.
void AppRunner::requestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

std::optional<std::string> AppRunner::userDataDir(const std::string& program) {
    // A variable set to an empty string counts as unset. With XDG_DATA_HOME=/data and the program
    // "game" the folder is /data/game.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + program;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + program;
    return std::nullopt;
}

// Each folder and file the options name, resolved once for the whole run; "" or the error.
std::string AppRunner::resolvePaths() {
    Options& o = options_;
    dataDirOrigin_ = "--data-dir";
    // A headless run is a test or a demo: it keeps its hands off the player's own saves.
    if (o.dataDir.empty() && (o.headless || !hasDisplay())) {
        const std::optional<std::string> fresh = StartPaths::makePrivateFolder(program_ + "-data");
        if (!fresh) return "cannot make a temporary data folder; name one with --data-dir";
        o.dataDir = *fresh;
    }
    // Reached with an empty name by windowed runs without --data-dir. If neither variable helps,
    // the name stays empty and prepare() reports it; the origin is kept so that a folder that
    // cannot be made is blamed on the right setting.
    if (o.dataDir.empty()) {
        o.dataDir = userDataDir(program_).value_or("");
        const char* xdg = std::getenv("XDG_DATA_HOME");
        dataDirOrigin_ = xdg && *xdg ? "XDG_DATA_HOME" : "HOME";
    }
    StartPaths::resolve({&o.dataDir, &o.assetsDir, &o.logFile, &o.scriptFile, &o.dumpDir, &o.screenshotDir});
    return "";
}

// Everything the options ask for before the app starts; "" or the error.
std::string AppRunner::prepare() {
    // Saves written where no later run looks would be lost progress.
    if (options_.dataDir.empty()) return "no folder for the saves: give --data-dir DIR, or set HOME";
    // The log file comes first, ahead of the other steps that can fail.
    if (!options_.logFile.empty() && !Log::getInstance().setFile(options_.logFile)) {
        return "cannot open log file '" + options_.logFile + "' for --log";
    }
    if (options_.seed) Random::seed(*options_.seed);
    for (const auto& [dir, option] : {std::pair{options_.dataDir, dataDirOrigin_.c_str()},
                                      {options_.dumpDir, "--dump-dir"},
                                      {options_.screenshotDir, "--screenshot-dir"}}) {
        if (std::string error = makeFolder(dir, option); !error.empty()) return error;
    }
    // The claim follows the loop above, which has made sure the folder exists. Failing to own it
    // is no error: the run goes on, and FileUtils is told that the folder is not owned.
    dataDirLock_ = std::make_unique<FolderLock>();
    installSearchPaths(dataDirLock_->claim(options_.dataDir) == FolderOwner::Claim::Owned);
    return "";
}

void AppRunner::installSearchPaths(bool ownsDataDir) const {
    FileUtils& files = *FileUtils::getInstance();
    // Must come before the search paths are built, since the last of them is read back through
    // getWritablePath().
    files.setWritablePath(options_.dataDir, ownsDataDir);
    std::vector<std::string> paths;
    if (!options_.assetsDir.empty()) paths.push_back(options_.assetsDir);
    // The order is the priority: files from --assets stand in for shipped ones, and the writable
    // folder is searched last.
    paths.push_back(builtInAssetDir_);
    paths.push_back(files.getWritablePath());
    files.setSearchPaths(std::move(paths));
}

std::unique_ptr<Backend> AppRunner::openBackend(bool headless) const {
    std::unique_ptr<Backend> backend;
    if (headless) {
        backend = std::make_unique<HeadlessBackend>(options_.frameSize);
    } else {
        auto window = std::make_unique<WindowBackend>(options_.frameSize);
        // A null backend makes run() skip the launch and end with status 1.
        if (!window->open(windowTitle_.empty() ? program_ : windowTitle_)) return nullptr;
        backend = std::move(window);
    }
    // Without --dump-dir a script's output goes to the screenshot folder, if one was given.
    backend->setOutputDir(!options_.dumpDir.empty() ? options_.dumpDir : options_.screenshotDir);
    backend->setSceneShotDir(options_.screenshotDir);
    return backend;
}

int AppRunner::run(int argc, const char* const* argv, Application& app) {
    // Set before anything else, so the application can reach the runner through getInstance()
    // while it launches.
    current = this;
    quitRequested_ = false;
    const StopSignals stopSignals;
    std::string error = commandLine_.parse(argc, argv);
    // Help returns before a folder is made, a lock taken or a window opened.
    if (error.empty() && options_.help) {
        std::cout << commandLine_.usage();
        return 0;
    }
    if (error.empty()) error = resolvePaths();
    std::optional<Script> script;
    // Loaded after resolvePaths(), which settles the script's own path, and before prepare(), so a
    // bad script stops the run before the log is opened or the data folder claimed.
    if (error.empty() && !options_.scriptFile.empty()) script = Script::load(options_.scriptFile, error);
    if (error.empty()) error = prepare();
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program_.c_str(), error.c_str());
        return 2;
    }
    // The same test as in resolvePaths(): a run without a display is headless there too and gets a
    // temporary data folder.
    const bool headless = options_.headless || !hasDisplay();
    headless_ = headless;
    engine::log("%s: %s at %dx%d, data in %s", program_.c_str(), headless ? "headless" : "window",
                static_cast<int>(options_.frameSize.width), static_cast<int>(options_.frameSize.height),
                FileUtils::getInstance()->getWritablePath().c_str());
    std::unique_ptr<Backend> backend = openBackend(headless);
    // Stands when no backend opens, or when the app refuses to start without calling
    // requestQuit().
    int status = 1;
    backend_ = backend.get();
    if (backend && app.applicationDidFinishLaunching()) {
        std::unique_ptr<ScriptPlayer> player;
        // The player refers to the backend and dies with this block, before the backend does.
        if (script) player = std::make_unique<ScriptPlayer>(std::move(*script), *backend);
        status = loop(*backend, player.get(), headless, stopSignals);
        app.applicationWillQuit();
    } else if (quitRequested_) {
        status = exitCode_;  // the app refused to start, and said how to end
    }
    backend_ = nullptr;
    // The scene tree lets go of its textures while the renderer still holds their copies.
    Director::reset();
    // The folder is given up after applicationWillQuit and the scene teardown, so a save made
    // there still falls under the claim.
    dataDirLock_.reset();
    return status;
}

bool AppRunner::saveScreenshot(const std::string& path) { return backend_ && backend_->saveScreenshot(path); }

int AppRunner::loop(Backend& backend, ScriptPlayer* player, bool headless, const StopSignals& stopSignals) {
    const float interval = Director::getInstance()->getAnimationInterval();
    // A script alone ends the run when it ends; a window alone runs until it is closed.
    const float seconds = options_.seconds ? *options_.seconds
                          : player         ? 0
                          : headless       ? headlessSeconds_
                                           : INFINITY;
    // Time is counted in whole frames: 10 seconds at an interval of 1/30 give 300. Rounding keeps
    // a quotient a hair above 300 from adding a frame. The count is a double so that it can be
    // infinite.
    const double frames = std::isinf(seconds) ? INFINITY : std::round(seconds / interval);
    for (double frame = 0;; ++frame) {
        if (!backend.handleEvents()) break;
        // The script acts before the quit test, so a quit it asks for ends the run without another
        // step.
        const bool scriptGoesOn = player && player->beforeFrame();
        if (quitRequested_) return exitCode_;
        // Ended by a signal: the status a shell expects of it, after the quit path has run.
        if (const int signal = stopSignals.received()) return 128 + signal;
        // A script still going outlasts --seconds. With a script and no --seconds the limit is 0
        // frames, so the run ends as soon as the script does.
        if (!scriptGoesOn && frame >= frames) break;
        backend.step();
    }
    // A failed script turns a normal end into status 1; a quit request or a signal has already
    // returned its own status above.
    return player && !player->ok() ? 1 : 0;
}

}  // namespace engine
