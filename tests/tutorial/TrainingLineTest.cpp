#include <algorithm>

#include "engine/nodes/MenuItemSprite.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/TutorialGameScene.h"
#include "game/tutorial/TutorialStageLayer.h"
#include "tests/menu/MenuFixture.h"

namespace {

const std::string WELCOME =
    "ツメコミへようこそ！\nそれじゃあさっそく遊び方を説明するよ！\n\nまずは「研修1」を選んでね！";
const std::string USE_COINS = "研修ではスコアのアイテムが無料！さっそく使ってみよう！";

// The training line as a player meets it: tutorial progress p and the coins in the purse.
class TrainingLineTest : public MenuFixture {
protected:
    void openTraining(int progress, int coins) {
        DataManager::getInstance()->setTutorial(progress);
        DataManager::getInstance()->addCoin(coins);
        openMap(0);
    }
    TutorialStageLayer& line() const { return dynamic_cast<TutorialStageLayer&>(map()); }
    engine::Node* guidance() const { return map().getChildByTag(TutorialStageLayer::TAG_GUIDANCE); }
    std::vector<std::string> guidanceTexts() const { return textsIn(guidance()); }
    void pressOk() {
        ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#68/ScriptOkMenu/ScriptOk"));
        frame();
    }
    void tapItem(const std::string& name) {
        ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/Background/" + name));
        frame();
    }
    void pressPlay() {
        ASSERT_TRUE(driver_->tapNode("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
        frame();
    }
    bool roundStarted() const {
        return dynamic_cast<TutorialGameScene*>(driver_->getRunningScene()->getTopLayer()) != nullptr;
    }
    engine::Node* scoreItem() const {
        return driver_->findNode("StageSelectScene/#20/#27/Background/ScoreUpItem");
    }
    static engine::Node* arrowIn(engine::Node* parent) { return parent->getChildByName(BouncingArrow::NAME); }
    // Sprites showing a picture whose name starts with `prefix`, anywhere under `node`.
    static int picturesUnder(const engine::Node* node, const std::string& prefix) {
        int count = 0;
        for (const engine::Node* child : node->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            count += (sprite && sprite->getPictureName().starts_with(prefix)) + picturesUnder(child, prefix);
        }
        return count;
    }
};

TEST_F(TrainingLineTest, AFreshPlayerIsGivenFiveCoinsAndWelcomedThenLedToTrainingStationOne) {
    openTraining(0, 0);
    EXPECT_EQ(coinsShown(), "5");
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 5);
    EXPECT_TRUE(hostCalled("sendView(StageSelectScene_Tutorial)"));
    EXPECT_EQ(guidanceTexts(), std::vector<std::string>{WELCOME});
    EXPECT_EQ(map().getChildByTag(TutorialStageLayer::TAG_ARROW), nullptr);
    // The back key closes nothing and leaves nothing.
    driver_->pressBack();
    frame();
    EXPECT_NE(guidance(), nullptr);
    EXPECT_EQ(screen(), "StageSelectScene");

    pressOk();
    EXPECT_EQ(guidance(), nullptr);
    const engine::Node* arrow = map().getChildByTag(TutorialStageLayer::TAG_ARROW);
    ASSERT_NE(arrow, nullptr);
    // Over the badge and the station's name, the badge still or jumping.
    const engine::Node* badge = driver_->findNode(stationPath(0) + "/NewStation");
    ASSERT_NE(badge, nullptr);
    const engine::Vec2 centre = engine::ScenarioDriver::centreOf(*badge);
    EXPECT_NEAR(arrow->getPositionX(), centre.x, 0.5f);
    const float top = std::max(BouncingArrow::boxIn(map(), *badge).getMaxY(),
                               BouncingArrow::boxIn(map(), *driver_->findNode(stationPath(0))).getMaxY());
    EXPECT_GE(arrow->getBoundingBox().getMinY(), top);

    // Station 2 is grey and closed; station 1 opens its window at once.
    auto* ahead = dynamic_cast<engine::MenuItemSprite*>(driver_->findNode(stationPath(1)));
    EXPECT_FALSE(ahead->isEnabled());
    const int before = clicks();
    tapStation(1);
    frame();
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(stageWindow(), nullptr);
    tapStation(0);
    frame();
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_TRUE(shows(stageWindow(), "研修路線"));
    EXPECT_TRUE(shows(stageWindow(), "研修1 駅"));
    EXPECT_TRUE(shows(stageWindow(), "制限時間:45秒"));
    EXPECT_NE(arrowIn(stageWindow()), nullptr);
    run(1);
    EXPECT_EQ(guidance(), nullptr);  // nothing more is said on the first visit

    // Items cannot be ticked; cancel is grey and dead; the back key keeps the window.
    const int clicksBeforeItems = clicks();
    for (const char* item : {"AddTimeItem", "ScoreUpItem", "RareBlockItem"}) tapItem(item);
    EXPECT_EQ(clicks(), clicksBeforeItems);
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 0);
    auto* cancel = dynamic_cast<engine::MenuItemSprite*>(
        driver_->findNode("StageSelectScene/#20/#27/PlayBtnMenu")->getChildren().front());
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(static_cast<engine::Sprite*>(cancel->getNormalImage())->isGray());
    driver_->pressBack();
    frame();
    EXPECT_NE(stageWindow(), nullptr);

