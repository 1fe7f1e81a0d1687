#pragma once

#include "engine/core/Action.h"

namespace engine {

// Waits; a step of a sequence that does nothing for `duration` seconds.
class DelayTime : public Action {
public:
    static DelayTime* create(float duration);
    bool init(float duration);
};

}  // namespace engine
