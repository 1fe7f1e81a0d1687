/*
 * Each update writes false to the target's visibility, whatever the progress.
 */
#include "engine/core/actions/Hide.h"

#include "engine/core/Node.h"

namespace engine {

Hide* Hide::create() { return createRef<Hide>(); }

void Hide::update(float) { target_->setVisible(false); }

}  // namespace engine
