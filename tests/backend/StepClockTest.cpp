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

TEST(StepClock, VsyncAtOneOrTwoFramesAStepKeepsItsRhythmThroughJitter) {
    // Frames that come up to 4 ms early or late still run one step per step of real time,
    // at the same place in the rhythm: a late frame does not skip a step and an early one
    // does not run two.
    struct Case {
        double rate;
        std::vector<int> rhythm;  // steps of consecutive frames, repeating
    };
    const double jitter[] = {0.004, -0.004, 0.002, -0.003, 0.0, 0.0035};
    for (const Case& c : {Case{30, {1}}, Case{60, {1, 0}}}) {
        SCOPED_TRACE(c.rate);
        std::vector<double> times;
        for (int frame = 0; frame <= 600; ++frame) times.push_back(frame / c.rate + jitter[frame % 6]);
        const std::vector<int> steps = stepsFor(times);
        for (size_t frame = 1; frame < steps.size(); ++frame) {
            ASSERT_EQ(steps[frame], c.rhythm[frame % c.rhythm.size()]) << "frame " << frame;
        }
    }
}
