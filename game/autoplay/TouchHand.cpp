/*
 * Turns taps and drags into a queue of single touch events, which step() hands to the engine one
 * per call, so gestures queued together play in order.
 */
#include "game/autoplay/TouchHand.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"

using namespace engine;

Vec2 TouchHand::centreOf(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void TouchHand::tap(Vec2 at) {
    steps_.push_back({Step::Down, at});
    steps_.push_back({Step::Up, at});
}

void TouchHand::drag(Vec2 from, Vec2 to, float seconds) {
    steps_.push_back({Step::Down, from});
    // Rounded to the nearest frame: 0.5 s gives 15 moves, the last at `to`. Under half a frame
    // there are no moves, so the division by `frames` is not reached.
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 1; i <= frames; ++i) {
        steps_.push_back({Step::Move, from + (to - from) * (static_cast<float>(i) / frames)});
    }
    steps_.push_back({Step::Up, to});
}

bool TouchHand::step() {
    if (steps_.empty()) return false;
    const Step next = steps_.front();
    steps_.pop_front();
    EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    switch (next.kind) {
        case Step::Down:
            touches->touchBegan(next.at, Touch::Kind::Mouse);
            break;
        case Step::Move:
            touches->touchMoved(next.at);
            break;
        case Step::Up:
            touches->touchEnded(next.at);
            break;
    }
    return true;
}
