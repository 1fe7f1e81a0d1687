/*
 * Uses RotateBy with the Y axis and the absolute flag, so the degrees are the end angle.
 */
#include "engine/core/actions/RotateYTo.h"

namespace engine {

RotateYTo* RotateYTo::create(float duration, float degrees) {
    return createRef<RotateYTo>(duration, degrees);
}

}  // namespace engine
