#pragma once

#include "engine/core/actions/JumpBy.h"

namespace engine {

// Jumps its target from where it stands at the start to `position`.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo() : JumpBy(true) {}
};

}  // namespace engine
