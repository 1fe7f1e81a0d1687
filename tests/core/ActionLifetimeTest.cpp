/*
 * Checks what becomes of a running action when it is stopped, when its node is paused, removed or
 * not yet in the scene, and when a callback replaces the scene. A test gives actions to nodes,
 * steps the virtual clock with frames() and compares positions, flags or callback counts with the
 * time that passed. The callbacks write to locals of the test by reference, so those locals must
 * outlive the frames that are stepped.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using engine::testing::CoreFixture;
using engine::testing::TrackedNode;

namespace {

class ActionLifetime : public CoreFixture {};

// What a callback does to the action that runs it.
struct StopCase {
    const char* name;
    std::function<void(Node* node, Action* running)> stop;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// The tag 5 has to match the one the test sets, and the name "RemovesItsNode" is what the test
// compares to pick its last check, so change either in both places.
const StopCase stopCases[] = {
    {"StopsItsAction", [](Node* node, Action* running) { node->stopAction(running); }},
    {"StopsAllActionsOfItsNode", [](Node* node, Action*) { node->stopAllActions(); }},
    {"StopsItsActionByTag", [](Node* node, Action*) { node->stopActionByTag(5); }},
    {"RemovesItsNode", [](Node* node, Action*) { node->removeFromParent(); }},
};

// Ways to wrap the stopping callback and the one after it.
struct WrapCase {
    const char* name;
    std::function<Action*(Action* stopper, Action* after)> wrap;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// The second callback has to be one that would run if the stop failed. In Spawn its 0.01 s delay
// is shorter than the test's 0.1 s frame, so it would fall due in the stopper's own frame; in
// Repeat two more rounds would follow, and in RepeatForever a new one about once a frame.
const WrapCase wrapCases[] = {
    {"Sequence", [](Action* s, Action* a) { return Sequence::create(s, a); }},
    {"Spawn",
     [](Action* s, Action* a) { return Spawn::create(s, Sequence::create(DelayTime::create(0.01f), a)); }},
    {"Repeat", [](Action* s, Action* a) { return Repeat::create(Sequence::create(s, a), 3); }},
    {"RepeatForever",
     [](Action* s, Action* a) {
         return RepeatForever::create(Sequence::create(DelayTime::create(0.1f), s, a));
     }},
};

class StopInsideCallbackTest : public CoreFixture,
                               public ::testing::WithParamInterface<std::tuple<StopCase, WrapCase>> {};

}  // namespace

TEST_P(StopInsideCallbackTest, AStoppedActionNeverCallsBackAgain) {
    const auto& [how, wrap] = GetParam();
    bool nodeGone = false;
    Node* node = TrackedNode::create(&nodeGone);
    scene_->addChild(node);
    // Declared before the callbacks because the stopper captures it by reference and reads it only
    // when it runs, after the assignment below.
    Action* action = nullptr;
    int stops = 0, afters = 0;
    action = wrap.wrap(CallFunc::create([&] {
                           ++stops;
                           how.stop(node, action);
                       }),
                       CallFunc::create([&] { ++afters; }));
    action->setTag(5);
    node->runAction(action);
    frames(60, 0.1f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(afters, 0);
    // The test holds no reference of its own, so the removal destroys the node and its pointer may
    // not be used again; the flag answers instead.
    if (std::string(how.name) == "RemovesItsNode") {
        EXPECT_TRUE(nodeGone);
    } else {
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, StopInsideCallbackTest,
                         ::testing::Combine(::testing::ValuesIn(stopCases), ::testing::ValuesIn(wrapCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(ActionLifetime, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    bool gone = false;
    Node* node = TrackedNode::create(&gone);
    scene_->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.1f, {1, 0}), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; })));
    // Two frames make 0.067 s, short of the 0.1 s move. Two more make 0.133 s, so RemoveSelf is
    // reached there and the callback behind it must not run.
    frames(2);
    EXPECT_FALSE(gone);
    frames(2);
    EXPECT_TRUE(gone);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionLifetime, ARepeatForeverStopsByItsTag) {
    Node* node = addNode();
    int ticks = 0;
    Action* blink =
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })));
    blink->setTag(10003);
    node->runAction(blink);
    node->runAction(MoveBy::create(10, {10, 0}));
    frames(30);
    EXPECT_EQ(node->getActionByTag(10003), blink);
    EXPECT_EQ(ticks, 10);
    node->stopActionByTag(10003);
    EXPECT_EQ(node->getActionByTag(10003), nullptr);
    frames(30);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the other action runs on
}

TEST_F(ActionLifetime, ANodeNotYetRunningHoldsItsActionsUntilItEnters) {
    Node* node = Node::create();
    // The node has no parent during the next 30 frames, so the test keeps it alive itself and lets
    // go once the scene has it.
    node->retain();
    node->runAction(MoveBy::create(1, {30, 0}));
    frames(30);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    node->release();
    // The move begins on entry: 15 frames give 15 of the 30 units, although a whole second went by
    // before.
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 15, 0.5f);
    frames(15);
    EXPECT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionLifetime, PauseHoldsOneNodeNotItsChildren) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->runAction(MoveBy::create(1, {30, 0}));
    child->runAction(MoveBy::create(1, {30, 0}));
    frames(10);
    // Both stand at 10 here. Ten paused frames leave the parent at 10 while the child reaches 20;
    // after the resume the parent needs all of the 20 frames to arrive at 30.
    parent->pause();
    frames(10);
    EXPECT_NEAR(parent->getPositionX(), 10, 0.5f);
    EXPECT_NEAR(child->getPositionX(), 20, 0.5f);
    parent->resume();
    frames(20);
    EXPECT_EQ(parent->getPositionX(), 30);
    EXPECT_EQ(child->getPositionX(), 30);
}

TEST_F(ActionLifetime, RemovingANodeWithCleanupStopsItsActions) {
    Node* node = addNode();
    int calls = 0;
    node->retain();
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
    node->removeFromParent();
    // The same node comes back for twice the 0.5 s delay, so an action that the removal had merely
    // paused would call back now.
    scene_->addChild(node);
    node->release();
    frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionLifetime, ReplacingTheSceneInsideACallbackReleasesTheOldTree) {
    bool gone = false;
    Node* node = TrackedNode::create(&gone);
    scene_->addChild(node);
    RefPtr<Scene> next = Scene::create();
    // The lambda's own RefPtr copy holds the next scene. The MoveBy behind it is still to come, so
    // the old tree goes while the sequence is unfinished.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([next] {
                                         Director::getInstance()->replaceScene(next.get());
                                     }),
                                     MoveBy::create(1, {5, 0})));
    frames(10);
    EXPECT_TRUE(gone);
    EXPECT_EQ(director()->getRunningScene(), next.get());
}

// Targets step in the order they got their first action; one that ran out and gets a new
// action joins at the back, however many others came and went meanwhile.
TEST_F(ActionLifetime, TargetsStepInTheOrderTheyGotTheirFirstAction) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i) nodes.push_back(addNode());
    std::string order;
    const auto tick = [&](int i) {
        return Sequence::create(DelayTime::create(0.1f),
                                CallFunc::create([&order, i] { order += char('0' + i); }));
    };
    for (int i = 0; i < 8; ++i) nodes[i]->runAction(tick(i));
    nodes[3]->runAction(MoveBy::create(10, {1, 0}));  // keeps node 3 in place
    frames(3);
    EXPECT_EQ(order, "01234567");
    order.clear();
    // The first ticks have run out, so 5, 1 and 0 join at the back in this order. Node 3 still has
    // its long move and keeps its place ahead of them, which gives 3510 and not 5130.
    for (int i : {5, 1, 3, 0}) nodes[i]->runAction(tick(i));
    frames(3);
    EXPECT_EQ(order, "3510");
    for (Node* node : nodes) node->stopAllActions();
    EXPECT_EQ(nodes[3]->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifetime, BadActionsAreLoggedAndLeftOut) {
    LogCapture log;
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create({nullptr, CallFunc::create([&] { ++calls; }), nullptr}));
    EXPECT_EQ(log.count("Sequence: a null action was left out"), 2);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(JumpBy::create(1, {0, 0}, 10, -1), nullptr);
    EXPECT_TRUE(log.contains("JumpBy: -1 jumps is not a number of jumps"));
    // With nothing to repeat, runAction must answer null and add no action to the node.
    EXPECT_EQ(node->runAction(RepeatForever::create(nullptr)), nullptr);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
