/*
 * Passes an end position as MoveBy's value, which the absolute flag keeps from being added to the
 * start.
 */
#include "engine/core/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createRef<MoveTo>(duration, position); }

}  // namespace engine
