/*
 * Checks one step of the round's countdown at 30 frames a second, and the time a round starts
 * with.
 */
#include <gtest/gtest.h>

#include "game/rules/RoundClock.h"

// The clock reacts on whole seconds only; the last one ends the round as it begins.
TEST(RoundClock, ShowsWholeSecondsHurriesAtFifteenAndEndsAtZero) {
    constexpr float FRAME = 1.0f / 30;
    // A second passes when the floor of the time left changes: 15.02 drops to about 14.99 and
    // shows 14. Hurry is set at 15 alone, not below it, and 1.02 already shows 0, so the time left
    // is cut to 0.
    const struct {
        float left;
        bool passed;
        int shown;
        bool hurry, timeUp;
        float after;
    } cases[] = {
        {10.5f, false, 0, false, false, 10.5f - FRAME},
        {15.02f, true, 14, false, false, 15.02f - FRAME},
        {16.01f, true, 15, true, false, 16.01f - FRAME},
        {1.02f, true, 0, false, true, 0},
        {0.02f, true, 0, false, true, 0},
    };
    for (const auto& c : cases) {
        const RoundClock::Tick tick = RoundClock::advance(c.left, FRAME);
        EXPECT_EQ(tick.secondPassed, c.passed) << c.left;
        EXPECT_FLOAT_EQ(tick.left, c.after) << c.left;
        if (!c.passed) continue;
        EXPECT_EQ(tick.shown, c.shown) << c.left;
        EXPECT_EQ(tick.hurry, c.hurry) << c.left;
        EXPECT_EQ(tick.timeUp, c.timeUp) << c.left;
    }
    EXPECT_FLOAT_EQ(RoundClock::fullTime(60, false), 60);
    EXPECT_FLOAT_EQ(RoundClock::fullTime(60, true), 90);
}
