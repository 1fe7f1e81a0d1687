#include "engine/backend/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int StepClock::stepsAt(double now) {
    if (!last_) {
        last_ = now;
        return 1;
    }
    // A clock that went back owes nothing.
    owed_ += std::max(0.0, now - *last_);
    last_ = now;
    // A frame that is one step long in real time may read a hair shorter in floating point.
    const double due = std::floor(owed_ / interval_ + 1e-6);
    owed_ -= due * interval_;
    return static_cast<int>(std::min(due, static_cast<double>(maxSteps_)));
}

}  // namespace engine
