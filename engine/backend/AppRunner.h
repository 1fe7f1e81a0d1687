#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/CommandLine.h"

namespace engine {

class Application;
class Backend;
class FolderLock;
class ScriptPlayer;
class StopSignals;

// Runs an application on the desktop: reads the options, sets up the log, the random
// sources and the folders, picks the window or the headless backend and drives the
// frame loop (and a script, if one is given) to the end.
class AppRunner {
public:
    struct Options {
        bool help = false;
        bool headless = false;
        Size frameSize{540, 960};
        std::string dataDir;  // "" is the per-user data folder
        std::string assetsDir;
        std::string logFile;
        std::optional<float> seconds;
        std::optional<uint32_t> seed;
        std::string scriptFile;
        std::string dumpDir;
        std::string screenshotDir;
    };

    // A headless run with neither --seconds nor --script stops after this much game time.
    static constexpr float DEFAULT_HEADLESS_SECONDS = 10;

    // `program` names the binary and the per-user data folder; `builtInAssetDir` is the
    // folder of the shipped files, searched after --assets.
    AppRunner(std::string program, std::string builtInAssetDir);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // The runner now running, or nullptr.
    static AppRunner* getInstance();

    // The title of the window, where one opens (the program's name until set).
    void setWindowTitle(std::string title) { windowTitle_ = std::move(title); }

    // The game adds its own options here before run().
    CommandLine& getCommandLine() { return commandLine_; }
    const Options& getOptions() const { return options_; }

    // The process exit status: 0, 2 for a bad option or script, 1 when the run failed,
    // 128 + the signal when Ctrl-C or SIGTERM ended it, or what requestQuit asked for.
    // However the frame loop ends, the application hears applicationWillQuit first.
    int run(int argc, const char* const* argv, Application& app);
    // Ends the run before the next frame; asked while launching, it ends the run unstarted.
    void requestQuit(int exitCode = 0);
    // A headless run without --seconds or --script then goes on until requestQuit, or for
    // that much game time.
    void runUntilQuit() { headlessSeconds_ = INFINITY; }
    void runHeadlessFor(float seconds) { headlessSeconds_ = seconds; }
    // A PNG of the running scene at that path.
    bool saveScreenshot(const std::string& path);
    // Whether this run has no window (known once run() has read the options).
    bool isHeadless() const { return headless_; }

    // $XDG_DATA_HOME/PROGRAM, else ~/.local/share/PROGRAM; nothing when neither is set.
    static std::optional<std::string> userDataDir(const std::string& program);

private:
    void addEngineOptions();
    std::string resolvePaths();
    std::string prepare();
    std::unique_ptr<Backend> openBackend(bool headless) const;
    void installSearchPaths(bool ownsDataDir) const;
    int loop(Backend& backend, ScriptPlayer* player, bool headless, const StopSignals& stopSignals);

    std::string program_;
    std::string builtInAssetDir_;
    std::string windowTitle_;
    CommandLine commandLine_;
    Options options_;
    Backend* backend_ = nullptr;
    std::unique_ptr<FolderLock> dataDirLock_;  // held for the run
    std::string dataDirOrigin_ = "--data-dir";  // where the data folder's name came from
    float headlessSeconds_ = DEFAULT_HEADLESS_SECONDS;
    bool headless_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
