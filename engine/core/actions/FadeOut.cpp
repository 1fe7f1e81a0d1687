/*
 * Builds a FadeTo whose end opacity is fixed at 0.
 */
#include "engine/core/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return createRef<FadeOut>(duration); }

}  // namespace engine
