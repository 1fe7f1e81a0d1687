/*
 * Keeps an action's clock: every step adds to the elapsed time, and the resulting progress goes to
 * update().
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    leftover_ = 0;
    done_ = false;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float dt) {
    elapsed_ += dt;
    // Finishing comes before update() so that progress() is exactly 1 on the last step, even when
    // elapsed_ falls just short of the duration.
    if (elapsed_ >= duration_ - TIME_EPSILON) finish(std::max(0.0f, elapsed_ - duration_));
    update(progress());
}

float Action::progress() const {
    if (done_ || duration_ <= 0) return 1;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void Action::finish(float leftover) {
    done_ = true;
    leftover_ = leftover;
}

}  // namespace engine
