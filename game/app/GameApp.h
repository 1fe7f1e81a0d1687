#pragma once

#include <functional>

#include "engine/core/Application.h"

namespace engine {
class Scene;
}

// The game's application object: start-up, the trip to the background and the return.
class GameApp : public engine::Application {
public:
    // Makes the first scene once everything is loaded; nullptr fails the launch.
    using FirstScene = std::function<engine::Scene*()>;

    // Ends the run with that exit status (the host's way out), which saves through
    // applicationWillQuit.
    using Quit = std::function<void(int status)>;
    // Whether someone can answer a screen; a run nobody watches ends where one would wait.
    using Watched = std::function<bool()>;
    // The status of a run that found another game on its save folder.
    static constexpr int FOLDER_IN_USE_STATUS = 2;
    // The window's title, where the desktop opens one.
    static constexpr const char* VIEW_TITLE = "TsumekomiTrain";
    // Where the fixed texts may break a line (made by the asset builder).
    static constexpr const char* LINE_BREAKS = "data/line_breaks.plist";

    explicit GameApp(FirstScene firstScene, Quit quit = {}, Watched watched = {});

    // The game reads its saves once per process: a second launch in the same process (a test,
    // a benchmark) forgets the progress, settings and station choice of the first with this.
    static void forgetState();

    void initGLContextAttrs() override {}
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillQuit() override;
    // The back key goes to the screen on top, when it answers it.
    void onBackKey() override;

    struct Reminder {
        int id;
        int delaySeconds;
        const char* text;
    };
    static const Reminder REMINDERS[2];
    static const char* const MUSIC[5];
    static const char* const EFFECTS[8];

private:
    // Another game owns the save folder: nothing is read or written, the player hears why.
    bool launchBesideOwner();
    static bool ownsSaves();
    static void saveProgress();
    static void preloadEffects();
    static void unloadEffects();

    FirstScene firstScene_;
    Quit quit_;
    Watched watched_;
};
