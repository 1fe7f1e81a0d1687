/*
 * Turns a node about one of two axes by blending between angles fixed at the start. Unlike MoveBy
 * it keeps no drift, so each update overwrites what others did to that angle.
 */
#include "engine/core/actions/RotateBy.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) { return createRef<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    setDuration(duration);
    value_ = degrees;
    return true;
}

float RotateBy::angleOf(const Node& node) const {
    return axis_ == Axis::Z ? node.getRotation() : node.getRotationY();
}

void RotateBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = angleOf(*target);
    // Angles are not wrapped to a shortest way: an absolute turn from 350 to 10 runs back through
    // 340 degrees.
    end_ = absolute_ ? value_ : start_ + value_;
}

void RotateBy::update(float t) {
    const float angle = std::lerp(start_, end_, t);
    // Must pick the same axis as angleOf, or the turn would start from the other axis's angle.
    if (axis_ == Axis::Z) {
        target_->setRotation(angle);
    } else {
        target_->setRotationY(angle);
    }
}

}  // namespace engine
