#pragma once

#include "engine/core/actions/MoveBy.h"

namespace engine {

// Moves its target from where it stands at the start to `position`.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo() : MoveBy(true) {}
};

}  // namespace engine
