/*
 * Each update writes true to the target's visibility, whatever the progress.
 */
#include "engine/core/actions/Show.h"

#include "engine/core/Node.h"

namespace engine {

Show* Show::create() { return createRef<Show>(); }

void Show::update(float) { target_->setVisible(true); }

}  // namespace engine
