/*
 * Each update writes the stored flag outright instead of toggling it, so further updates change
 * nothing.
 */
#include "engine/core/actions/FlipX.h"

#include "engine/core/Node.h"

namespace engine {

FlipX* FlipX::create(bool flipped) { return createRef<FlipX>(flipped); }

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

void FlipX::update(float) { target_->setFlippedX(flipped_); }

}  // namespace engine
