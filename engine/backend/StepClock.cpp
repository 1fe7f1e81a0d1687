#include "engine/backend/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int StepClock::stepsAt(double now) {
    if (!last_) {
        last_ = now;
        // The frames after the first start a quarter step away from the half-step line,
        // where a vsync at twice the step rate would flip between running and skipping.
        owed_ = -interval_ / 4;
        return 1;
    }
    // A clock that went back owes nothing.
    owed_ += std::max(0.0, now - *last_);
    last_ = now;
    // Half a step of tolerance; a hair more for floating point.
    const double due = std::floor(owed_ / interval_ + 0.5 + 1e-6);
    owed_ -= due * interval_;
    return static_cast<int>(std::min(due, static_cast<double>(maxSteps_)));
}

}  // namespace engine
