#include "engine/nodes/MenuItemSprite.h"
#include "game/menu/LineMapLayer.h"
#include "game/menu/StageSelectScene.h"
#include "game/tutorial/TutorialHeaderLayer.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

class TrainingRoundTest : public TutorialFixture {
protected:
    // Round 1 up to its placement practice.
    void reachPlacement() {
        startRound(0, 0);
        pressScriptOk();  // T1
        pressScriptOk();  // T2
    }
    // Round 1 up to its throw-away practice.
    void reachThrowAway() {
        reachPlacement();
        dropWaitingOnCell(0, 0);
        pressScriptOk();  // T3
        pressScriptOk();  // T4
    }
    void pressNextCar() { ASSERT_TRUE(tap("GameScene/#47/NextTrainBtn")); }
    // The first button of the round's window under `windowTag`.
    engine::MenuItemSprite* firstButtonOf(int windowTag) {
        return dynamic_cast<engine::MenuItemSprite*>(
            round()->getChildByTag(windowTag)->getChildByName("Buttons")->getChildren().front());
    }
};

TEST_F(TrainingRoundTest, AFreshStartMeetsTheTrainingLineAndRoundOneOpensWithItsFirstWindows) {
    startFromTitle();
    ASSERT_EQ(screen(), "StageSelectScene");
    EXPECT_EQ(DataManager::getInstance()->getCoin(), 5);
    ASSERT_TRUE(tap("StageSelectScene/#20/#68/ScriptOkMenu/ScriptOk"));
    ASSERT_TRUE(tap("StageSelectScene/#20/#21/MapContent/#22/#10000/StationBtn"));
    ASSERT_TRUE(tap("StageSelectScene/#20/#27/PlayBtnMenu/PlayBtn"));
    frame();
    ASSERT_NE(round(), nullptr);
    EXPECT_TRUE(hostWasCalled("sendView(TutorialGame_1)"));
    run(BOARD_OPENS);
    EXPECT_TRUE(scriptStarts("乗客を電車に詰め込む簡単なお仕事だよ！"));
    EXPECT_FLOAT_EQ(round()->play().timeLeft(), 45);
    // The back key waits for the script's OK: no pause window.
    pressBack();
    EXPECT_EQ(round()->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);
    pressScriptOk();
    EXPECT_TRUE(scriptStarts("乗客をスワイプして電車内に詰め込もう！"));
    pressScriptOk();
    EXPECT_EQ(round()->getChildByTag(TutorialGameScene::TAG_SCRIPT), nullptr);
    EXPECT_NE(round()->getChildByTag(TutorialGameScene::TAG_ARROW), nullptr);
    EXPECT_NE(round()->getChildByTag(TutorialGameScene::TAG_FINGER), nullptr);
    EXPECT_NE(round()->getChildByTag(TutorialGameScene::TAG_GHOST), nullptr);
    // The timer waits for the practice.
    run(3);
    EXPECT_FLOAT_EQ(round()->play().timeLeft(), 45);
}

TEST_F(TrainingRoundTest, ThePlacementPracticeTakesOnlyTheDropOnItsTargetCell) {
    reachPlacement();
    EXPECT_EQ(waiting()->getBlockNumber(), 0);
    EXPECT_EQ(next()->getBlockNumber(), 1);
    const engine::Vec2 pool = waiting()->getPosition();
    // A tap does not mirror, a drop one cell right goes back, as does a drop on the trash.
    const engine::Vec2 grip = waiting()->convertToWorldSpace({35, 35});
    driver().tap(grip);
    frame();
    EXPECT_FALSE(waiting()->isFlippedBlock());
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt == 0) {
            dropWaitingAt(cellCorner(0, 0) + engine::Vec2(70, 0));
        } else {
            dropWaitingOnTrash();
        }
        ASSERT_NE(waiting(), nullptr);
        EXPECT_EQ(waiting()->getPosition(), pool);
        EXPECT_EQ(waiting()->getBlockNumber(), 0);
        EXPECT_EQ(round()->play().score(), 0);
        EXPECT_EQ(round()->getShowTutoWindowNum(), 2);
        EXPECT_FALSE(round()->play().isLocked());
    }

    dropWaitingOnCell(0, 0);
    EXPECT_EQ(round()->play().score(), 700);
    EXPECT_TRUE(scriptStarts("【タップ】で乗客を【反転】"));
    EXPECT_EQ(round()->getChildByTag(TutorialGameScene::TAG_FINGER), nullptr);
    EXPECT_NE(round()->getChildByTag(GameScene::TAG_HEADER)->getChildByTag(TutorialHeaderLayer::TAG_ARROW),
              nullptr);
    EXPECT_EQ(waiting()->getBlockNumber(), 1);
    EXPECT_EQ(next()->getBlockNumber(), 2);
    pressScriptOk();
    EXPECT_EQ(round()->getChildByTag(GameScene::TAG_HEADER)->getChildByTag(TutorialHeaderLayer::TAG_ARROW),
              nullptr);
    EXPECT_TRUE(scriptStarts("詰め込めない乗客がいたら警備隊に引き渡すといいかも！"));
}

