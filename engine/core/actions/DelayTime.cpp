/*
 * Sets the duration on the base Action and overrides no other step.
 */
#include "engine/core/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createRef<DelayTime>(duration); }

bool DelayTime::init(float duration) {
    setDuration(duration);
    return true;
}

}  // namespace engine
