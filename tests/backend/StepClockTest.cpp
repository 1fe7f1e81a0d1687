#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/StepClock.h"

using engine::StepClock;

namespace {

constexpr double STEP = 1.0 / 30;

// The steps a clock gives for browser frames at these times (seconds).
std::vector<int> stepsFor(const std::vector<double>& times) {
    StepClock clock(STEP, 4);
    std::vector<int> steps;
    for (double t : times) steps.push_back(clock.stepsAt(t));
    return steps;
}

int total(const std::vector<int>& steps) {
    int sum = 0;
    for (int s : steps) sum += s;
    return sum;
}

}  // namespace

TEST(StepClock, GameTimeFollowsRealTimeAtAnyFrameRateTheDeviceKeepsUp) {
    for (const double rate : {144.0, 60.0, 30.0, 20.0, 7.5}) {
        SCOPED_TRACE(rate);
        std::vector<double> times;
        for (int frame = 0; frame <= static_cast<int>(rate * 10); ++frame) times.push_back(frame / rate);
        const std::vector<int> steps = stepsFor(times);
        // Ten seconds are 300 steps after the first frame's one, give or take the step in progress.
        EXPECT_NEAR(total(steps) - 1, 300, 1);
        for (int s : steps) EXPECT_LE(s, 4);
    }
}

TEST(StepClock, AStallRunsFourStepsAndDropsTheRest) {
    // One step first, then a frame 2 s late, then the pace goes on from there.
    EXPECT_EQ(stepsFor({0, 2.0, 2.0 + STEP, 2.0 + 2 * STEP}), (std::vector<int>{1, 4, 1, 1}));
}

TEST(StepClock, AClockGoingBackOwesNothing) {
    EXPECT_EQ(stepsFor({5.0, 4.0, 4.0 + STEP * 1.5}), (std::vector<int>{1, 0, 1}));
}
