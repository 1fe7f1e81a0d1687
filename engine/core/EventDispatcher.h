#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Touch.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;

// Delivers the one touch to listeners in scene-graph priority: the node drawn last is
// asked first. A listener is mute while its node is not running or is paused.
class EventDispatcher {
public:
    ~EventDispatcher();
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    // The engine's own listeners survive removeAllEventListeners.
    void addEngineListener(EventListenerTouchOneByOne* listener, Node* node);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(const Node* node);
    // Every listener but the engine's own; safe inside a handler.
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch input, in design points.
    void touchBegan(Vec2 at, Touch::Kind kind = Touch::Kind::Mouse);
    void touchMoved(Vec2 at);
    void touchEnded(Vec2 at);
    void touchCancelled();
    // Where the touch is now, between steps: its claimants' onTouchFollowed see a copy of
    // the touch there; the touch itself is left for touchMoved.
    void touchFollowed(Vec2 at);
    // The mouse wheel: offered to the listeners in the order of a touch until one uses it.
    void mouseScrolled(Vec2 at, float notches);
    // `keeper` goes on with the current touch alone: every other listener that claimed it
    // gets onTouchCancelled now and nothing more of this touch (a drag that became a scroll).
    void takeOverTouch(EventListenerTouchOneByOne* keeper);

private:
    std::vector<EventListenerTouchOneByOne*> listenersInPriorityOrder() const;
    static bool isLive(const EventListenerTouchOneByOne* listener);
    bool isClaimed(const EventListenerTouchOneByOne* listener) const;
    void finishTouch(bool cancelled, Vec2 at);
    void purge();

    std::vector<EventListenerTouchOneByOne*> listeners_;  // retained
    std::vector<EventListenerTouchOneByOne*> claimed_;    // retained while the touch lasts
    Touch touch_;
    bool touching_ = false;
    bool enabled_ = true;
    int dispatchDepth_ = 0;
};

}  // namespace engine
