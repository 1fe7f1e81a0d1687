/*
 * Wins a round with three stars, taps OK on the result and follows the map as it moves on to the
 * next station. The checks follow the order of events: coins and saved stars first, then the
 * selected stage, then the train's arrival and the stage window.
 */
#include "engine/nodes/Label.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "tests/round/RoundFixture.h"

namespace {

class FirstClearTest : public RoundFixture {};

// The fixture's station 4 is a 5 x 2 car: one full car wins all three stars.
TEST_F(FirstClearTest, ThreeStarsPayTheirCoinsAndOkRidesOnToTheNewStationsWindow) {
    DataManager::getInstance()->setTutorial(2);
    start(CAR_5X2, std::vector<int>(10, 22));
    fillCar();
    runUntilLeft(0.1f);
    run(3.5f);
    engine::Node* window = round_->getChildByTag(GameScene::TAG_RESULT_WINDOW);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 4);  // the clear and three first stars
    engine::Node* ok = window->getChildByName("Buttons")->getChildByName("OkBtn");
    ASSERT_NE(ok, nullptr);
    tap(centreOf(*ok));
    frame();

    auto* stageSelect =
        dynamic_cast<StageSelectScene*>(engine::Director::getInstance()->getRunningScene()->getTopLayer());
    ASSERT_NE(stageSelect, nullptr);
    LineMapLayer* map = stageSelect->getLineMap();
    EXPECT_EQ(map->getTable().area, 0);
    for (int star = 0; star < 3; ++star) EXPECT_TRUE(DataManager::getInstance()->getAchievement(0, 4, star));
    // After 0.3 s station 5 is already the current stage and no longer marked new, but its window
    // is not up yet. Two seconds later the train stands there and the window is open.
    run(0.3f);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 5);
    EXPECT_FALSE(StageManager::getInstance()->getIsNewStage());
    EXPECT_EQ(map->getChildByTag(LineMapLayer::TAG_STAGE_WINDOW), nullptr);
    run(2);
    engine::Node* train = map->getChildByTag(LineMapLayer::TAG_TRAIN);
    EXPECT_NEAR(train->getPositionX(), map->getTable().stations[5].x, 0.5f);
    ASSERT_NE(map->getChildByTag(LineMapLayer::TAG_STAGE_WINDOW), nullptr);
    EXPECT_EQ(map->getStages()[5].name, "二つ星 駅");
    auto* coins = stageSelect->requireChild<engine::Label>({28, 30, 31});
    ASSERT_NE(coins, nullptr);
    // Opening the new station's window costs nothing, so the 4 coins just earned are still shown.
    EXPECT_EQ(coins->getString(), "4");
}

}  // namespace
