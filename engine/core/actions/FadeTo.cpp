/*
 * Moves the target's opacity linearly from its value at the start to end_.
 */
#include "engine/core/actions/FadeTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createRef<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    setDuration(duration);
    end_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds to the nearest step: 0 to 255 at t 0.5 gives 127.5, so 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::lerp(float(start_), float(end_), t))));
}

}  // namespace engine
