/*
 * Sets a progress timer's percentage by linear interpolation as the action runs: from 20 to 80, t
 * = 0.5 gives 50.
 */
#include "engine/nodes/ProgressFromTo.h"

#include <cmath>

#include "engine/nodes/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createRef<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    setDuration(duration);
    from_ = fromPercentage;
    to_ = toPercentage;
    return true;
}

void ProgressFromTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The cast gives null for any other kind of node, and update tests for that before it sets
    // anything.
    timer_ = dynamic_cast<ProgressTimer*>(target);
}

void ProgressFromTo::update(float t) {
    if (timer_) timer_->setPercentage(std::lerp(from_, to_, t));
}

}  // namespace engine
