/*
 * Passes an end angle as RotateBy's value; the absolute flag keeps it from being added to the
 * start.
 */
#include "engine/core/actions/RotateTo.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) { return createRef<RotateTo>(duration, degrees); }

}  // namespace engine
