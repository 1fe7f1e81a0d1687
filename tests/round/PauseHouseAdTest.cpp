/*
 * Pauses a round and looks in the pause window for the item named HouseAd. With cached ads
 * installed it must be there, and a tap must report a view and then open the store page; without
 * them it must be absent. A recording host receives the platform calls, so the tests read them
 * back as strings.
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
        HouseAdManager::getInstance()->reset();
        NativeLauncher::setHost(nullptr);
        RoundFixture::TearDown();
    }
    // Works only after pauseGame(), since the modal is used without a null check. The item is two
    // levels below it, inside a menu of a window.
    Node* ad() const {
        Node* modal = round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW);
        for (Node* window : modal->getChildren()) {
            for (Node* menu : window->getChildren()) {
                if (Node* item = menu->getChildByName("HouseAd")) return item;
            }
        }
        return nullptr;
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
    // Searching from the report onwards also checks the order: an openUrl recorded before it would
    // not count.
    EXPECT_NE(std::find(report, calls.end(), "openUrl(market://details?id=com.maker.board)"), calls.end());
    EXPECT_NE(round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);  // the window stays open
}

TEST_F(PauseHouseAdTest, NoReadyAdShowsNothing) {
    start(CAR_5X4).pauseGame();
    frame();
    EXPECT_EQ(ad(), nullptr);
}
