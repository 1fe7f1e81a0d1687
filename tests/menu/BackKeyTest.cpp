/*
 * Presses the back key on a running application and checks which window closes, whether the round
 * pauses and which destination is requested. Each test calls launch() before its first press;
 * back() then delivers the key and runs one frame, so its effect can be read straight after.
 * Destinations collect in the router's asked list, which separates a key that was ignored or only
 * closed a window from one that leaves the screen.
 */
#include "game/app/GameApp.h"
#include "game/round/GameScene.h"
#include "tests/menu/MenuFixture.h"

namespace {

// The back key as the phone delivers it: to the application, which hands it to the screen.
class BackKeyTest : public MenuFixture {
protected:
    void launch() {
        ASSERT_TRUE(driver_->startApplication(app_));
        SceneRouter::install(&router_);
        frame();
    }
    void back() {
        driver_->pressBack();
        frame();
    }
    GameScene* round() const { return dynamic_cast<GameScene*>(driver_->getRunningScene()->getTopLayer()); }

    // Area 0 is set inside the callback, so it is in place whenever the map scene is built.
    GameApp app_{[] {
        StageManager::getInstance()->setArea(0);
        return StageSelectScene::createScene();
    }};
};

TEST_F(BackKeyTest, OnTheMapItClosesTheTopWindowFirstThenGoesBack) {
    DataManager::getInstance()->addCoin(12);
    launch();
    tapStation(0);
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/AddTimeItem"));
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/ScoreUpItem"));
    ASSERT_NE(smallWindow(), nullptr);
    ASSERT_EQ(coinsShown(), "残り 2");

    back();
    EXPECT_EQ(smallWindow(), nullptr);
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_EQ(coinsShown(), "残り 2");
    // The two items took 10 of the 12 coins; closing the stage window without playing gives them
    // back and drops the extra time.
    back();
    EXPECT_EQ(stageWindow(), nullptr);
    EXPECT_EQ(coinsShown(), "12");
    EXPECT_FALSE(StageManager::getInstance()->getIsAddTime());
    EXPECT_TRUE(router_.asked.empty());
    back();
    EXPECT_EQ(router_.asked, std::vector<Destination>{Destination::AREA_SELECT});
}

TEST_F(BackKeyTest, NothingHappensWhileTheOpeningRunsOrTheBackButtonIsDisabled) {
    openUpTo(0, 1);
    StageManager::getInstance()->setIsNewStage(true);
    launch();
    back();
    EXPECT_NE(smallWindow(), nullptr);
    EXPECT_TRUE(router_.asked.empty());
    run(2.5f);
    ASSERT_NE(stageWindow(), nullptr);

    DataManager::getInstance()->setTutorial(1);
    openMap(0);
    back();
    EXPECT_TRUE(router_.asked.empty());
    EXPECT_EQ(screen(), "StageSelectScene");
}

TEST_F(BackKeyTest, InARoundItPausesResumesAndOnTheResultDoesWhatOkDoes) {
    launch();
    tapStation(0);
    ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
    frame();
    ASSERT_NE(round(), nullptr);
    run(3.5f);
    back();
    EXPECT_TRUE(round()->getIsPause());
    EXPECT_NE(round()->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);
    back();
    EXPECT_FALSE(round()->getIsPause());
    EXPECT_EQ(round()->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);

    // Time-up, the result 1.9 s later, its buttons 0.7 s after that; Esc waits for them.
    round()->play().setGameTimer(0.5f);
    // With 0.5 s left on the timer, the result stands from 2.4 s and its buttons from 3.1 s. The
    // press at 2.6 s therefore asks for nothing new, and the one after 3.2 s works.
    run(2.6f);
    ASSERT_NE(round()->getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
    back();
    EXPECT_EQ(router_.asked.back(), Destination::ROUND);
    run(0.6f);
    back();
    EXPECT_EQ(router_.asked.back(), Destination::STAGE_SELECT);
    frame();
    EXPECT_EQ(screen(), "StageSelectScene");
}

}  // namespace
