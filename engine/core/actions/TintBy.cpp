/*
 * Passes signed deltas to TintTo's shared code, where they are added to the starting colour.
 */
#include "engine/core/actions/TintBy.h"

namespace engine {

TintBy* TintBy::create(float duration, int deltaR, int deltaG, int deltaB) {
    return createRef<TintBy>(duration, deltaR, deltaG, deltaB);
}

}  // namespace engine
