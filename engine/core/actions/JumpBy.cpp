/*
 * Adds a vertical hop offset to the path that MoveBy computes, so start, end and drift handling
 * all stay in MoveBy.
 */
#include "engine/core/actions/JumpBy.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createRef<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    // Zero passes: hop is then 0 throughout and the target moves in a straight line.
    if (jumps < 0) {
        log("JumpBy: %d jumps is not a number of jumps", jumps);
        return false;
    }
    height_ = height;
    jumps_ = jumps;
    return MoveBy::init(duration, delta);
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola peaking at `height` halfway through it.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With 2 jumps, t = 0.25 gives hop 0.5 and the full height; t = 1 gives hop 0, so the end
    // point is not shifted.
    return {0, 4 * height_ * hop * (1 - hop)};
}

}  // namespace engine
