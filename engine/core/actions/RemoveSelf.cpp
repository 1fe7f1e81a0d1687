/*
 * Each update passes the stored flag on to the target's removal, and nothing here uses target_
 * after that call.
 */
#include "engine/core/actions/RemoveSelf.h"

#include "engine/core/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createRef<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float) { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace engine
