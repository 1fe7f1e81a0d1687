/*
 * Moves a node along a straight line while keeping displacements that others add. Each update
 * works from the start position and not from the last one, so rounding does not pile up.
 */
#include "engine/core/actions/MoveBy.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createRef<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    setDuration(duration);
    value_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    // Fixed here and not in init, so a restarted relative move begins from wherever the target
    // stands then.
    end_ = absolute_ ? value_ : start_ + value_;
    drift_ = {};
}

Vec2 MoveBy::offsetAt(float) const { return {}; }

void MoveBy::update(float t) {
    // Whatever moved the target since the last write is kept: on a path from 0 to 100, a push of 3
    // gives 53 at t = 0.5.
    drift_ += target_->getPosition() - previous_;
    // std::lerp lands exactly on the end at t = 1.
    const Vec2 path{std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t)};
    target_->setPosition(path + offsetAt(t) + drift_);
    // Must follow the write, or this action's own movement would count as drift in the next
    // update.
    previous_ = target_->getPosition();
}

}  // namespace engine
