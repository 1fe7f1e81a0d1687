/*
 * Reads the game's options, builds the first scene they ask for and runs the app, with helpers
 * that have rounds played, recorded or replayed. GameOptions registers its options with the
 * runner's command line before the run; the scene callback then reads the values and fills
 * whichever of main's four owners the run needs. These owners outlive the run, so main can still
 * ask the recording for its result and the tour for its summary. The exit status starts as the
 * runner's, and a failed recording or unsaved progress may change it.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/backend/AppRunner.h"
#include "engine/backend/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/StartPaths.h"
#include "engine/testing/GalleryScene.h"
#include "game/app/DataFilesCheck.h"
#include "game/app/GameApp.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/TourPlayer.h"
#include "game/menu/SplashScene.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/NativeLauncher.h"
#include "game/round/GameScene.h"
#include "game/session/StageManager.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/ReplayPlayback.h"
#include "host/desktop/RoundRecording.h"

using namespace engine;

namespace {

// The game's own options, on top of the engine's.
struct GameOptions {
    bool round = false;
    int line = 0;
    int stage = 0;
    bool itemTime = false, itemScore = false, itemRare = false;
    bool autoplay = false;
    PlayerKind player = PlayerKind::Planner;
    bool gallery = false;
    std::string recordFile;
    std::string replayFile;

    // The callbacks capture this object, so it must stay alive and in place for as long as the
    // command line may call them.
    void addTo(CommandLine& commandLine) {
        commandLine.addOption(
            "--round", "LINE STAGE", "start straight in the round of that station",
            [this](const std::string& value) { return parseRound(value); }, 2);
        commandLine.addOption("--items", "LIST",
                              "buy items for the round: time, score, rare (comma-separated)",
                              [this](const std::string& value) { return parseItems(value); });
        commandLine.addFlag("--autoplay", "let the autoplay player play the round and print its summary",
                            [this] { autoplay = true; });
        commandLine.addOption("--player", "KIND", "who plays under --autoplay: planner (the default) or human",
                              [this](const std::string& value) { return parsePlayer(value); });
        // This value is not kept here: it goes straight to the manager, whose answer decides
        // whether the option is accepted.
        commandLine.addOption(
            "--house-ads", "BASE-URL", "the house-ad server (http://host:port), or off",
            [](const std::string& value) { return HouseAdManager::getInstance()->setEndpoint(value); });
        commandLine.addOption("--record", "FILE",
                              "write each round to FILE as it ends, to replay it move by move",
                              [this](const std::string& value) {
                                  recordFile = value;
                                  // An empty name is refused because an empty recordFile means
                                  // that nothing is recorded; replayFile works the same way.
                                  return !value.empty();
                              });
        commandLine.addOption("--replay", "FILE",
                              "play a round recorded with --record and print its round line",
                              [this](const std::string& value) {
                                  replayFile = value;
                                  return !value.empty();
                              });
        commandLine.addFlag("--gallery", "show the engine's gallery of every node kind instead of the game",
                            [this] { gallery = true; });
    }

    bool parseRound(const std::string& value) {
        std::istringstream words(value);
        std::string lineWord, stageWord;
        words >> lineWord >> stageWord;
        const auto l = CommandLine::parseInt(lineWord);
        const auto s = CommandLine::parseInt(stageWord);
        // Lines run from 0 to 3. A stage has no upper limit here, as a station the data lacks is
        // found out when its scene is created. The fields are set only after this check, so a
        // refused value changes none of them.
        if (!l || !s || *l < 0 || *l > 3 || *s < 0) return false;
        round = true;
        line = *l;
        stage = *s;
        return true;
    }

    bool parsePlayer(const std::string& value) {
        if (value == "planner") {
            player = PlayerKind::Planner;
        } else if (value == "human") {
            player = PlayerKind::Human;
        } else {
            return false;
        }
        return true;
    }

    bool parseItems(const std::string& value) {
        std::istringstream list(value);
        // Items are split at commas and not trimmed: "time,rare" sets two flags, while "time,
        // rare" is refused at " rare", with the time flag already set.
        for (std::string item; std::getline(list, item, ',');) {
            if (item == "time") {
                itemTime = true;
            } else if (item == "score") {
                itemScore = true;
            } else if (item == "rare") {
                itemRare = true;
            } else {
                return false;
            }
        }
        return true;
    }
};

constexpr float TOUR_DEMO_SECONDS = 600;

// --screenshot-dir, else a fresh folder of our own: a fixed name in the shared temporary
// folder could hold links planted by another user.
std::string autoplayShotDir(const AppRunner& runner) {
    const std::string& chosen = runner.getOptions().screenshotDir;
    if (!chosen.empty()) return chosen;
    const std::optional<std::string> fresh = StartPaths::makePrivateFolder("tsumekomi-autoplay");
    if (!fresh) log("autoplay: cannot make a folder for the screenshots");
    // An empty path tells the callers to go without screenshots.
    return fresh.value_or("");
}

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Flushed at once, so a program reading the output through a pipe gets the line while the run
    // goes on.
    std::fflush(stdout);
}

// The whole game played by the autoplay player; the demo runs it for ten game minutes with
// a screenshot of every new screen.
std::unique_ptr<TourPlayer> startTour(AppRunner& runner, bool demo, PlayerKind player) {
    if (!demo) return std::make_unique<TourPlayer>(printLine, nullptr, player);
    runner.runHeadlessFor(TOUR_DEMO_SECONDS);
    const std::string shots = runner.getOptions().screenshotDir.empty() ? autoplayShotDir(runner) : "";
    // A folder that could not be made does not stop the tour, which then gets no screenshot
    // callback.
    if (shots.empty()) return std::make_unique<TourPlayer>(printLine, nullptr, player);
    log("autoplay screenshots go to %s", shots.c_str());
    // Shared, so that copies of the callback go on with one numbering: a first screen called
    // "Menu" is saved as "/001-Menu.png" in the folder.
    auto count = std::make_shared<int>(0);
    return std::make_unique<TourPlayer>(
        printLine,
        [&runner, shots, count](const std::string& screen) {
            char name[64];
            std::snprintf(name, sizeof name, "/%03d-%s.png", ++*count, screen.c_str());
            runner.saveScreenshot(shots + name);
        },
        player);
}

// --replay FILE alone: the recording decides the round and who plays it.
Scene* startReplay(AppRunner& runner, const GameOptions& options, std::unique_ptr<ReplayPlayback>& playback) {
    if (options.round || options.autoplay || !runner.getOptions().scriptFile.empty()) {
        std::fprintf(stderr, "tsumekomi: --replay plays its recording alone: leave out --round, --autoplay and --script\n");
        runner.requestQuit(2);
        return nullptr;
    }
    // Stored in the caller's variable, because the playback has to live on after this function to
    // watch for the time-up. Its end callback quits a headless run with the status it is given; a
    // window is closed only when the round line differs.
    playback = ReplayPlayback::open(options.replayFile, [&runner](const std::string& line, int status) {
        printLine(line);
        // A window stays on the final board; a headless run has nothing more to show.
        if (runner.isHeadless() || status != 0) runner.requestQuit(status);
    });
    Scene* scene = playback ? playback->createScene() : nullptr;
    if (!scene) {
        // Status 2 is for a run refused at its start, unlike the 1 of a playback that ended in
        // another round line.
        runner.requestQuit(2);
        return nullptr;
    }
    // A headless run has to last as long as the recording does; the callback above ends it.
    if (runner.isHeadless()) runner.runUntilQuit();
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    AppRunner runner("tsumekomi", TSUMEKOMI_ASSET_DIR);
    GameOptions options;
    options.addTo(runner.getCommandLine());
    // Declared before app, whose callbacks refer to these four, so they are destroyed after it.
    std::unique_ptr<AutoPlayer> autoplayer;
    std::unique_ptr<TourPlayer> tour;
    std::unique_ptr<RoundRecording> recording;
    std::unique_ptr<ReplayPlayback> playback;

    runner.setWindowTitle(GameApp::VIEW_TITLE);
    GameApp app(
        [&]() -> Scene* {
            // Installed in this callback rather than at the top of main, because the host needs
            // the director to exist.
            NativeLauncher::setHost(std::make_shared<DesktopHost>());
            // The recording must be there before the scene, or it could miss the round's Start
            // move. One that exists already is kept if this callback runs again.
            if (!options.recordFile.empty() && !recording)
                recording = std::make_unique<RoundRecording>(options.recordFile);
            if (options.gallery) return GalleryScene::createScene();
            if (!options.replayFile.empty()) return startReplay(runner, options, playback);
            // The demo is for a headless run that was given neither a script nor a length; either
            // of them means the caller has its own plan for the run.
            const AppRunner::Options& engineOptions = runner.getOptions();
            // A machine with no display watches the autoplay player: a round, or the whole game.
            const bool demo =
                runner.isHeadless() && engineOptions.scriptFile.empty() && !engineOptions.seconds;
            if (!options.round) {
                // Without --round the whole game is played from the splash on, so this takes a
                // tour and not the player of a single round.
                if (options.autoplay || demo) tour = startTour(runner, demo, options.player);
                return SplashScene::createScene();
            }
            // GameScene::createScene takes no arguments: the station and the bought items reach
            // the round through the StageManager, so they are set first.
            StageManager* stages = StageManager::getInstance();
            stages->setArea(options.line);
            stages->setStage(options.stage);
            stages->setIsAddTime(options.itemTime);
            stages->setIsScoreUp(options.itemScore);
            stages->setIsRareBlock(options.itemRare);
            Scene* scene = GameScene::createScene();
            // A station the data lacks is a refused --round: the round has logged why.
            if (!scene) {
                runner.requestQuit(2);
                return nullptr;
            }
            if (options.autoplay || demo) {
                const std::string shots =
                    demo || !engineOptions.screenshotDir.empty() ? autoplayShotDir(runner) : "";
                // The path is empty for --autoplay in a window without --screenshot-dir, and the
                // callback below then saves nothing.
                if (!shots.empty()) log("autoplay screenshots go to %s", shots.c_str());
                // The round sets the length of the run: the summary callback asks to quit with
                // status 0 once the player reports.
                runner.runUntilQuit();
                autoplayer = std::make_unique<AutoPlayer>(
                    [&runner](const std::string& summary) {
                        printLine(summary);
                        runner.requestQuit(0);
                    },
                    [&runner, shots](const std::string& moment) {
                        if (!shots.empty()) runner.saveScreenshot(shots + "/" + moment + ".png");
                    },
                    options.player);
            }
            return scene;
        },
        [&runner](int status) { runner.requestQuit(status); },
        [&runner] { return !runner.isHeadless() || !runner.getOptions().scriptFile.empty(); });
    // The splash needs nothing of the rest: it is on screen before the rest loads.
    app.startBare([&options] { return !options.round && !options.gallery && options.replayFile.empty(); },
                  [&runner, &options] {
                      // The gallery is shown instead of the game, so a fault in the game's data
                      // files does not keep it from starting.
                      if (options.gallery) return true;
                      const std::string fault = DataFilesCheck::firstFault();
                      if (fault.empty()) return true;
                      std::fprintf(stderr, "tsumekomi: %s\n", fault.c_str());
                      runner.requestQuit(2);
                      return false;
                  });
    int status = runner.run(argc, argv, app);
    // Only a status of 0 is replaced, so an earlier failure keeps its own code.
    if (recording && !recording->ok() && status == 0) status = 1;
    // ok() has to be read before this. The destructor takes the move observer away from GameScene
    // and logs when no round was written.
    recording.reset();
    // Unsaved progress outranks the rest: it replaces whatever status the run had, even that of
    // another failure.
    if (const std::string unsaved = GameApp::unsavedProgress(); !unsaved.empty()) {
        std::fprintf(stderr, "tsumekomi: %s\n", unsaved.c_str());
        status = GameApp::UNSAVED_STATUS;
    }
    if (tour) printLine(tour->summary());
    tour.reset();
    autoplayer.reset();
    playback.reset();
    // Lets go of the host, whose movie can hold nodes, while the runner still exists.
    NativeLauncher::setHost(nullptr);
    return status;
}
