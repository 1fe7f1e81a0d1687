/*
 * Checks the score arithmetic on plain numbers; fractions are dropped, so 1 point raised by half
 * stays 1.
 */
#include <gtest/gtest.h>

#include "game/rules/Scoring.h"

TEST(Scoring, TheScoreItemRaisesByHalfAndAFullCarIsAbove99) {
    const struct {
        int points;
        bool scoreUp;
        int scored;
    } cases[] = {{100, false, 100}, {100, true, 150}, {300, true, 450}, {1, true, 1}, {10000, true, 15000}};
    for (const auto& c : cases) EXPECT_EQ(Scoring::withItem(c.points, c.scoreUp), c.scored) << c.points;
    EXPECT_EQ(Scoring::fullCars({{2000, 100}, {1980, 99}, {0, 0}, {1500, 100}}), 2);
    // The first number is worth 100 points each, and the rate is kept as given.
    const CarTally tally = Scoring::tally(17, 85);
    EXPECT_EQ(tally.score, 1700);
    EXPECT_EQ(tally.rideRate, 85);
}
