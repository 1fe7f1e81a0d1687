#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class Touch;
class Event;

// Event stands in for the engine's event object; touch handlers get it for symmetry.
class Event {};

// A listener of the one touch, bound to a node's place in the scene graph.
class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    // Returns whether the listener claims the touch (it then gets its moves and end).
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // The newest place of a claimed touch between two steps, for drawing only: the touch
    // itself moves at the next step (onTouchMoved), so nothing the rules see changes here.
    std::function<void(Touch*, Event*)> onTouchFollowed;
    // A mouse-wheel turn at a point, in notches (positive: away from the player); returns
    // whether the listener used it, which keeps it from the listeners below.
    std::function<bool(Vec2 at, float notches)> onMouseScroll;

    // A swallowing listener that claims a touch keeps it from the listeners below.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Asked before the node's children, as if the node were drawn above them: a container
    // (a scroll view) sees a touch before the buttons inside it.
    void setAheadOfChildren(bool ahead) { aheadOfChildren_ = ahead; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
    bool removed_ = false;
    bool engineOwned_ = false;
    bool aheadOfChildren_ = false;
};

}  // namespace engine
