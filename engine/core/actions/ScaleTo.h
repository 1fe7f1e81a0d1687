#pragma once

#include "engine/core/actions/ScaleBy.h"

namespace engine {

// Scales its target from its scale at the start to the given scale.
class ScaleTo : public ScaleBy {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo() : ScaleBy(true) {}
};

}  // namespace engine
