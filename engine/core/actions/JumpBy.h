#pragma once

#include "engine/core/actions/MoveBy.h"

namespace engine {

// Moves its target by `delta` in `jumps` hops of `height` (negative dips); a jump in
// place is a JumpBy of (0, 0).
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy() = default;
    bool init(float duration, const Vec2& delta, float height, int jumps);

protected:
    explicit JumpBy(bool absolute) : MoveBy(absolute) {}
    Vec2 offsetAt(float t) const override;

private:
    float height_ = 0;
    int jumps_ = 0;
};

}  // namespace engine
