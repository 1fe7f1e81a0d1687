/*
 * Uses RotateBy with the Y axis, so the degrees are added to the starting angle.
 */
#include "engine/core/actions/RotateYBy.h"

namespace engine {

RotateYBy* RotateYBy::create(float duration, float degrees) {
    return createRef<RotateYBy>(duration, degrees);
}

}  // namespace engine
