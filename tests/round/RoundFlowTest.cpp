/*
 * Follows a round along its clock: the start sequence, the header's countdown, the hurry-up sign,
 * time-up and the closing of the car, and the refusal to build a round from bad data. Tests of the
 * opening build the scene themselves, because start() returns only after the board has opened; the
 * others begin there and play on with runUntilLeft(). That helper stops on the first frame below
 * its limit, so the header then shows one second less than the number passed.
 */
#include "engine/core/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/ProgressTimer.h"
#include "tests/round/RoundFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

class RoundFlowTest : public RoundFixture {
protected:
    // Neither step is checked for null: round_ must already point at a built round.
    Node* headerBg() const {
        return round_->getChildByTag(GameScene::TAG_HEADER)->getChildByTag(GameScene::TAG_HEADER_BG);
    }
    std::string seconds() const { return headerBg()->getChildByName<Label>("TimerNum")->getString(); }
    float bar() const { return headerBg()->getChildByName<ProgressTimer>("Timer")->getPercentage(); }
    MenuItem* nextTrainButton() const {
        return round_->getChildByTag(GameScene::TAG_NEXT_TRAIN_MENU)
            ->getChildByName<MenuItem>("NextTrainBtn");
    }
};

// The checks at 3.2 s and 3.4 s bracket the opening, and the next-car button must follow the
// board's lock at both.
TEST_F(RoundFlowTest, TheBoardOpensThreePointThreeSecondsAfterSetUp) {
    StageManager::getInstance()->setStage(CAR_5X4);
    Scene* scene = GameScene::createScene();
    Director::getInstance()->runWithScene(scene);
    round_ = static_cast<GameScene*>(scene->getTopLayer());
    EXPECT_TRUE(round_->play().isLocked());
    EXPECT_FALSE(nextTrainButton()->isEnabled());
    run(3.2f);
    EXPECT_TRUE(round_->play().isLocked());
    run(0.2f);
    EXPECT_FALSE(round_->play().isLocked());
    EXPECT_TRUE(nextTrainButton()->isEnabled());
}

TEST_F(RoundFlowTest, HeaderCountsWholeSecondsAndTheBarShrinks) {
    StageManager::getInstance()->setStage(CAR_5X4);
    Scene* scene = GameScene::createScene();
    Director::getInstance()->runWithScene(scene);
    round_ = static_cast<GameScene*>(scene->getTopLayer());
    EXPECT_EQ(seconds(), "60");
    EXPECT_FLOAT_EQ(bar(), 100);
    Node* number = headerBg()->getChildByName("TimerNum");
    const float startX = number->getPositionX();
    run(3.4f);
    EXPECT_EQ(seconds(), "59");  // the first frame of play passes a whole second
    runUntilLeft(46);
    EXPECT_EQ(seconds(), "45");
    // The bar follows the whole seconds shown, not the exact time left: 45 of 60 is 75 percent,
    // though slightly more than 45 s remain.
    EXPECT_FLOAT_EQ(bar(), 75);
    const float barWidth = headerBg()->getChildByName("Timer")->getContentSize().width;
    // The number travels with the bar's end: a quarter of the time gone moves it a quarter of the
    // bar's width to the left.
    EXPECT_FLOAT_EQ(startX - number->getPositionX(), barWidth * 0.25f);
}

TEST_F(RoundFlowTest, TheTimeItemAddsThirtySecondsToTheBarsReference) {
    StageManager::getInstance()->setIsAddTime(true);
    start(CAR_5X4);
    EXPECT_EQ(seconds(), "89");
    runUntilLeft(46);
    // The item makes the full time 60 + 30 = 90, so the same 45 s are now half the bar.
    EXPECT_FLOAT_EQ(bar(), 50);
}

