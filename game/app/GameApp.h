#pragma once

#include <functional>
#include <string>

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
    // The status of a run whose last save failed.
    static constexpr int UNSAVED_STATUS = 3;
    // "" when every file's last save succeeded, else one line naming each file and why.
    static std::string unsavedProgress();
    // The window's title, where the desktop opens one.
    static constexpr const char* VIEW_TITLE = "TsumekomiTrain";
    // Where the fixed texts may break a line (made by the asset builder).
    static constexpr const char* LINE_BREAKS = "data/line_breaks.plist";

    explicit GameApp(FirstScene firstScene, Quit quit = {}, Watched watched = {});

    // Whether the first scene needs nothing that loads at launch (the splash needs none of
    // it); asked once the command line has been read.
    using StartsBare = std::function<bool()>;
    // The host's look at the data files; false ends the run (it has said why).
    using DataCheck = std::function<bool()>;
    // A bare first scene is put on screen first: the atlases, the line breaks, the sounds and
    // `check` follow its first frame, so a player sees the game at once. Otherwise they all
    // come before the first scene, as without this.
    void startBare(StartsBare startsBare, DataCheck check);

    // The game reads its saves once per process: a second launch in the same process (a test,
    // a benchmark) forgets the progress, settings and station choice of the first with this.
    static void forgetState();

    bool applicationDidFinishLaunching() override;
    void applicationDidShowFirstFrame() override;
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
    // What the screens after the first need; once per launch. False when the data check failed.
    bool loadTheRest();
    static bool ownsSaves();
    static void saveProgress();
    static void preloadEffects();
    static void unloadEffects();

    FirstScene firstScene_;
    Quit quit_;
    Watched watched_;
    StartsBare startsBare_;
    DataCheck dataCheck_;
    bool restLoaded_ = false;
};
