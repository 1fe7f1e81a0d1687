/*
 * Runs the application runner inside the test process with a tiny app in place of the game, and
 * checks how options turn into frames, exit status, folders, screenshots and signal handling. The
 * fixture's run() builds a headless command line; the runner launches the app, which shows a scene
 * and hangs a callback on it that counts frames and can act at a chosen one. Search paths, the
 * writable folder, the random source and the director belong to the process, so the fixture saves
 * or resets them around a test. Game time moves at 30 frames a second.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/backend/AppRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/TextureCache.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Counts its frames and does what the test asks at a given frame.
class TinyApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        launched = true;
        Director::getInstance()->runWithScene(sceneNamed("First"));
        return true;
    }
    static Scene* sceneNamed(const std::string& name) {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        // The name goes on the layer, not on the scene, and it is what the screenshot files are
        // called after.
        layer->setName(name);
        scene->addChild(layer);
        return scene;
    }
    // A count, not a flag, so that a second call in one run would show.
    void applicationWillQuit() override { ++quits; }
    void frame() {
        ++frames;
        // The frame is counted before the comparison, so numbering starts at 1. The first check
        // matters because calling an empty std::function throws.
        if (atFrame && frames == atFrameNumber) atFrame();
    }
    bool launched = false;
    int frames = 0;
    int quits = 0;
    int atFrameNumber = 0;
    std::function<void()> atFrame;
};

// The frames are counted by a node that the first scene never loses.
class CountingApp : public TinyApp {
public:
    bool applicationDidFinishLaunching() override {
        TinyApp::applicationDidFinishLaunching();
        // runWithScene has to come first, as the callback is hung on the running scene. An
        // interval of 0 calls it every frame.
        Director::getInstance()->getRunningScene()->schedule([this](float) { frame(); }, 0, "count");
        return true;
    }
};

class AppRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths_ = FileUtils::getInstance()->getSearchPaths();
        savedWritable_ = FileUtils::getInstance()->getWritablePath();
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
        // An empty path means that none was set before the test, and it is not written back.
        if (!savedWritable_.empty()) FileUtils::getInstance()->setWritablePath(savedWritable_);
        // Without this, a test that passes --seed would leave repeating numbers to the tests after
        // it.
        Random::unseed();
        Director::reset();
    }
    int run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"tsumekomi", "--headless", "--data-dir", folder / "data"});
        std::vector<const char*> argv;
        // The pointers lead into the strings of arguments, so they are collected after the insert,
        // which may move those strings.
        for (const std::string& a : arguments) argv.push_back(a.c_str());
        return runner.run(static_cast<int>(argv.size()), argv.data(), app);
    }

    TempFolder folder;
    // The built-in folder does not have to exist; it only has to turn up in the search paths.
    AppRunner runner{"tsumekomi", "/built-in/assets"};
    CountingApp app;

private:
    std::vector<std::string> savedPaths_;
    std::string savedWritable_;
};

}  // namespace

TEST_F(AppRunnerTest, SecondsAreGameTimeInWholeFrames) {
    EXPECT_EQ(run({"--seconds", "1"}), 0);
    EXPECT_TRUE(app.launched);
    EXPECT_EQ(app.frames, 30);
}

TEST_F(AppRunnerTest, HeadlessWithoutAnEndStopsAfterTheDefault) {
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(app.frames, static_cast<int>(AppRunner::DEFAULT_HEADLESS_SECONDS * 30));
}

TEST_F(AppRunnerTest, QuitRequestEndsTheRunWithItsStatus) {
    app.atFrameNumber = 5;
    app.atFrame = [] { AppRunner::getInstance()->requestQuit(3); };
    EXPECT_EQ(run({"--seconds", "5"}), 3);
    // The run ends with the frame that asked for it, not after the 150 frames of five seconds.
    EXPECT_EQ(app.frames, 5);
}

TEST_F(AppRunnerTest, EveryEndOfTheRunGoesThroughTheQuitPath) {
    const struct {
        const char* how;
        std::function<void()> end;
        int status;
    } ends[] = {
        {"game time over", nullptr, 0},
        {"quit request", [] { AppRunner::getInstance()->requestQuit(3); }, 3},
        {"Ctrl-C", [] { std::raise(SIGINT); }, 128 + SIGINT},
        {"SIGTERM", [] { std::raise(SIGTERM); }, 128 + SIGTERM},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.how);
        // The same app goes through all four runs, so its counters start again each time.
        app.frames = app.quits = 0;
        app.atFrameNumber = 5;
        app.atFrame = e.end;
        // A signal ends the run with the shell's usual status, 128 plus the signal number: 130 for
        // SIGINT and 143 for SIGTERM.
        EXPECT_EQ(run({"--seconds", "1"}), e.status);
        EXPECT_EQ(app.quits, 1);
    }
    // Outside a run the signals are the process's own again.
    struct sigaction now {};
    // With a null new action, sigaction only reads the current handler.
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(AppRunnerTest, AssetsComeFirstThenBuiltInThenTheWritableFolder) {
    ASSERT_EQ(run({"--assets", folder / "mine", "--seconds", "0.1"}), 0);
    const std::string data = folder / "data/";
    // The option was given without a closing slash, and the runner adds one.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), data);
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{folder / "mine/", "/built-in/assets/", data}));
    // Nothing in the test made this folder, so the run did.
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(AppRunnerTest, RelativeFoldersAreResolvedOnceAtStart) {
    folder.write("mine/data/combo.plist", plist::toXml(Value(ValueMap{{"Score", 100}})));
    // write() creates the folder and an empty file and returns its path, which writeImage then
    // fills with a real picture.
    ASSERT_TRUE(writeImage(Image(2, 2), folder.write("mine/pic.png", "")));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const int status = run({"--assets", "mine", "--seconds", "0.1"});
    // The old folder comes back before any assertion can leave the test. The checks below then run
    // where "mine" no longer leads to the assets, so they pass only if the path was made absolute
    // at the start.
    std::filesystem::current_path(before);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths().front(), folder / "mine/");
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile("data/combo.plist"), (ValueMap{{"Score", 100}}));
    EXPECT_TRUE(TextureCache::getInstance()->addImage("pic.png"));
    // The fixture does not clear the texture cache, so the picture is dropped here.
    TextureCache::destroyInstance();
}

TEST_F(AppRunnerTest, ScriptEndsTheRunUnlessSecondsAskForMore) {
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // run reads it.
    std::ofstream(folder / "play.txt") << "wait 0.5\ndump end\n";
    EXPECT_EQ(run({"--script", folder / "play.txt", "--dump-dir", folder / "out"}), 0);
    // The script waits half a second, which is 15 frames, and its end ends the run. With two
    // seconds asked for below, the run goes on to 60.
    EXPECT_EQ(app.frames, 15);
    EXPECT_TRUE(std::filesystem::exists(folder / "out/end.json"));
    app.frames = 0;
    EXPECT_EQ(run({"--script", folder / "play.txt", "--dump-dir", folder / "out", "--seconds", "2"}), 0);
    EXPECT_EQ(app.frames, 60);
}

TEST_F(AppRunnerTest, EveryNewSceneIsShotAfterItsFirstFrame) {
    app.atFrameNumber = 10;
    app.atFrame = [] { Director::getInstance()->replaceScene(TinyApp::sceneNamed("Second")); };
    ASSERT_EQ(run({"--seconds", "1", "--screenshot-dir", folder / "shots"}), 0);
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "shots")) {
        shots.push_back(entry.path().filename().string());
    }
    // Directory entries come in no fixed order. The number in front of each name makes sorting
    // give the order in which the scenes appeared.
    std::sort(shots.begin(), shots.end());
    EXPECT_EQ(shots, (std::vector<std::string>{"001-First.png", "002-Second.png"}));
}

TEST_F(AppRunnerTest, SeedMakesTheRandomSourcesRepeat) {
    ASSERT_EQ(run({"--seed", "1234", "--seconds", "0.1"}), 0);
    ASSERT_TRUE(Random::isSeeded());
    // This is the first number after seeding, because the tiny app draws none while it runs. An
    // app that did would put this comparison off.
    const int32_t first = Random::rand();
    Random::seed(1234);
    EXPECT_EQ(Random::rand(), first);
}

TEST_F(AppRunnerTest, TheGameAddsItsOwnOptions) {
    std::string round;
    // A false result from the handler rejects the value, and the run then ends with status 2
    // before the app is launched.
    runner.getCommandLine().addOption("--round", "N", "start in round N", [&round](const std::string& value) {
        round = value;
        return CommandLine::parseInt(value).has_value();
    });
    EXPECT_EQ(run({"--round", "x7"}), 2);
    EXPECT_FALSE(app.launched);
    EXPECT_EQ(run({"--round", "7", "--seconds", "0.1"}), 0);
    EXPECT_EQ(round, "7");
    EXPECT_NE(runner.getCommandLine().usage().find("--round N"), std::string::npos);
}

TEST_F(AppRunnerTest, HelpDoesNotLaunch) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_FALSE(app.launched);
}

TEST_F(AppRunnerTest, AHeadlessRunWithoutADataFolderUsesAFreshTemporaryOneAndSaysWhere) {
    LogCapture log;
    // Written out by hand, since run() would add a data folder.
    const char* argv[] = {"tsumekomi", "--headless", "--seconds", "0.1"};
    ASSERT_EQ(runner.run(4, argv, app), 0);
    const std::string used = FileUtils::getInstance()->getWritablePath();
    const std::string temp = std::filesystem::temp_directory_path().string();
    // rfind with start 0 can match only at the beginning, so this asks whether the path starts
    // with that text.
    EXPECT_EQ(used.rfind(temp + "/tsumekomi-data-", 0), 0u) << used;
    EXPECT_TRUE(log.contains("data in " + used)) << used;
    // This folder lies outside the fixture's temporary one, so the test has to remove it.
    std::filesystem::remove_all(used);
}
