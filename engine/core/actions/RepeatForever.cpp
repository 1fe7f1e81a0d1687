/*
 * Passes only the action; the Forever constructor lifts the round limit and makes the duration
 * infinite.
 */
#include "engine/core/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(Action* action) { return createRef<RepeatForever>(action); }

}  // namespace engine