TEST_F(TrainingRoundTest, TheThrowAwayPracticeTakesOnlyThePoliceBoxAndTheNextCarWaitsForFreePlay) {
    reachThrowAway();
    EXPECT_NE(round()->getChildByTag(TutorialGameScene::TAG_ARROW), nullptr);
    // The placed passenger stays put; a drop into the car goes back.
    const int placedBefore = static_cast<int>(round()->play().inCar().size());
    driver().tap(cellCorner(0, 0) + engine::Vec2(35, 35));
    frame();
    EXPECT_FALSE(round()->play().isLocked());
    dropWaitingOnCell(0, 2);
    EXPECT_EQ(static_cast<int>(round()->play().inCar().size()), placedBefore);
    EXPECT_EQ(waiting()->getBlockNumber(), 1);
    pressNextCar();
    run(1);
    EXPECT_EQ(round()->play().car().rows(), 3);
    EXPECT_FALSE(round()->play().car().isFree(0, 0));  // the same car stands there
    // Pausing and resuming leaves the timer stopped.
    ASSERT_TRUE(tap("GameScene/#61/PauseBtn"));
    ASSERT_NE(round()->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);
    EXPECT_FALSE(firstButtonOf(GameScene::TAG_PAUSE_WINDOW)->isEnabled());  // back to the map
    auto* retry = dynamic_cast<engine::MenuItem*>(find("GameScene/#67/Buttons/RetryBtn"));
    ASSERT_NE(retry, nullptr);
    EXPECT_FALSE(retry->isEnabled());
    ASSERT_TRUE(tap("GameScene/#67/Buttons/ResumeBtn"));
    run(2);
    EXPECT_FLOAT_EQ(round()->play().timeLeft(), 45);

    dropWaitingOnTrash();
    EXPECT_TRUE(scriptStarts("乗客を選んで配置すればピッタリ満車も狙えるよ！"));
    EXPECT_EQ(waiting()->getBlockNumber(), 2);
    EXPECT_EQ(next()->getBlockNumber(), 6);
    pressScriptOk();
    run(2);
    EXPECT_LT(round()->play().timeLeft(), 44);
}

TEST_F(TrainingRoundTest, ARoundOneThatEndsWithNothingScoredStillClosesTheScriptAndRecordsProgressOne) {
    reachThrowAway();
    dropWaitingOnTrash();
    pressScriptOk();  // T5: free play
    throwAwayFromCell(0, 0);
    EXPECT_EQ(round()->play().score(), 0);
    runToClosingWindow();
    // A failed round is not praised, and the result's buttons wait under the script's OK.
    EXPECT_TRUE(scriptStarts("おしかったね！本番ではスコアを目指してがんばろう！"));
    EXPECT_FALSE(find("GameScene/#68/Buttons")->isVisible());
    EXPECT_EQ(DataManager::getInstance()->getTutorial(), 0);
    pressBack();
    EXPECT_NE(round(), nullptr);  // the back key does not leave past the script
    pressScriptOk();
    EXPECT_EQ(DataManager::getInstance()->getTutorial(), 1);
    EXPECT_EQ(DataManager::getInstance()->getClearState(0, 0), OPENED);      // nothing else written
    EXPECT_FALSE(firstButtonOf(GameScene::TAG_RESULT_WINDOW)->isEnabled());  // retry
    EXPECT_TRUE(find("GameScene/#68/Buttons")->isVisible());
    ASSERT_TRUE(tap("GameScene/#68/Buttons/OkBtn"));
    frame();
    ASSERT_EQ(screen(), "StageSelectScene");

    // The second visit rides to training station 2 and opens its window with T2.
    run(2.6f);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 1);
    EXPECT_NE(find("StageSelectScene/#20/#27"), nullptr);
    const std::vector<std::string> texts = textsIn(find("StageSelectScene/#20/#68"));
    EXPECT_EQ(texts, std::vector<std::string>{"研修ではスコアのアイテムが無料！さっそく使ってみよう！"});
}

TEST_F(TrainingRoundTest, RoundTwoTeachesTheComboAndAFailedRoundStillRecordsProgressTwo) {
    startRound(1, 1);
    EXPECT_TRUE(scriptStarts("今回はコンボについて説明するよ。"));
    pressScriptOk();
    EXPECT_EQ(waiting()->getBlockNumber(), 4);
    EXPECT_EQ(next()->getBlockNumber(), 8);
    dropWaitingOnCell(0, 0);
    // No window between the pair; the second goes beside the first.
    EXPECT_EQ(round()->getChildByTag(TutorialGameScene::TAG_SCRIPT), nullptr);
    EXPECT_EQ(round()->getShowTutoWindowNum(), 2);
    EXPECT_NE(round()->getChildByTag(TutorialGameScene::TAG_FINGER), nullptr);
    dropWaitingOnCell(2, 0);
    EXPECT_EQ(waiting()->getBlockNumber(), 8);
    EXPECT_EQ(round()->play().combos().size(), 0u);
    dropWaitingOnCell(1, 0);
    EXPECT_EQ(round()->play().combos().size(), 1u);
    EXPECT_TRUE(scriptStarts("特定の乗客を密着させて詰め込むとコンボが発生！"));
    pressScriptOk();
    // Free play: both go back out, and the round fails.
    throwAwayFromCell(0, 0);
    run(1);
    throwAwayFromCell(1, 0);
    runToClosingWindow();
    EXPECT_FALSE(round()->play().isClear());
    EXPECT_TRUE(scriptStarts("これで研修は終了です！"));
    pressScriptOk();
    EXPECT_EQ(DataManager::getInstance()->getTutorial(), 2);
    // The result shares the game's own text, not the training station's.
    engine::Node* shares = nullptr;
    for (engine::Node* child : find("GameScene/#68/ResultBg")->getChildren()) {
        if (child->getChildrenCount() == 3) shares = child;
    }
    ASSERT_NE(shares, nullptr);
    driver().tap(engine::ScenarioDriver::centreOf(*shares->getChildren().front()));
    frame();
    bool titleText = false;
    for (const std::string& call : host_->calls)
        titleText |= call.find("乗客をピタッとスッキリ詰め込もう！") != std::string::npos;
    EXPECT_TRUE(titleText);
    ASSERT_TRUE(tap("GameScene/#68/Buttons/OkBtn"));
    frame();
    EXPECT_EQ(screen(), "AreaSelectScene");
}

}  // namespace
