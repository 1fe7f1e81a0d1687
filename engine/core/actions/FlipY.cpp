/*
 * Each update writes the stored flag whatever the progress, so a repeated run does not flip back.
 */
#include "engine/core/actions/FlipY.h"

#include "engine/core/Node.h"

namespace engine {

FlipY* FlipY::create(bool flipped) { return createRef<FlipY>(flipped); }

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

void FlipY::update(float) { target_->setFlippedY(flipped_); }

}  // namespace engine
