/*
 * Passes an end position where JumpBy takes a delta; the absolute flag set by the constructor
 * makes the difference.
 */
#include "engine/core/actions/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createRef<JumpTo>(duration, position, height, jumps);
}

}  // namespace engine
