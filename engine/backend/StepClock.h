#pragma once

#include <optional>

namespace engine {

// Turns real time into fixed steps for a loop that the platform paces (a browser's
// frames): each call tells how many steps of `interval` the time since the last call is
// worth, at most `maxSteps`. A step is due once half of it has passed, so frames that
// come at twice the step rate run one step every other frame even when they come a little
// early or late. Time beyond `maxSteps` is dropped, so a device too slow to keep up plays
// on from where it is instead of racing through what it missed.
class StepClock {
public:
    StepClock(double interval, int maxSteps) : interval_(interval), maxSteps_(maxSteps) {}

    // `now` in seconds, from any fixed start. The first call runs one step.
    int stepsAt(double now);

private:
    double interval_;
    int maxSteps_;
    std::optional<double> last_;
    double owed_ = 0;  // real time not yet run as steps; below zero when a step ran early
};

}  // namespace engine
