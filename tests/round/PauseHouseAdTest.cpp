/*
 * Checks the house ad in the round's pause window: tappable when one is cached, absent without
 * leaving a gap when none is. Each test starts a round, pauses it and runs one frame before
 * looking. Calls to the native side are read back from the call list of the RecordingHost, which
 * is installed once the round fixture is ready and taken out before that fixture goes.
 */
#include <algorithm>
#include <memory>

#include "game/platform/HouseAdManager.h"
#include "game/platform/NativeLauncher.h"
#include "tests/platform/RecordingHost.h"
#include "tests/round/RoundFixture.h"
#include "tests/support/CachedHouseAds.h"

using namespace engine;

namespace {
class PauseHouseAdTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        NativeLauncher::setHost(host);
    }
    void TearDown() override {
        // The manager is a shared instance that outlives the test, so it is reset here to keep one
        // test's ad from the next.
        HouseAdManager::getInstance()->reset();
        NativeLauncher::setHost(nullptr);
        RoundFixture::TearDown();
    }
    // Looks exactly two levels under the modal, window then menu, and gives nullptr if no menu
    // holds the item. The modal itself is not checked, so the pause window must be up before this
    // is called.
    Node* ad() const {
        Node* modal = round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW);
        for (Node* window : modal->getChildren()) {
            for (Node* menu : window->getChildren()) {
                if (Node* item = menu->getChildByName("HouseAd")) return item;
            }
        }
        return nullptr;
    }
    bool sent(const std::string& call) const {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};
}  // namespace

TEST_F(PauseHouseAdTest, AReadyAdIsShownAndOpensItsStorePage) {
    CachedHouseAds::install();
    start(CAR_5X4).pauseGame();
    frame();
    ASSERT_NE(ad(), nullptr);
    tap(centreOf(*ad()));
    const auto& calls = host->calls;
    const auto report = std::find(calls.begin(), calls.end(), "sendView(GameScene_com.maker.board)");
    ASSERT_NE(report, calls.end());
    // Searching from the report onwards makes the order count: a store page opened before the view
    // was reported would not be found.
    EXPECT_NE(std::find(report, calls.end(), "openUrl(market://details?id=com.maker.board)"), calls.end());
    EXPECT_NE(round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);  // the window stays open
}

// With no house ad ready the ads' box is left out: the window ends under the switches, and
// the goals' window still sits just above it.
TEST_F(PauseHouseAdTest, NoReadyAdShowsNothingAndLeavesNoEmptyBox) {
    start(CAR_5X4).pauseGame();
    frame();
    EXPECT_EQ(ad(), nullptr);
    EXPECT_FALSE(sent("showNendNativeAdForSetting()"));
    const Node* modal = round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW);
    const Node* window = modal->getChildByName("SoundWindow");
    ASSERT_NE(window, nullptr);
    const Node* lastSwitch = window->getChildByName("Switches")->getChildByName("SeSwitch");
    EXPECT_LT(lastSwitch->getBoundingBox().getMinY(), 100) << "no room kept under the switches";
    const Node* goals = modal->getChildByName("ConditionsWindow");
    EXPECT_NEAR(goals->getBoundingBox().getMinY() - window->getBoundingBox().getMaxY(), 10, 0.5f);
}
