#pragma once

#include "engine/core/actions/RotateBy.h"

namespace engine {

// Turns its target about the vertical axis by `degrees`, drawn as a horizontal squeeze.
class RotateYBy : public RotateBy {
public:
    static RotateYBy* create(float duration, float degrees);
    RotateYBy() : RotateBy(false, Axis::Y) {}
};

}  // namespace engine
