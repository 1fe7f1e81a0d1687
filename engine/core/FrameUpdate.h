#pragma once

#include <functional>

namespace engine {

// A per-frame callback for an object that is no node, lasting as long as the object holds
// it: scheduled when made, unscheduled when destroyed (unless the director went first).
// Declare it last, so it stops before the owner's other members go.
class FrameUpdate {
public:
    explicit FrameUpdate(std::function<void(float dt)> update);
    ~FrameUpdate();
    FrameUpdate(const FrameUpdate&) = delete;
    FrameUpdate& operator=(const FrameUpdate&) = delete;
};

}  // namespace engine
