#pragma once

#include "engine/core/actions/FadeTo.h"

namespace engine {

// Fades its target out to full transparency.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
};

}  // namespace engine
