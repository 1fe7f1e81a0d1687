#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "tests/round/ShippedRound.h"

using namespace engine;

// A trip to the background while the full car leaves: the passengers it takes along are
// gone by the time the game comes back (the sanitizer build saw them used after free).
TEST(BackgroundTrip, TheRepairAfterTheTripTouchesNoPassengerThatLeftWithTheCar) {
    ShippedRound shipped({540, 960}, 1);
    ASSERT_TRUE(shipped.launched);
    ASSERT_TRUE(shipped.driver.playScript(
        "wait 4\n"
        "down 397 140\nwait 0.1\nmove 384 700\nwait 0.1\nup 384 700\n"  // the first passenger into the car
        "tap 566 169\n"                                                 // 次の車両へ
        "wait 1.1\nbackground\nforeground\n"
        "key escape\n"));  // the pause window's resume
    shipped.driver.advanceSeconds(4);
    const GameScene* round = shipped.round();
    ASSERT_NE(round, nullptr);
    // The fresh car has come in and the round takes a passenger again.
    EXPECT_TRUE(round->play().inCar().empty());
    EXPECT_FALSE(round->play().isLocked());
}

namespace {
Vec2 firstCellCentre(const BlockObj& block) {
    const Sprite* cell = block.cellSprites().front();
    return cell->getParent()->convertToWorldSpace(cell->getPosition() +
                                                  Vec2(BlockObj::CELL / 2, BlockObj::CELL / 2));
}

// The middle of the car, where the drop of a small passenger would count.
Vec2 carCentre(const GameScene& round) {
    const CarModel& car = round.play().car();
    const Sprite* first = round.carGrid().cellSprite(0, 0);
    const Sprite* last = round.carGrid().cellSprite(car.columns() - 1, car.rows() - 1);
    const Vec2 low = first->getParent()->convertToWorldSpace(first->getPosition());
    const Vec2 high = last->getParent()->convertToWorldSpace(last->getPosition());
    return (low + high) / 2 + Vec2(BlockObj::CELL / 2, BlockObj::CELL / 2);
}
}  // namespace

// A finger held on a passenger while the game is away is lost: after the return the
// passenger is back where the drag began, the finger's later moves and lift do nothing,
// no point is won or lost, and the next touch picks a passenger up as usual.
TEST(BackgroundTrip, AFingerHeldAcrossTheTripIsCancelled) {
    for (const bool fromTheCar : {false, true}) {
        SCOPED_TRACE(fromTheCar ? "a passenger picked up from the car" : "the waiting passenger");
        ShippedRound shipped({540, 960}, 1);
        ASSERT_TRUE(shipped.launched);
        ScenarioDriver& driver = shipped.driver;
        driver.advanceSeconds(4);
        GameScene* round = shipped.round();
        ASSERT_NE(round, nullptr);
        const Vec2 overCar = carCentre(*round);
        if (fromTheCar) {
            ASSERT_TRUE(
                driver.playScript("down 397 140\nwait 0.1\nmove 384 700\nwait 0.1\nup 384 700\nwait 0.5\n"));
            ASSERT_EQ(round->play().inCar().size(), 1u);
        }
        BlockObj* held =
            round->spriteOf(fromTheCar ? round->play().inCar().front() : round->play().waiting());
        ASSERT_NE(held, nullptr);
        const Vec2 at = held->getPosition();
        const float scale = held->getScale();
        const int score = round->play().score();

        driver.touchDown(firstCellCentre(*held));
        driver.advanceFrames(1);
        driver.touchMove(overCar);
        driver.advanceFrames(1);
        ASSERT_EQ(held->getLocalZOrder(), GameScene::TAG_BLOCK_DRAGGED);
        driver.enterBackground();
        driver.advanceFrames(3);
        driver.enterForeground();
        driver.advanceFrames(1);
        driver.touchMove(overCar + Vec2(70, 0));
        driver.advanceFrames(1);
        EXPECT_EQ(held->getPosition(), at) << "the drag went on";
        driver.touchUp(overCar + Vec2(70, 0));
        driver.advanceSeconds(1);

        EXPECT_EQ(held->getPosition(), at);
        EXPECT_FLOAT_EQ(held->getScale(), scale);
        EXPECT_EQ(held->getLocalZOrder(), GameScene::TAG_BLOCK);
        EXPECT_EQ(round->play().score(), score);
        EXPECT_EQ(round->play().inCar().size(), fromTheCar ? 1u : 0u);
        EXPECT_FALSE(round->play().isLocked());
        // Resumed, the board answers the next finger.
        ASSERT_NE(round->getChildByTag(GameScene::TAG_PAUSE_WINDOW), nullptr);
        driver.pressBack();
        driver.advanceFrames(1);
        driver.touchDown(firstCellCentre(*held));
        driver.advanceFrames(1);
        EXPECT_EQ(held->getLocalZOrder(), GameScene::TAG_BLOCK_DRAGGED);
        driver.touchUp(firstCellCentre(*held));
        driver.advanceFrames(1);
    }
}
