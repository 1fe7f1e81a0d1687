#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/platform/NativeLauncher.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/RecordingHost.h"
#include "tests/platform/StubMenu.h"

namespace {

class MovieRewardTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        DataManager::getInstance()->addCoin(10);
    }
};

struct Screen {
    const char* layerName;  // nullptr: no scene runs
    int cost;
    std::vector<std::string> shown;  // what the status bar is told
};

// The stage select shows the coins left after its chosen items, the area select all of
// them; any other screen keeps its display.
const Screen SCREENS[] = {
    {"StageSelectScene", 4, {"left 9"}},
    {"StageSelectScene", 0, {"13"}},
    {"AreaSelectScene", 4, {"13"}},
    {"GameScene", 4, {}},
    {"TitleScene", 0, {}},
    {"", 0, {}},
    {nullptr, 0, {}},
};

TEST_F(MovieRewardTest, TheRewardIsSavedWhateverShowsAndOnlyMenuStatusBarsShowIt) {
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(screen.layerName ? screen.layerName : "no scene");
        engine::Director::reset();
        DataManager::getInstance()->reset();
        DataManager::getInstance()->addCoin(10);
        StubMenuLayer* layer = nullptr;
        if (screen.layerName) {
            layer = StubMenuLayer::create(screen.layerName, screen.cost);
            show(layer);
        }
        NativeLauncher::completeMovieReward();
        EXPECT_EQ(DataManager::getInstance()->getCoin(), 13);
        EXPECT_EQ(savedCoins(), 13);
        if (layer) {
            EXPECT_EQ(layer->statusBar->coins, screen.shown);
        }
    }
}

TEST_F(MovieRewardTest, AMenuWithoutItsStatusBarStillGetsTheReward) {
    show(StubMenuLayer::create("StageSelectScene", 4, false));
    NativeLauncher::completeMovieReward();
    EXPECT_EQ(savedCoins(), 13);
}

// The status bar sits on the top layer; a layer of the same name further up is not it.
TEST_F(MovieRewardTest, OnlyTheTopLayerOfTheRunningSceneCounts) {
    StubMenuLayer* bottom = StubMenuLayer::create("GameScene", 0);
    StubMenuLayer* above = StubMenuLayer::create("AreaSelectScene", 0);
    show(bottom);
    bottom->getParent()->addChild(above, 5);
    NativeLauncher::completeMovieReward();
    EXPECT_TRUE(above->statusBar->coins.empty());
    EXPECT_TRUE(bottom->statusBar->coins.empty());
}

struct ReadyNotice {
    const char* layerName;
    bool hostReady;
    std::vector<bool> button;
};

const ReadyNotice READY_NOTICES[] = {
    {"AreaSelectScene", true, {true}},
    {"AreaSelectScene", false, {false}},
    {"StageSelectScene", true, {true}},
    {"GameScene", true, {}},
};

TEST_F(MovieRewardTest, TheReadyNoticeRefreshesTheMovieButtonOfAMenuFromAFreshCheck) {
    auto host = std::make_shared<RecordingHost>();
    NativeLauncher::setHost(host);
    for (const ReadyNotice& notice : READY_NOTICES) {
        SCOPED_TRACE(notice.layerName);
        engine::Director::reset();
        StubMenuLayer* layer = StubMenuLayer::create(notice.layerName, 0);
        show(layer);
        host->movieReady = notice.hostReady;
        NativeLauncher::enableHeaderMovieAdBtn();
        EXPECT_EQ(layer->statusBar->movieButton, notice.button);
    }
}

TEST_F(MovieRewardTest, WithoutAHostTheReadyNoticeWithdrawsTheButton) {
    StubMenuLayer* layer = StubMenuLayer::create("AreaSelectScene", 0);
    show(layer);
    NativeLauncher::enableHeaderMovieAdBtn();
    EXPECT_EQ(layer->statusBar->movieButton, std::vector<bool>{false});
}

}  // namespace