    pressPlay();
    EXPECT_EQ(router_.asked.back(), Destination::TRAINING_ROUND);
    frame();
    EXPECT_TRUE(roundStarted());
    EXPECT_TRUE(hostCalled("sendView(TutorialGame_1)"));
}

TEST_F(TrainingLineTest, TheSecondVisitRidesToStationTwoAndTeachesTheScoreItemBeforePlay) {
    openTraining(1, 5);
    EXPECT_EQ(coinsShown(), "5");
    // A blocker holds the map until the train sets off by itself.
    EXPECT_NE(guidance(), nullptr);
    run(0.2f);
    EXPECT_EQ(guidance(), nullptr);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 1);
    run(2.1f);
    ASSERT_NE(stageWindow(), nullptr);
    EXPECT_TRUE(shows(stageWindow(), "研修2 駅"));
    EXPECT_TRUE(shows(stageWindow(), "制限時間:45秒"));
    // Training rounds keep no stars, so the passed station shows none.
    EXPECT_EQ(picturesUnder(driver_->findNode(stationPath(0)), "stage_select/st_star"), 0);
    run(0.2f);
    EXPECT_EQ(guidanceTexts(), std::vector<std::string>{USE_COINS});
    pressOk();
    ASSERT_NE(scoreItem()->getParent()->getChildByName(BouncingArrow::NAME), nullptr);

    // Play only clicks until the score item has been explained.
    const int before = clicks();
    pressPlay();
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(roundStarted());

    tapItem("ScoreUpItem");
    EXPECT_EQ(coinsShown(), "5");  // training buys for nothing
    EXPECT_TRUE(StageManager::getInstance()->getIsScoreUp());
    EXPECT_EQ(scoreItem()->getParent()->getChildByName(BouncingArrow::NAME), nullptr);
    const std::vector<std::string> explanation = guidanceTexts();
    ASSERT_EQ(explanation.size(), 1u);
    EXPECT_TRUE(explanation[0].starts_with("このアイテムはスコアが1.5倍になるよ！"));
    pressOk();
    EXPECT_EQ(line().getShowTutoWindowNum(), 3);
    // A tick cannot be taken back.
    tapItem("ScoreUpItem");
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 0);
    EXPECT_EQ(coinsShown(), "5");
    EXPECT_EQ(guidance(), nullptr);

    pressPlay();
    frame();
    EXPECT_TRUE(roundStarted());
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 5);
    EXPECT_TRUE(StageManager::getInstance()->getIsScoreUp());
}

// The item is free in training, so a player short of its real price still learns it.
TEST_F(TrainingLineTest, WithFewerThanFiveCoinsTheFreeScoreItemIsStillTickedAndPaysNothing) {
    openTraining(1, 3);
    run(2.6f);
    pressOk();
    tapItem("ScoreUpItem");
    EXPECT_TRUE(StageManager::getInstance()->getIsScoreUp());
    EXPECT_EQ(StageManager::getInstance()->getItemCost(), 0);
    EXPECT_EQ(coinsShown(), "3");
    pressOk();  // the explanation
    pressPlay();
    frame();
    EXPECT_TRUE(roundStarted());
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 3);
}

TEST_F(TrainingLineTest, AFinishedTutorialLeavesTheTrainingLineAtOnceAndBuildsNothing) {
    DataManager::getInstance()->setTutorial(2);
    // The layer is created directly here and not through openMap, so an empty scene is started
    // first to have one running.
    driver_->startScene(engine::Scene::create());
    TutorialStageLayer* layer = TutorialStageLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    ASSERT_FALSE(router_.asked.empty());
    // No frame runs between create() and this check, so the move to the area selection has to be
    // requested during creation itself.
    EXPECT_EQ(router_.asked.back(), Destination::AREA_SELECT);
}

}  // namespace
