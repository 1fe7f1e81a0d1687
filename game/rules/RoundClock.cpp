/*
 * Takes one frame off the clock and sets the flags only when the floored seconds drop.
 */
#include "game/rules/RoundClock.h"

#include <cmath>

RoundClock::Tick RoundClock::advance(float left, float dt) {
    Tick tick;
    const float before = std::floor(left);
    tick.left = left - dt;
    const float after = std::floor(tick.left);
    if (!(after < before)) return tick;
    // Crossing below 1 ends the round: 1.05 less 0.1 floors to 0.
    if (after <= 0) tick.left = 0;
    tick.secondPassed = true;
    tick.shown = static_cast<int>(std::floor(tick.left));
    tick.hurry = tick.shown == HURRY_AT;
    tick.timeUp = tick.left <= 0;
    return tick;
}
