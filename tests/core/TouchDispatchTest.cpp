/*
 * Checks the order in which touch listeners are asked and which of them hear the rest of a touch.
 * The fixture builds a small scene and gives each node a listener that writes to one shared log;
 * tap() sends a began, a move and an end and returns that log. Tests swap a listener's handlers,
 * or put a function into onBegan_ to change the scene or the dispatcher in the middle of a touch.
 * Such changes must be in place before tap(), which clears the log first.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using engine::testing::CoreFixture;
using engine::testing::TrackedNode;
using Log = std::vector<std::string>;

namespace {

// The scene, in drawing order: C (z -1), A, B1 (z -1 under B), B, B2 (z 1 over B). Every
// node covers the whole screen and claims every touch, logging what it is told.
class TouchDispatch : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        for (const char* name : {"A", "B", "C"}) nodes_[name] = Node::create();
        nodes_["B1"] = Node::create();
        nodes_["B2"] = Node::create();
        scene_->addChild(nodes_["A"]);
        scene_->addChild(nodes_["B"]);
        scene_->addChild(nodes_["C"], -1);
        nodes_["B"]->addChild(nodes_["B1"], -1);
        nodes_["B"]->addChild(nodes_["B2"], 1);
        // The map yields A, B, B1, B2, C, so listeners are added in an order unlike the expected
        // B2, B, B1, A, C: the order asked comes from the scene, not from registration.
        for (const auto& [name, node] : nodes_) listeners_[name] = listen(node, name);
    }

    EventListenerTouchOneByOne* listen(Node* node, const std::string& name) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            log_.push_back(name + " began");
            // The hook is looked up by name at the touch, so a test may set it after listen(). It
            // runs after the log entry, which therefore stands even if the hook removes the
            // listener.
            if (auto it = onBegan_.find(name); it != onBegan_.end()) it->second();
            return true;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + " ended"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    static EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    Log tap() {
        log_.clear();
        dispatcher()->touchBegan({100, 100});
        dispatcher()->touchMoved({110, 100});
        dispatcher()->touchEnded({120, 100});
        return log_;
    }
    Log began() const {
        Log out;
        for (const std::string& line : log_) {
            // The suffix is six characters long, so "B2 began" gives "B2".
            if (line.ends_with(" began")) out.push_back(line.substr(0, line.size() - 6));
        }
        return out;
    }

    std::map<std::string, Node*> nodes_;
    std::map<std::string, EventListenerTouchOneByOne*> listeners_;
    std::map<std::string, std::function<void()>> onBegan_;
    Log log_;
};

}  // namespace

TEST_F(TouchDispatch, TheTopmostNodeIsAskedFirst) {
    tap();
    EXPECT_EQ(began(), (Log{"B2", "B", "B1", "A", "C"}));
}

TEST_F(TouchDispatch, ASwallowingClaimStopsTheBeganAndKeepsTheTouch) {
    listeners_["B"]->setSwallowTouches(true);
    // B2 claims without swallowing, so B is still asked; B swallows, so B1, A and C are not.
    EXPECT_EQ(tap(), (Log{"B2 began", "B began", "B2 moved", "B moved", "B2 ended", "B ended"}));
}

TEST_F(TouchDispatch, OnlyClaimersGetTheMovesAndTheEnd) {
    // The new handler replaces the logging one, so B2 leaves no line even though it is asked.
    listeners_["B2"]->onTouchBegan = [](Touch*, Event*) { return false; };
    listeners_["B"]->setSwallowTouches(true);
    EXPECT_EQ(tap(), (Log{"B began", "B moved", "B ended"}));
}

TEST_F(TouchDispatch, APausedNodesListenerIsMuteButItsChildrensAreNot) {
    nodes_["B"]->pause();
    tap();
    EXPECT_EQ(began(), (Log{"B2", "B1", "A", "C"}));
    nodes_["B"]->resume();
    tap();
    EXPECT_EQ(began(), (Log{"B2", "B", "B1", "A", "C"}));
}

TEST_F(TouchDispatch, AListenerRemovedInsideAHandlerIsNotCalledAgain) {
    onBegan_["B2"] = [this] {
        dispatcher()->removeEventListener(listeners_["B"]);
        dispatcher()->removeEventListener(listeners_["B2"]);
    };
    // B is removed before its turn and is not asked; B2 has already claimed the touch but gets no
    // move or end.
    EXPECT_EQ(tap(), (Log{"B2 began", "B1 began", "A began", "C began", "B1 moved", "A moved", "C moved",
                          "B1 ended", "A ended", "C ended"}));
}

TEST_F(TouchDispatch, RemovingAllListenersInsideAHandlerSparesTheEnginesOwn) {
    auto* engineListener = EventListenerTouchOneByOne::create();
    // The comma operator logs the line and then yields false, so the engine's listener shows up
    // without claiming the touch.
    engineListener->onTouchBegan = [this](Touch*, Event*) { return log_.push_back("engine began"), false; };
    dispatcher()->addEngineListener(engineListener, nodes_["C"]);
    onBegan_["B"] = [] { dispatcher()->removeAllEventListeners(); };
    EXPECT_EQ(tap(), (Log{"B2 began", "B began", "engine began"}));
    EXPECT_EQ(tap(), (Log{"engine began"}));
}

TEST_F(TouchDispatch, ANodeRemovingItselfInsideItsHandlerIsFreedAfterwards) {
    bool gone = false;
    Node* self = TrackedNode::create(&gone);
    scene_->addChild(self, 5);
    listen(self, "self");
    onBegan_["self"] = [self] { self->removeFromParent(); };
    tap();
    EXPECT_EQ(began(), (Log{"self", "B2", "B", "B1", "A", "C"}));
    // The node left the scene while its own handler was running; the test looks for its release
    // after the next frame.
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(tap().front(), "B2 began");
}

TEST_F(TouchDispatch, ANodeOutsideTheRunningSceneHearsNothing) {
    Node* loose = Node::create();
    listen(loose, "loose");
    nodes_["A"]->removeFromParentAndCleanup(false);  // listeners kept, but not running
    tap();
    EXPECT_EQ(began(), (Log{"B2", "B", "B1", "C"}));
}

TEST_F(TouchDispatch, AFollowReachesTheClaimersThatAskAndLeavesTheTouchForItsMove) {
    listeners_["B2"]->onTouchBegan = [](Touch*, Event*) { return false; };
    std::vector<Touch> followed, moved;
    for (const char* name : {"B2", "B", "A"}) {
        // B1 and C claim the touch too but get no such handler, so two entries are the full count.
        // Touches are copied because the test reads them after the call.
        listeners_[name]->onTouchFollowed = [&followed](Touch* t, Event*) { followed.push_back(*t); };
    }
    listeners_["B"]->onTouchMoved = [&moved](Touch* t, Event*) { moved.push_back(*t); };
    dispatcher()->touchFollowed({150, 100});  // no touch yet
    EXPECT_TRUE(followed.empty());

    dispatcher()->touchBegan({100, 100});
    dispatcher()->touchFollowed({150, 100});
    dispatcher()->touchMoved({160, 100});
    dispatcher()->touchEnded({160, 100});
    dispatcher()->touchFollowed({170, 100});  // the touch is over
    ASSERT_EQ(followed.size(), 2u);           // B and A claimed it; B2 did not
    for (const Touch& t : followed) {
        EXPECT_EQ(t.getLocation(), Vec2(150, 100));
        EXPECT_EQ(t.getPreviousLocation(), Vec2(100, 100));
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].getPreviousLocation(), Vec2(100, 100));  // the follow moved a copy
    EXPECT_EQ(moved[0].getLocation(), Vec2(160, 100));
}
