/*
 * Checks the whole percentage of occupied cells: 53 of 100 gives 52, as the float lands just under
 * 53 before flooring.
 */
#include <gtest/gtest.h>

#include "game/rules/RideRate.h"

TEST(RideRate, FloorsInSinglePrecision) {
    const struct {
        int occupied, cells, rate;
    } cases[] = {{53, 100, 52}, {59, 100, 58}, {69, 70, 98}, {70, 70, 100},
                 {80, 100, 80}, {0, 20, 0},    {1, 3, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(RideRate::of(c.occupied, c.cells), c.rate) << c.occupied << "/" << c.cells;
}
