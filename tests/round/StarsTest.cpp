/*
 * Plays rounds through the fixture and checks what they win: the star slots during play, then
 * coins, clear states, achievements and the saved file. Each test starts a station with a chosen
 * passenger list, fills some of the car, lets time run and reads the outcome from the round and
 * the shared DataManager. Coins and clear states are read after playOut, once the round has ended.
 */
#include "tests/round/RoundFixture.h"

using namespace engine;

class StarsTest : public RoundFixture {
protected:
    DataManager& data = *DataManager::getInstance();
    void playOut() {
        runUntilLeft(1);
        run(0.1f);
    }
};

// Fixture achievements of the 5x4 car: score 10000, first car's ride rate 80, one full car.
TEST_F(StarsTest, ScoreAndRideRateStarsFlickerUntilTheFirstCarLeaves) {
    GameScene& round = start(CAR_5X4, {4, 4, 4, 4, 22, 22});
    // The index counts four 2 x 2 squares, not columns: 0 to 3 give the corners (0,0), (0,2),
    // (2,0) and (2,2), which leaves column 4 free.
    for (int column = 0; column < 4; ++column) place(column / 2 * 2, column % 2 * 2);
    EXPECT_EQ(occupied(), 16);
    EXPECT_TRUE(star(1));   // 16 of 20: 80 %
    EXPECT_FALSE(star(0));  // 1600 points
    place(4, 0);
    EXPECT_TRUE(star(1));
    // 17 cells are taken by now, so lifting four leaves 65 %, under the 80 needed.
    down(onCell(0, 0));  // picking up a square: 13 of 20
    EXPECT_FALSE(star(1));
    move({60, 500});
    up({60, 500});  // back to its place: 17 of 20
    EXPECT_TRUE(star(1));
    // The first car leaves: the ride-rate star stays as it was.
    tap(centreOf(*round.getChildByTag(GameScene::TAG_NEXT_TRAIN_MENU)->getChildByName("NextTrainBtn")));
    run(2.1f);
    ASSERT_EQ(round.play().tallies().size(), 1u);
    EXPECT_TRUE(star(1));
    // One small passenger in the next car is far below 80 %, so a star worked out from the current
    // car would go out here.
    place(0, 0);
    EXPECT_TRUE(star(1));
}

TEST_F(StarsTest, AFullCarWinsTheScoreAndFullCarStarsForGood) {
    GameScene& round = start(CAR_5X2, std::vector<int>(10, 22));
    fillCar();
    run(2.1f);
    EXPECT_EQ(round.play().score(), 11000);
    EXPECT_TRUE(star(0));
    EXPECT_TRUE(star(1));
    EXPECT_TRUE(star(2));
    Node* slot = round.getChildByTag(GameScene::TAG_STAR_0);
    EXPECT_EQ(slot->getChildByName("AchieveStar")->getScale(), 1.0f);
}

TEST_F(StarsTest, AFirstClearWithTwoStarsPaysThreeCoinsAndOpensTheNextStation) {
    GameScene& round = start(TWO_STARS, {4, 4, 4});
    place(0, 0);
    place(2, 0);
    place(0, 2);
    EXPECT_TRUE(star(0) && star(1) && !star(2));
    playOut();
    EXPECT_TRUE(log().contains("Stage Clear"));
    // One coin for the first clear and one for each new star: 1 + 2.
    EXPECT_EQ(data.getCoin(), 3);
    EXPECT_EQ(data.getClearState(0, TWO_STARS), CLEARED);
    EXPECT_EQ(data.getBestScore(0, TWO_STARS), round.play().score());
    EXPECT_TRUE(data.getAchievement(0, TWO_STARS, 0) && data.getAchievement(0, TWO_STARS, 1));
    EXPECT_FALSE(data.getAchievement(0, TWO_STARS, 2));
    EXPECT_EQ(data.getClearState(0, TWO_STARS + 1), OPENED);
    EXPECT_TRUE(StageManager::getInstance()->getIsNewStageYmt());
    // Both files are on disk.
    DataManager::getInstance()->reset();
    // The reset emptied the object that data refers to, so the values below must come from disk.
    data.load();
    data.stageLoad();
    EXPECT_EQ(data.getCoin(), 3);
    EXPECT_EQ(data.getClearState(0, TWO_STARS + 1), OPENED);
}

TEST_F(StarsTest, AReplayPaysOnlyForStarsNeverWonBefore) {
    // Sets up an earlier win that leaves just star 2 to be won. The next station is CLEARED, not
    // merely OPENED, so the last check shows that a replay does not set it back.
    data.setClearState(0, CAR_5X2, CLEARED);
    data.setAchievement(0, CAR_5X2, 0);
    data.setAchievement(0, CAR_5X2, 1);
    data.setClearState(0, CAR_5X2 + 1, CLEARED);
    start(CAR_5X2, std::vector<int>(10, 22));
    fillCar();
    run(2.1f);
    playOut();
    EXPECT_EQ(data.getCoin(), 1);
    EXPECT_FALSE(StageManager::getInstance()->getIsNewStageYmt());
    EXPECT_EQ(data.getClearState(0, CAR_5X2 + 1), CLEARED);
}

TEST_F(StarsTest, TheLastStationOpensNothingAndStillWritesTheFile) {
    start(LAST, {4, 4});
    place(0, 0);
    place(2, 0);
    playOut();
    EXPECT_TRUE(log().contains("Stage Clear"));
    EXPECT_FALSE(StageManager::getInstance()->getIsNewStageYmt());
    EXPECT_TRUE(
        FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->getWritablePath() + "stage.plist"));
}

TEST_F(StarsTest, AFailedRoundWritesNothing) {
    start(SHORT_15S);
    playOut();
    EXPECT_TRUE(log().contains("Stage Failed"));
    EXPECT_EQ(data.getCoin(), 0);
    EXPECT_EQ(data.getClearState(0, SHORT_15S), LOCKED);
    EXPECT_FALSE(
        FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->getWritablePath() + "stage.plist"));
}
