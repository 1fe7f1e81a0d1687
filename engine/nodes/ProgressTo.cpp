/*
 * Starts from the timer's percentage at that moment, replacing the 0 that init passes as a
 * placeholder.
 */
#include "engine/nodes/ProgressTo.h"

#include "engine/nodes/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) { return createRef<ProgressTo>(duration, percentage); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Must follow the base call, which sets timer_.
    if (timer_) from_ = timer_->getPercentage();
}

}  // namespace engine
