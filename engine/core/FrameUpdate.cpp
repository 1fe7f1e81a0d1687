/*
 * Registers the callback with the director's scheduler under the object's address, which the
 * destructor passes back to take out that same entry.
 */
#include "engine/core/FrameUpdate.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

FrameUpdate::FrameUpdate(std::function<void(float dt)> update) {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, std::move(update), false);
}

FrameUpdate::~FrameUpdate() {
    if (Director* director = Director::peekInstance()) director->getScheduler()->unscheduleUpdate(this);
}

}  // namespace engine
