/*
 * Builds a FadeTo whose end opacity is fixed at 255.
 */
#include "engine/core/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return createRef<FadeIn>(duration); }

}  // namespace engine