TEST_F(RoundFlowTest, HurryUpAtFifteenSecondsAndTimeUpClosesTheRound) {
    GameScene& round = start(CAR_5X4);
    runUntilLeft(17);
    // The header shows 16 here and 15 after the next wait, so the sign has to appear on that
    // change.
    EXPECT_EQ(round.getChildByTag(GameScene::TAG_HURRY_UP), nullptr);
    runUntilLeft(16);
    EXPECT_NE(round.getChildByTag(GameScene::TAG_HURRY_UP), nullptr);
    runUntilLeft(1);
    EXPECT_TRUE(round.play().isTimeUp());
    EXPECT_EQ(round.getChildByTag(GameScene::TAG_HURRY_UP), nullptr);
    EXPECT_EQ(seconds(), "0");
    EXPECT_TRUE(log().contains("TimeUp CloseDoor"));
    EXPECT_TRUE(log().contains("Stage Failed"));
    EXPECT_TRUE(round.play().isLocked());
    EXPECT_FALSE(nextTrainButton()->isEnabled());
    ASSERT_EQ(round.play().tallies().size(), 1u);  // the empty car at the platform
    EXPECT_EQ(round.play().tallies()[0].rideRate, 0);
    // The two waits place the window's opening between 1.8 and 2.0 s after time-up.
    run(1.8f);
    EXPECT_EQ(round.getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
    run(0.2f);
    EXPECT_NE(round.getChildByTag(GameScene::TAG_RESULT_WINDOW), nullptr);
}

TEST_F(RoundFlowTest, AShortRoundNeverHurries) {
    GameScene& round = start(SHORT_15S);
    bool hurried = false;
    while (!round.play().isTimeUp()) {
        frame();
        // Gathered over every frame, so a sign that showed only briefly would still be caught.
        hurried |= round.getChildByTag(GameScene::TAG_HURRY_UP) != nullptr;
    }
    EXPECT_FALSE(hurried);
}

TEST_F(RoundFlowTest, TimeUpWhileTheDoorsCloseStopsTheCarChange) {
    GameScene& round = start(SHORT_15S, {4});
    place(0, 0);
    // Under 1.3 s left means time-up comes at most 0.3 s later, while the doors still need 0.7 s
    // to close.
    runUntilLeft(1.3f);
    tap(centreOf(*nextTrainButton()));
    runUntilLeft(1);
    EXPECT_TRUE(round.play().isTimeUp());
    // Long enough for a car change to show if it had gone on; instead the old car keeps its
    // passenger and the doors end up meeting.
    run(3);
    ASSERT_EQ(round.play().tallies().size(), 1u);
    EXPECT_EQ(round.play().tallies()[0].score, 400);
    EXPECT_EQ(occupied(), 4);  // no new car came
    Node* left = round.getChildByTag(GameScene::TAG_DOOR_LEFT);
    Node* right = round.getChildByTag(GameScene::TAG_DOOR_RIGHT);
    EXPECT_NEAR(left->getPositionX(), right->getPositionX(), 0.01f);
}

TEST_F(RoundFlowTest, ACarLeavingAsTheTimeRunsOutIsTalliedOnce) {
    // The car has 5 x 2 = 10 cells and the supply starts with exactly ten one-cell passengers.
    // Once full it leaves without the button being tapped.
    GameScene& round = start(CAR_5X2, std::vector<int>(10, 22));
    fillCar();
    // The doors close for 0.7 s, then the car slides away for 0.3 s: end the time inside that slide.
    round.play().setGameTimer(1.0f + 0.7f + 0.15f);
    // Time-up comes after about 0.85 s, halfway through the slide; the rest lets the slide end,
    // when a second tally could be added.
    run(1.5f);
    EXPECT_TRUE(round.play().isTimeUp());
    ASSERT_EQ(round.play().tallies().size(), 1u);
    EXPECT_EQ(round.play().fullCars(), 1);
    // Ten passengers at 100 points each, plus the full-car bonus counted once.
    EXPECT_EQ(round.play().score(), 1000 + 10000);
}

TEST_F(RoundFlowTest, PausingFreezesTheTimer) {
    GameScene& round = start(CAR_5X4);
    runUntilLeft(13);
    const float left = round.play().timeLeft();
    round.pauseGame();
    run(30);
    EXPECT_FLOAT_EQ(round.play().timeLeft(), left);
    round.resumeGame();
    // One frame is enough: the clock must run again at once after the pause.
    frame();
    EXPECT_LT(round.play().timeLeft(), left);
}

TEST_F(RoundFlowTest, BadStationDataRefusesTheRoundNamingFileEntryAndKey) {
    const struct {
        int area, stage;
        const char* message;
    } cases[] = {
        {0, 99, "data/yamanote_stage.plist: station 99: no such entry"},
        {1, 0, "data/saikyo_stage.plist: station 0: key \"width\" is missing"},
        {1, 1, "data/saikyo_stage.plist: station 1: key \"width\" is not an integer"},
    };
    for (const auto& c : cases) {
        StageManager::getInstance()->setArea(c.area);
        StageManager::getInstance()->setStage(c.stage);
        EXPECT_EQ(GameScene::createScene(), nullptr);
        EXPECT_NE(GameScene::lastError().find(c.message), std::string::npos) << GameScene::lastError();
        // The log is kept across the cases, but each message is different, so an earlier case
        // cannot satisfy a later one.
        EXPECT_TRUE(log().contains(c.message));
    }
}

TEST_F(RoundFlowTest, ABadComboTableRefusesTheRound) {
    TempFolder data;
    // The entry has BlockA but lacks BlockB, so reading fails on the first combo, numbered 0.
    data.write("data/combo.plist",
               "<plist><array><dict><key>BlockA</key><integer>4</integer></dict></array></plist>");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    // The folder has to be searched ahead of the fixture's data, or the good table there would be
    // read instead.
    files->addSearchPath(data.path(), true);
    EXPECT_EQ(GameScene::createScene(), nullptr);
    const char* message = "data/combo.plist: combo 0: key \"BlockB\" is missing";
    EXPECT_EQ(GameScene::lastError(), message);
    EXPECT_TRUE(log().contains(message));
    // The checks above are EXPECTs, which do not leave the test on failure, so the paths are put
    // back either way, before the temporary folder goes out of scope.
    files->setSearchPaths(paths);
}
