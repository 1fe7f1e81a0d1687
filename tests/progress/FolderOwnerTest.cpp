/*
 * Covers a game that starts on a save folder another running game holds. The first two tests
 * launch GameApp in this process and mark the folder as not owned through FileUtils; the last
 * takes a real FolderLock and starts the game binary against it. Where the folder is filled first,
 * its file names are compared before and after to show that the second game added and removed
 * nothing. The in-process launches leave static state behind, which has to be cleared before the
 * next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/FolderLock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"
#include "engine/core/ShippedFiles.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/menu/FolderInUseScene.h"
#include "game/menu/SplashScene.h"
#include "game/platform/NativeLauncher.h"
#include "game/session/FileGroup.h"
#include "game/ui/NoticeWindow.h"
#include "tests/support/GameProcess.h"
#include "tests/support/NodeTexts.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// The folder as the first game left it mid-write: its saves and a temporary file.
void fillAsTheFirstGame(const TempFolder& folder) {
    folder.write("data.plist", plist::toXml(Value(ValueMap{{"_coin", 37}})));
    // A leftover temporary file is what a starting game might tidy away; here it belongs to a save
    // still under way and must stay.
    folder.write("stage.plist.tmp-a1B2c3", "the first game's save under way");
}

}  // namespace

// A second game on a folder another game holds: it shows why, writes and removes nothing,
// and its OK (or, with nobody to tap it, the launch itself) ends the run with status 2.
TEST(FolderOwner, ASecondGameOnAHeldFolderSaysSoAndLeavesTheFolderAlone) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "unattended");
        ScenarioDriver driver(ScenarioDriver::Options{{540, 960}, {TSUMEKOMI_BINARY_DIR "/assets/"}, 3});
        TempFolder folder;
        fillAsTheFirstGame(folder);
        FileUtils::getInstance()->setWritablePath(folder.path(), false);
        const std::vector<std::string> before = filesIn(folder.path());
        // -1 means the quit callback has not run, which tells a launch that waits for the OK from
        // one that ended too early.
        int status = -1;
        GameApp app([] { return SplashScene::createScene(); }, [&status](int s) { status = s; },
                    [watched] { return watched; });
        // Unattended, the launch itself gives up and returns false; watched, it carries on so that
        // the notice can be shown and tapped.
        EXPECT_EQ(driver.startApplication(app), watched);
        EXPECT_TRUE(driver.log().contains(FolderInUseScene::TEXT));
        if (watched) {
            driver.advanceFrames(2);
            EXPECT_EQ(textsIn(driver.findNode(std::string("FolderInUseScene/") + NoticeWindow::NAME)),
                      std::vector<std::string>{FolderInUseScene::TEXT});
            EXPECT_EQ(status, -1);
            ASSERT_TRUE(driver.tapNode(std::string("FolderInUseScene/") + NoticeWindow::NAME + "/" + NoticeWindow::OK_PATH));
            driver.advanceFrames(1);
            // The quit path runs before the folder is compared, so a save made on quitting would
            // show up as well.
            app.applicationWillQuit();
        }
        EXPECT_EQ(status, GameApp::FOLDER_IN_USE_STATUS);
        EXPECT_EQ(filesIn(folder.path()), before);
        GameApp::forgetState();
        NativeLauncher::setHost(nullptr);
    }
}

// On a page that streams its files the notice shows once its font and button have landed.
TEST(FolderOwner, TheNoticeWaitsForTheFilesItDrawsOn) {
    ScenarioDriver driver(ScenarioDriver::Options{{540, 960}, {TSUMEKOMI_BINARY_DIR "/assets/"}, 3});
    TempFolder folder;
    FileUtils::getInstance()->setWritablePath(folder.path(), false);
    // Both groups are announced before the launch, so the app finds them still on their way. The
    // loop then shows that LOADING alone is not enough to bring up the notice.
    ShippedFiles::expect(FileGroup::LOADING);
    ShippedFiles::expect(FileGroup::TITLE);
    GameApp app([] { return SplashScene::createScene(); });
    ASSERT_TRUE(driver.startApplication(app));
    for (const char* group : {FileGroup::LOADING, FileGroup::TITLE}) {
        driver.advanceFrames(5);
        EXPECT_EQ(driver.findNode("FolderInUseScene"), nullptr) << "before " << group << " landed";
        ShippedFiles::arrive(group);
    }
    driver.advanceFrames(2);
    EXPECT_EQ(textsIn(driver.findNode(std::string("FolderInUseScene/") + NoticeWindow::NAME)),
              std::vector<std::string>{FolderInUseScene::TEXT});
    ShippedFiles::reset();
    GameApp::forgetState();
    NativeLauncher::setHost(nullptr);
}

TEST(FolderOwner, TheGameBinaryStopsBesideARunningGame) {
    TempFolder folder;
    fillAsTheFirstGame(folder);
    // The lock object lives to the end of the test, so the folder stays held for the whole run of
    // the second process.
    FolderLock firstGame;
    ASSERT_EQ(firstGame.claim(folder.path()), FolderOwner::Claim::Owned);
    // Listed after the claim, so a file that the claim itself might leave would be in both
    // listings.
    const std::vector<std::string> before = filesIn(folder.path());
    const GameProcess second = GameProcess::run("--headless --data-dir " + folder.path());
    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_NE(second.output.find(FolderInUseScene::TEXT), std::string::npos) << second.output;
    EXPECT_EQ(filesIn(folder.path()), before);
}
