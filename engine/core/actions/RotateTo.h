#pragma once

#include "engine/core/actions/RotateBy.h"

namespace engine {

// Turns its target from its angle at the start to `degrees` (clockwise positive).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo() : RotateBy(true, Axis::Z) {}
};

}  // namespace engine
