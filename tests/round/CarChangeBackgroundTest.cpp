#include <gtest/gtest.h>

#include "tests/round/ShippedRound.h"

// A trip to the background while the full car leaves: the passengers it takes along are
// gone by the time the game comes back (the sanitizer build saw them used after free).
TEST(CarChangeBackground, TheRepairAfterTheTripTouchesNoPassengerThatLeftWithTheCar) {
    ShippedRound shipped({540, 960}, 1);
    ASSERT_TRUE(shipped.launched);
    ASSERT_TRUE(shipped.driver.playScript(
        "wait 4\n"
        "down 397 140\nwait 0.1\nmove 384 700\nwait 0.1\nup 384 700\n"  // the first passenger into the car
        "tap 566 169\n"                                                 // 次の車両へ
        "wait 1.1\nbackground\nforeground\n"));
    shipped.driver.advanceSeconds(4);
    const GameScene* round = shipped.round();
    ASSERT_NE(round, nullptr);
    // The fresh car has come in and the round takes a passenger again.
    EXPECT_TRUE(round->getBlocksInCells().empty());
    EXPECT_FALSE(round->isMoveBlock());
}
