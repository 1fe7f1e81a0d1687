/*
 * Routes a single touch, and the mouse wheel, to listeners bound to nodes of the running scene.
 * touchBegan asks the live listeners from the topmost down and collects those that claim the
 * touch; moves, follows and the end or cancel then go to these claimants without another search.
 * Handlers may remove listeners or take the touch over while it is being delivered, so removal
 * sets a flag and purge() drops the flagged ones once no dispatch is under way.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createRef<EventListenerTouchOneByOne>();
}

EventDispatcher::~EventDispatcher() {
    // A claim holds a reference of its own beside the one from registration, so a claiming
    // listener is released twice.
    for (auto* listener : claimed_) listener->release();
    for (auto* listener : listeners_) listener->release();
}

// A listener belongs to one node at a time; while bound, adding it again does nothing. The node is
// pointed to but not retained, so its listeners have to be removed before it is destroyed.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    listener->retain();
    listeners_.push_back(listener);
}

void EventDispatcher::addEngineListener(EventListenerTouchOneByOne* listener, Node* node) {
    addEventListenerWithSceneGraphPriority(listener, node);
    listener->engineOwned_ = true;
}

// During a dispatch the purge does nothing yet, and the flag alone keeps the listener from being
// called.
void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (!listener) return;
    listener->removed_ = true;
    purge();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    for (auto* listener : listeners_) {
        if (listener->node_ == node) listener->removed_ = true;
    }
    purge();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* listener : listeners_) {
        if (!listener->engineOwned_) listener->removed_ = true;
    }
    purge();
}

bool EventDispatcher::isLive(const EventListenerTouchOneByOne* listener) {
    // The removed flag comes first because a purged listener has no node left to ask.
    return !listener->removed_ && listener->enabled_ && listener->node_->isRunning() &&
           !listener->node_->isPaused();
}

// Groups the live listeners by node, then walks the scene once, so listeners on nodes outside the
// running scene are left out. The reversal also means that, of two listeners on one node with the
// same ahead setting, the one added later is asked first.
std::vector<EventListenerTouchOneByOne*> EventDispatcher::listenersInPriorityOrder() const {
    std::vector<EventListenerTouchOneByOne*> ordered;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return ordered;
    std::unordered_map<const Node*, std::vector<EventListenerTouchOneByOne*>> byNode;
    for (auto* listener : listeners_) {
        if (isLive(listener)) byNode[listener->node_].push_back(listener);
    }
    if (byNode.empty()) return ordered;
    // Walk in drawing order; the reverse of that is the order of asking.
    auto addListenersOf = [&](const Node* node, bool aheadOfChildren) {
        auto it = byNode.find(node);
        if (it == byNode.end()) return;
        for (auto* listener : it->second) {
            if (listener->aheadOfChildren_ == aheadOfChildren) ordered.push_back(listener);
        }
    };
    // Takes children as sorted by z-order: the first loop stops at the first one not below zero. A
    // node with children A at -1 and B at 0 is walked A, node, B, then the node's
    // ahead-of-children listeners; reversed, those are asked first, then B, the node and A.
    auto visit = [&](auto&& self, const Node* node) -> void {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) self(self, children[i]);
        addListenersOf(node, false);
        for (; i < children.size(); ++i) self(self, children[i]);
        addListenersOf(node, true);
    };
    visit(visit, scene);
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void EventDispatcher::touchBegan(Vec2 at, Touch::Kind kind) {
    // A touch still open is cancelled before touch_ is overwritten, so its claimants see their own
    // touch end.
    if (touching_) finishTouch(true, at);
    touching_ = true;
    touch_.begin(at, kind);
    // The touch is recorded even while disabled, but nobody claims it, so enabling the dispatcher
    // halfway through does not hand it to anyone.
    if (!enabled_) return;
    ++dispatchDepth_;
    Event event;
    for (auto* listener : listenersInPriorityOrder()) {
        // Skip listeners removed or muted by an earlier handler of this same touch.
        if (!isLive(listener) || !listener->onTouchBegan) continue;
        if (listener->onTouchBegan(&touch_, &event)) {
            listener->retain();
            claimed_.push_back(listener);
            // Without swallowing, the touch goes on to the listeners below, so several can claim
            // it at once.
            if (listener->swallow_) break;
        }
    }
    --dispatchDepth_;
    purge();
}

void EventDispatcher::mouseScrolled(Vec2 at, float notches) {
    if (!enabled_) return;
    ++dispatchDepth_;
    for (auto* listener : listenersInPriorityOrder()) {
        if (!isLive(listener) || !listener->onMouseScroll) continue;
        if (listener->onMouseScroll(at, notches)) break;
    }
    --dispatchDepth_;
    purge();
}

void EventDispatcher::touchMoved(Vec2 at) {
    // The enabled flag is not consulted here: a touch claimed before disabling still gets its
    // moves and its end.
    if (!touching_) return;
    touch_.moveTo(at);
    ++dispatchDepth_;
    Event event;
    // Iterates over a copy, because a handler can shrink claimed_ through takeOverTouch or by
    // ending the touch.
    const auto claimed = claimed_;
    for (auto* listener : claimed) {
        // A handler may have taken the touch over from the rest.
        if (!listener->removed_ && listener->onTouchMoved && isClaimed(listener)) {
            listener->onTouchMoved(&touch_, &event);
        }
    }
    --dispatchDepth_;
    purge();
}

void EventDispatcher::touchFollowed(Vec2 at) {
    if (!touching_) return;
    Touch newest = touch_;
    newest.moveTo(at);
    ++dispatchDepth_;
    Event event;
    const auto claimed = claimed_;
    for (auto* listener : claimed) {
        if (!listener->removed_ && listener->onTouchFollowed && isClaimed(listener))
            listener->onTouchFollowed(&newest, &event);
    }
    --dispatchDepth_;
    purge();
}

void EventDispatcher::touchEnded(Vec2 at) {
    if (!touching_) return;
    touch_.moveTo(at);
    finishTouch(false, at);
}

void EventDispatcher::touchCancelled() {
    if (touching_) finishTouch(true, touch_.getLocation());
}

bool EventDispatcher::isClaimed(const EventListenerTouchOneByOne* listener) const {
    return std::find(claimed_.begin(), claimed_.end(), listener) != claimed_.end();
}

void EventDispatcher::takeOverTouch(EventListenerTouchOneByOne* keeper) {
    if (!isClaimed(keeper)) return;
    std::vector<EventListenerTouchOneByOne*> others;
    // The others leave claimed_ before any cancel handler runs, so an outer loop over the
    // claimants skips them from now on. Their claim references move along to `others`.
    std::erase_if(claimed_, [&](EventListenerTouchOneByOne* listener) {
        if (listener == keeper) return false;
        others.push_back(listener);
        return true;
    });
    ++dispatchDepth_;
    Event event;
    for (auto* listener : others) {
        if (!listener->removed_ && listener->onTouchCancelled) listener->onTouchCancelled(&touch_, &event);
    }
    --dispatchDepth_;
    // Deferred: the dispatch loop that called the keeper may still hold these listeners.
    for (auto* listener : others) listener->autorelease();
    purge();
}

void EventDispatcher::finishTouch(bool cancelled, Vec2) {
    // The touch is closed and the claimants moved out before any handler runs, so a handler that
    // calls touchCancelled finds nothing open, and one that begins a new touch fills a fresh list.
    touching_ = false;
    std::vector<EventListenerTouchOneByOne*> claimed;
    claimed.swap(claimed_);
    ++dispatchDepth_;
    Event event;
    for (auto* listener : claimed) {
        const auto& handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (!listener->removed_ && handler) handler(&touch_, &event);
    }
    --dispatchDepth_;
    // Released only after the loop: the claim keeps each listener, and the handler being run
    // inside it, alive through the calls.
    for (auto* listener : claimed) listener->release();
    purge();
}

void EventDispatcher::purge() {
    // Only the outermost dispatch sweeps. When a touchBegan handler calls takeOverTouch, the depth
    // goes 1, 2, 1 and the inner purge returns here; touchBegan's own purge at 0 does the work, so
    // no list is cut under a running loop.
    if (dispatchDepth_ > 0) return;
    std::erase_if(listeners_, [](EventListenerTouchOneByOne* listener) {
        if (!listener->removed_) return false;
        listener->node_ = nullptr;
        listener->release();
        return true;
    });
}

}  // namespace engine
