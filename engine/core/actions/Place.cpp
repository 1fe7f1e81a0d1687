/*
 * Each update overwrites the target's position with the stored one; a MoveBy running on the same
 * node takes the jump as drift.
 */
#include "engine/core/actions/Place.h"

#include "engine/core/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return createRef<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) { target_->setPosition(position_); }

}  // namespace engine
