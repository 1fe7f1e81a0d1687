/*
 * Checks the status bar above the stage select, with its back button, coin count and movie button,
 * and what the scene does on entry: the training gift, the interstitial, the music and the screen
 * report. The tests set up DataManager or the fake host first and then call openMap, as these
 * decisions are made while the scene comes up. Leaving the screen is read from router_.asked, and
 * calls to the platform from the host's recorded calls.
 */
#include "engine/core/Ref.h"
#include "engine/nodes/MenuItemSprite.h"
#include "game/menu/AreaSelectScene.h"
#include "tests/menu/MenuFixture.h"

namespace {

class StatusBarTest : public MenuFixture {
protected:
    engine::MenuItemSprite* backButton() const {
        return dynamic_cast<engine::MenuItemSprite*>(driver_->findNode("StageSelectScene/#28/#29/#-1"));
    }
    engine::MenuItemSprite* movieButton() const {
        return dynamic_cast<engine::MenuItemSprite*>(driver_->findNode("StageSelectScene/#28/#32/MovieBtn"));
    }
    engine::Node* movieCaption() const { return driver_->findNode("StageSelectScene/#28/#33"); }
    void tapItem(const char* name) { ASSERT_TRUE(driver_->tapNode(itemPath(name))); }
    static std::string itemPath(const char* name) {
        return std::string("StageSelectScene/#20/#27/Background/") + name;
    }
};

TEST_F(StatusBarTest, BackClosesTheStageWindowFirstAndThenLeavesForTheAreaSelect) {
    DataManager::getInstance()->addCoin(30);
    openMap(0);
    tapStation(0);
    tapItem("RareBlockItem");
    ASSERT_EQ(coinsShown(), "残り 10");
    ASSERT_TRUE(StageManager::getInstance()->getIsRareBlock());

    // The first press is used up by the open window: it closes, its item is dropped, and the
    // router is asked for nothing.
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#28/#29/#-1"));
    EXPECT_EQ(stageWindow(), nullptr);
    EXPECT_EQ(coinsShown(), "30");
    EXPECT_FALSE(StageManager::getInstance()->getIsRareBlock());
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 0);
    EXPECT_TRUE(router_.asked.empty());

    // The same button with no window open now leaves the screen. The list must hold exactly this
    // one request.
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#28/#29/#-1"));
    EXPECT_EQ(router_.asked, std::vector<Destination>{Destination::AREA_SELECT});
}

TEST_F(StatusBarTest, DuringTheTutorialTheBackButtonIsGreyAndDead) {
    DataManager::getInstance()->setTutorial(1);
    openMap(0);
    EXPECT_FALSE(backButton()->isEnabled());
    EXPECT_EQ(backButton()->getColor(), engine::Color3B::GRAY);
    // The result of the tap is not checked, since a disabled button need not accept it. The back
    // key takes another way in, through onBackKey, and must be just as dead.
    driver_->tapNode("StageSelectScene/#28/#29/#-1");
    stageSelect()->onBackKey();
    frame();
    EXPECT_TRUE(router_.asked.empty());
    EXPECT_EQ(screen(), "StageSelectScene");
}

// A player who reaches the training line with nothing is given 5 coins, saved at once.
TEST_F(StatusBarTest, TheTrainingLineGivesFiveCoinsOnlyToAnEmptyPurse) {
    // 0 and 1 are the two sides of the rule: a single coin is enough to get no gift.
    for (int coins : {0, 1}) {
        SCOPED_TRACE(coins);
        // The new driver comes before setTutorial and addCoin, which write into the fresh data.
        startDriver({768, 1024});
        DataManager::getInstance()->setTutorial(0);
        DataManager::getInstance()->addCoin(coins);
        openMap(0);
        const int expected = coins == 0 ? 5 : coins;
        EXPECT_EQ(DataManager::getInstance()->getCoin(), expected);
        EXPECT_EQ(coinsShown(), std::to_string(expected));
        const engine::ValueMap saved =
            engine::FileUtils::getInstance()->getValueMapFromFile(driver_->getWritablePath() + "data.plist");
        // With 1 coin the save has no coin entry at all (-1), so entering the line writes the
        // purse only when it gives something.
        EXPECT_EQ(saved.count("_coin") ? saved.at("_coin").asInt() : -1, coins == 0 ? 5 : -1);
        EXPECT_TRUE(hostCalled("sendView(StageSelectScene_Tutorial)"));
    }
}

