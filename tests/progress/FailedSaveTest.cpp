#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "game/app/SaveNotice.h"
#include "game/ui/NoticeWindow.h"
#include "tests/menu/FrontDoorFixture.h"
#include "tests/support/GameProcess.h"
#include "tests/support/NodeTexts.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

class FailedSaveTest : public FrontDoorFixture {
protected:
    std::vector<std::string> notice() {
        return textsIn(driver().getRunningScene()->getChildByName(SaveNotice::NAME));
    }
    int notices() {
        int count = 0;
        for (const Node* child : driver().getRunningScene()->getChildren())
            count += child->getName() == SaveNotice::NAME;
        return count;
    }
    // A trip to the background saves both files.
    void saveByLeaving() {
        driver().enterBackground();
        driver().enterForeground();
        frame();
    }
};

}  // namespace

TEST(SaveFault, ThePlayerHearsTheReasonsAPlayerCanMend) {
    const struct {
        int error;
        std::vector<std::string> lines;
    } cases[] = {
        {ENOSPC, {"保存できませんでした", "空き容量が足りません"}},
        {EDQUOT, {"保存できませんでした", "空き容量が足りません"}},
        {EROFS, {"保存できませんでした", "書き込みできません"}},
        {EACCES, {"保存できませんでした", "書き込みできません"}},
        {ENOENT, {"保存できませんでした", "保存先が見つかりません"}},
        {EIO, {"保存できませんでした"}},
        {EISDIR, {"保存できませんでした"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveNotice::linesFor(SaveFault{"/saves/data.plist", c.error}), c.lines) << c.error;
    }
}

// The folder taken away while the game runs: the notice comes once, stays over a new
// screen until its OK, and comes again only after a save has succeeded.
TEST_F(FailedSaveTest, AFailedSaveIsToldOnceUntilASaveSucceedsAgain) {
    launch({540, 960});
    run(2);
    const std::string folder = FileUtils::getInstance()->getWritablePath();
    std::filesystem::remove_all(folder);
    saveByLeaving();
    EXPECT_EQ(notice(), (std::vector<std::string>{"保存できませんでした", "保存先が見つかりません"}));
    EXPECT_EQ(GameApp::unsavedProgress().find("the last save failed: " + folder + "data.plist: "), 0u)
        << GameApp::unsavedProgress();
    saveByLeaving();
    EXPECT_EQ(notices(), 1);
    run(8);  // the loading screen gives way to the title: the notice follows
    EXPECT_EQ(driver().getRunningScene()->getTopLayer()->getName(), "TitleScene");
    ASSERT_TRUE(tap(std::string(SaveNotice::NAME) + "/" + NoticeWindow::OK_PATH));
    EXPECT_EQ(notices(), 0);
    saveByLeaving();
    EXPECT_EQ(notices(), 0);

    std::filesystem::create_directories(folder);
    DataManager::getInstance()->addCoin(4);
    saveByLeaving();
    EXPECT_EQ(notices(), 0);
    EXPECT_EQ(GameApp::unsavedProgress(), "");
    EXPECT_EQ(FileUtils::getInstance()->getValueMapFromFile(folder + "data.plist")["_coin"].asInt(), 4);
    std::filesystem::remove_all(folder);
    saveByLeaving();
    EXPECT_EQ(notices(), 1);
    std::filesystem::create_directories(folder);
}

// One file that cannot be written is news even while the other saves well.
TEST_F(FailedSaveTest, OneFileFailingBesideAGoodOneIsToldToo) {
    launch({540, 960});
    run(2);
    std::filesystem::create_directories(FileUtils::getInstance()->getWritablePath() + "data.plist");
    saveByLeaving();
    EXPECT_EQ(notice(), std::vector<std::string>{"保存できませんでした"});
}

// On the page a save lasts once the folder's flush to the browser's storage lands: a flush
// that fails is a failed save, and the next one that lands ends it.
TEST_F(FailedSaveTest, AFailedWriteBackIsAFailedSave) {
    launch({540, 960});
    run(2);
    FileUtils::getInstance()->reportWriteBack(ENOSPC);
    frame();
    EXPECT_EQ(notice(), (std::vector<std::string>{"保存できませんでした", "空き容量が足りません"}));
    EXPECT_NE(GameApp::unsavedProgress().find(FileUtils::getInstance()->getWritablePath() + ": "),
              std::string::npos)
        << GameApp::unsavedProgress();
    FileUtils::getInstance()->reportWriteBack(0);
    EXPECT_EQ(GameApp::unsavedProgress(), "");
}

// Saves that cannot land (the save names are taken by folders) end the run with status 3
// and one line naming the files and the reason, after the quit path tried once more.
TEST(FailedSaveRun, ARunWhoseLastSaveFailedEndsWithThreeAndSaysWhy) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "data/data.plist");
    std::filesystem::create_directories(folder / "data/stage.plist");
    const GameProcess game = GameProcess::run("--headless --seconds 3 --data-dir " + folder.path() + "data");
    EXPECT_EQ(game.status, 3) << game.output;
    const std::string line = "tsumekomi: the last save failed: " + folder.path() +
                             "data/data.plist: Is a directory; " + folder.path() +
                             "data/stage.plist: Is a directory\n";
    EXPECT_NE(game.output.find(line), std::string::npos) << game.output;
}
