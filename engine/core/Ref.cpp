/*
 * Counts references and defers releases: autorelease queues an object without changing its count,
 * and clear later drops one reference per queued entry.
 */
#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    // Releasing may autorelease more objects; those wait for the next drain.
    std::vector<Ref*> draining;
    // The swap leaves objects_ empty, so an add during the loop cannot invalidate the iteration.
    draining.swap(objects_);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
