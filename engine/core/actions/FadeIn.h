#pragma once

#include "engine/core/actions/FadeTo.h"

namespace engine {

// Fades its target in to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
};

}  // namespace engine
