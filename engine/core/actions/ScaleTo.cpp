/*
 * Passes end scales as ScaleBy's values, with the absolute flag set; the single-value form uses
 * that scale for both axes.
 */
#include "engine/core/actions/ScaleTo.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createRef<ScaleTo>(duration, scaleX, scaleY);
}

}  // namespace engine
