#pragma once

#include <deque>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// The autoplay players' finger: taps and drags queued as touches, one touch event a frame,
// handed to the engine as a person's finger would be.
class TouchHand {
public:
    static constexpr float FRAME = 1.0f / 30;

    // Where a finger lands on `node`: its centre in world points.
    static engine::Vec2 centreOf(const engine::Node& node);

    void tap(engine::Vec2 at);
    // Down at `from`, moves over `seconds`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    // Sends the next queued touch event; false when nothing was queued.
    bool step();

private:
    struct Step {
        enum Kind { Down, Move, Up } kind;
        engine::Vec2 at;
    };
    std::deque<Step> steps_;
};
