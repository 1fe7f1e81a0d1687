/*
 * Takes the content size from the director once, when init runs.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() { return createRef<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