TEST_F(StatusBarTest, TheMovieCaptionFadesInWhenAMovieIsReadyAndVanishesAtOnceWhenNot) {
    openMap(0);
    EXPECT_FALSE(movieButton()->isEnabled());
    EXPECT_FALSE(movieCaption()->isVisible());
    host_->movieReady = true;
    // The host's answer reaches the bar through this call, so the flag is changed first.
    NativeLauncher::enableHeaderMovieAdBtn();
    EXPECT_TRUE(movieButton()->isEnabled());
    EXPECT_EQ(movieButton()->getColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(movieCaption()->isVisible());
    // A quarter of a second in, the caption must be partly faded in. After 0.75 seconds in all it
    // must be fully opaque.
    run(0.25f);
    EXPECT_GT(movieCaption()->getOpacity(), 60);
    EXPECT_LT(movieCaption()->getOpacity(), 200);
    run(0.5f);
    EXPECT_EQ(movieCaption()->getOpacity(), 255);

    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#28/#32/MovieBtn"));
    EXPECT_TRUE(hostCalled("sendView(Header_PlayMovieAd)"));
    EXPECT_TRUE(hostCalled("showAdfurikun()"));
    EXPECT_EQ(clicks(), 0);

    host_->movieReady = false;
    NativeLauncher::enableHeaderMovieAdBtn();
    EXPECT_FALSE(movieButton()->isEnabled());
    EXPECT_EQ(movieButton()->getColor(), engine::Color3B::GRAY);
    // No frame runs between the call and these checks, so the caption has to vanish without a
    // fade. Its opacity is back at 0, ready for the next fade-in.
    EXPECT_FALSE(movieCaption()->isVisible());
    EXPECT_EQ(movieCaption()->getOpacity(), 0);
}

// The bar on the stage hears the movie's reward; one whose screen was left hears nothing.
TEST_F(StatusBarTest, TheRewardShowsOnTheBarOnTheStageAndNotOnTheBarOfAScreenLeft) {
    DataManager::getInstance()->addCoin(10);
    openMap(0);
    // Holds a reference of its own, so the bar can still be read after its scene has been
    // replaced.
    const engine::RefPtr<HeaderStatusLayer> left(stageSelect()->getStatusBar());
    driver_->startScene(AreaSelectScene::createScene());
    frame();
    NativeLauncher::completeMovieReward();
    // 10 coins plus the reward of 3. The old bar must still read 10.
    EXPECT_EQ(text("AreaSelectScene/#28/#30/#31"), "13");
    const auto* count = dynamic_cast<const engine::Label*>(
        left->getChildByTag(HeaderStatusLayer::TAG_COIN_BG)->getChildByTag(HeaderStatusLayer::TAG_COIN_NUM));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "10");
}

// Every third entry from the second on asks for an interstitial; the training line never.
TEST_F(StatusBarTest, TheInterstitialFollowsThePacingRuleAndNeverOnTheTrainingLine) {
    std::vector<bool> shown;
    for (int entry = 0; entry < 5; ++entry) {
        // Cleared before each entry, so a call counts for the entry that made it.
        host_->calls.clear();
        openMap(0);
        shown.push_back(hostCalled("showInterstitialAdMob()"));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, false, true}));
    DataManager::getInstance()->setTutorial(1);
    DataManager::getInstance()->setAdMobNum(1);
    host_->calls.clear();
    openMap(0);
    EXPECT_FALSE(hostCalled("showInterstitialAdMob()"));
    // A training entry leaves the counter alone as well, so it does not bring the next
    // interstitial closer.
    EXPECT_EQ(DataManager::getInstance()->getAdMobNum(), 1);
}

TEST_F(StatusBarTest, TheStageSelectPlaysItsMusicAndMarksItsScene) {
    openMap(2);
    // Just the end of the path is compared, because the folder in front depends on where the data
    // lies.
    EXPECT_TRUE(driver_->audio()->musicPath().ends_with("/bgm/Morning_2.mp3"))
        << driver_->audio()->musicPath();
    EXPECT_TRUE(driver_->audio()->musicLoops());
    EXPECT_EQ(DataManager::getInstance()->getCurScene(), STAGE_SELECT);
    EXPECT_TRUE(hostCalled("sendView(StageSelectScene_2)"));
    EXPECT_EQ(map().getTable().area, 2);
}

}  // namespace
