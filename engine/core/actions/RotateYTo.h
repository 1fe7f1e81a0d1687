#pragma once

#include "engine/core/actions/RotateBy.h"

namespace engine {

// Turns its target about the vertical axis to `degrees`, drawn as a horizontal squeeze.
class RotateYTo : public RotateBy {
public:
    static RotateYTo* create(float duration, float degrees);
    RotateYTo() : RotateBy(true, Axis::Y) {}
};

}  // namespace engine
