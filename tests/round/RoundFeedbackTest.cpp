#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "game/round/RewardTexts.h"
#include "tests/round/RoundFixture.h"

using namespace engine;

// What the round tells the player as it happens: rewards, a closed car, a return from away.
class RoundFeedbackTest : public RoundFixture {
protected:
    std::string textOf(const char* name) const {
        auto* label = round_->getChildByName<Label>(name);
        return label ? label->getString() : "";
    }
    void sendCar() {
        auto* button = round_->getChildByTag(GameScene::TAG_NEXT_TRAIN_MENU)->getChildByName<MenuItem>("NextTrainBtn");
        tap(centreOf(*button));
    }
};

// 満員! the moment the car fills; the bonus, raised by the score item, once the car leaves and
// the tally pays it, with the full-car counter.
TEST_F(RoundFeedbackTest, AFullCarSaysSoAndShowsItsBonusAsItIsPaid) {
    for (const auto& [scoreItem, bonus] : {std::pair(false, "満員ボーナス +10,000"), std::pair(true, "満員ボーナス +15,000")}) {
        SCOPED_TRACE(bonus);
        SetUp();
        StageManager::getInstance()->setIsScoreUp(scoreItem);
        GameScene& round = start(CAR_5X2, std::vector<int>(10, 22));
        fillCar();
        EXPECT_EQ(textOf(RewardTexts::FULL_BANNER), "満員!");
        EXPECT_EQ(textOf(RewardTexts::FULL_BONUS), "");
        while (round.play().tallies().empty()) frame();
        EXPECT_EQ(textOf(RewardTexts::FULL_BONUS), bonus);
        EXPECT_EQ(round.getChildByTag<Label>(GameScene::TAG_FULL_NUM)->getString(), "1");
        run(3);
        EXPECT_EQ(textOf(RewardTexts::FULL_BANNER), "") << "the banner stays";
        TearDown();
    }
}

// A car sent before it is full pays no bonus and says nothing of one.
TEST_F(RoundFeedbackTest, ACarSentPartlyFilledTellsNoBonus) {
    GameScene& round = start(CAR_5X4, {4});
    place(0, 0);
    sendCar();
    while (round.play().tallies().empty()) frame();
    EXPECT_EQ(textOf(RewardTexts::FULL_BANNER), "");
    EXPECT_EQ(textOf(RewardTexts::FULL_BONUS), "");
}

// The fixture's combo of 4 and 8 (25 points, 37 with the score item) names itself where it formed.
TEST_F(RoundFeedbackTest, AFormedComboShowsItsNameAndBonusBetweenThePair) {
    for (const auto& [scoreItem, points] : {std::pair(false, "+25"), std::pair(true, "+37")}) {
        SetUp();
        StageManager::getInstance()->setIsScoreUp(scoreItem);
        start(CAR_5X4, {4, 8});
        const std::string name = ComboTable::shared().formedBy(4, 8)->name;
        BlockObj* a = place(0, 0);
        BlockObj* b = place(2, 0);
        auto* text = round_->getChildByName<Label>(RewardTexts::COMBO_TEXT);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), name + "\n" + points);
        EXPECT_GT(text->getPositionX(), a->getPositionX());
        EXPECT_LT(text->getPositionX(), b->getPositionX() + b->getContentSize().width);
        TearDown();
    }
}

// While the car changes, its doors say so, and the waiting passenger let go over it shakes
// back to the pool saying why; nothing of the round changes. The sign goes with the new car.
TEST_F(RoundFeedbackTest, ADropWhileTheCarIsAwayIsRefusedAloud) {
    GameScene& round = start(CAR_5X4, {4, 4});
    place(0, 0);
    sendCar();
    frame();
    ASSERT_TRUE(round.play().isCarAway());
    EXPECT_NE(round.getChildByName("CarClosedSign"), nullptr);
    BlockObj* block = waiting();
    const Vec2 at = block->getPosition();
    const int score = round.play().score();
    const Vec2 overCar = cellCorner(2, 2);
    down(waitingCentre());
    frame();
    move(overCar);
    frame();
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK_DRAGGED) << "the passenger follows the finger";
    EXPECT_EQ(round.play().held(), -1);
    up(overCar);
    frame();
    auto* said = round.getChildByTag<Label>(GameScene::TAG_NOT_YET);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->getString(), "次の車両を待ってね");
    EXPECT_EQ(block->getPosition(), at);
    EXPECT_FLOAT_EQ(block->getScale(), BlockObj::POOL_SCALE);
    EXPECT_EQ(block->getLocalZOrder(), GameScene::TAG_BLOCK);
    EXPECT_EQ(round.play().score(), score);
    while (round.play().isCarAway()) frame();
    EXPECT_EQ(round.getChildByName("CarClosedSign"), nullptr);
    place(0, 0);
    EXPECT_EQ(occupied(), 4) << "the board takes passengers again";
}

// Back from the background a running clock waits behind the pause window; the countdown,
// time-up and an open pause window come back as they were. (BackgroundTrip goes through the app.)
TEST_F(RoundFeedbackTest, BackFromAwayTheRunningRoundIsPaused) {
    const struct {
        const char* when;
        float after;  // seconds from the start of the round's scene
        bool pausedFirst;
        bool opens;
    } cases[] = {
        {"the clock runs", 4, false, true},
        {"the countdown", 1.5f, false, false},
        {"already paused", 4, true, true},
        {"after time-up", 20, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        StageManager::getInstance()->setArea(0);
        StageManager::getInstance()->setStage(SHORT_15S);
        Scene* scene = Scene::createWith(ScriptedRound::create({}), BandColor::ROUND);
        ASSERT_NE(scene, nullptr);
        driver().startScene(scene);
        round_ = static_cast<GameScene*>(scene->getTopLayer());
        run(c.after);
        if (c.pausedFirst) round_->pauseGame();
        const float left = round_->play().timeLeft();
        round_->gameForeground();  // as the app calls it on its return
        run(2);
        EXPECT_EQ(round_->getChildByTag(GameScene::TAG_PAUSE_WINDOW) != nullptr, c.opens);
        if (c.opens) {
            EXPECT_FLOAT_EQ(round_->play().timeLeft(), left);
        }
        TearDown();
    }
}
