/*
 * Checks the values that tweens and instant actions write to a node: halfway through, at the end,
 * and when two of them work on the same property. The tables pair a function that makes an action
 * with one that reads the node, and one test body runs through each table. Tweens are measured
 * from a start state set after the action was made, because they take their start values from the
 * node when they start.
 */
#include <functional>
#include <ostream>
#include <vector>

#include "engine/core/actions/FadeIn.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/FlipX.h"
#include "engine/core/actions/FlipY.h"
#include "engine/core/actions/Hide.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/JumpTo.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Place.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/RotateTo.h"
#include "engine/core/actions/RotateYBy.h"
#include "engine/core/actions/RotateYTo.h"
#include "engine/core/actions/ScaleBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Show.h"
#include "engine/core/actions/Spawn.h"
#include "engine/core/actions/TintBy.h"
#include "engine/core/actions/TintTo.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using engine::testing::CoreFixture;

class TweenActions : public CoreFixture {};

namespace {

using Reading = std::vector<float>;

struct TweenCase {
    const char* name;
    // A function and not a ready action, so that the action is made inside the running test and
    // belongs to that case alone.
    std::function<Action*()> make;
    std::function<Reading(const Node&)> read;
    Reading half;  // after 0.5 s of a 1 s action
    Reading end;
};

void PrintTo(const TweenCase& c, std::ostream* os) { *os << c.name; }

Reading position(const Node& n) { return {n.getPositionX(), n.getPositionY()}; }
Reading rotation(const Node& n) { return {n.getRotation()}; }
Reading rotationY(const Node& n) { return {n.getRotationY()}; }
Reading scale(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
Reading opacity(const Node& n) { return {float(n.getOpacity())}; }
Reading color(const Node& n) { return {float(n.getColor().r), float(n.getColor().g), float(n.getColor().b)}; }

// Every node starts away from the defaults, so a "By" that behaves like a "To" shows.
void giveStartState(Node& n) {
    n.setPosition(10, 20);
    n.setRotation(30);
    n.setRotationY(10);
    n.setScale(2);
    n.setOpacity(100);
    n.setColor({100, 150, 200});
}

// The numbers follow from the start state. JumpBy goes from (10, 20) by 20 to the right with a hop
// of 40, so halfway it is at (20, 60); JumpTo with two hops is on the ground between them, at (5,
// 10). FadeIn starts from the present opacity, not from 0: halfway between 100 and 255 is 177.5,
// read as 178. TintBy limits its target, not its steps: green 150 - 200 becomes 0, so halfway it
// is 75, where an unlimited target would give 50.
const TweenCase tweenCases[] = {
    {"MoveBy",
     [] {
         return MoveBy::create(1, {30, -10});
     },
     position,
     {25, 15},
     {40, 10}},
    {"MoveTo",
     [] {
         return MoveTo::create(1, {50, 60});
     },
     position,
     {30, 40},
     {50, 60}},
    {"JumpByPeaksHalfway",
     [] {
         return JumpBy::create(1, {20, 0}, 40, 1);
     },
     position,
     {20, 60},
     {30, 20}},
    {"JumpToLandsBetweenHops",
     [] {
         return JumpTo::create(1, {0, 0}, 10, 2);
     },
     position,
     {5, 10},
     {0, 0}},
    {"JumpInPlaceDips",
     [] {
         return JumpBy::create(1, {0, 0}, -5, 1);
     },
     position,
     {10, 15},
     {10, 20}},
    {"RotateBy", [] { return RotateBy::create(1, 90); }, rotation, {75}, {120}},
    {"RotateTo", [] { return RotateTo::create(1, -30); }, rotation, {0}, {-30}},
    {"RotateYBy", [] { return RotateYBy::create(1, 90); }, rotationY, {55}, {100}},
    {"RotateYTo", [] { return RotateYTo::create(1, -90); }, rotationY, {-40}, {-90}},
    {"ScaleTo", [] { return ScaleTo::create(1, 1, 3); }, scale, {1.5f, 2.5f}, {1, 3}},
    {"ScaleBy", [] { return ScaleBy::create(1, 2); }, scale, {3, 3}, {4, 4}},
    {"FadeIn", [] { return FadeIn::create(1); }, opacity, {178}, {255}},
    {"FadeOut", [] { return FadeOut::create(1); }, opacity, {50}, {0}},
    {"FadeTo", [] { return FadeTo::create(1, 200); }, opacity, {150}, {200}},
    {"TintTo",
     [] {
         return TintTo::create(1, {0, 0, 0});
     },
     color,
     {50, 75, 100},
     {0, 0, 0}},
    {"TintByStaysInRange",
     [] { return TintBy::create(1, 100, -200, 10); },
     color,
     {150, 75, 205},
     {200, 0, 210}},
};

class TweenTest : public CoreFixture, public ::testing::WithParamInterface<TweenCase> {};

void expectNear(const Reading& actual, const Reading& expected, float tolerance) {
    // A fatal check leaves this function at once, so the loop can't read past the end of a shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
}

}  // namespace

TEST_P(TweenTest, GoesFromTheStartValueAndLandsExactly) {
    const TweenCase& c = GetParam();
    Node* node = addNode();
    Action* action = c.make();
    giveStartState(*node);  // after create: the start is read when the action starts
    node->runAction(action);
    frames(15);
    // Opacity and colour are whole numbers, so a tolerance of 0.6 accepts only the listed value
    // for them; for the others it allows for rounding in the clock.
    expectNear(c.read(*node), c.half, 0.6f);
    // Asked while the action is still running; once it has ended the test no longer uses the
    // pointer.
    EXPECT_FALSE(action->isDone());
    frames(15);
    // Compared without tolerance: the last step has to set the end value itself and not a sum of
    // small steps.
    EXPECT_EQ(c.read(*node), c.end);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, TweenTest, ::testing::ValuesIn(tweenCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct InstantCase {
    const char* name;
    std::function<Action*()> make;
    // Must be false for a fresh node, since the test checks that runAction alone changes nothing
    // and that the first frame does the work. The flips also check that the other axis stays as it
    // was.
    std::function<bool(const Node&)> applied;
};

void PrintTo(const InstantCase& c, std::ostream* os) { *os << c.name; }

const InstantCase instantCases[] = {
    {"FlipX", [] { return FlipX::create(true); },
     [](const Node& n) { return n.isFlippedX() && !n.isFlippedY(); }},
    {"FlipY", [] { return FlipY::create(true); },
     [](const Node& n) { return n.isFlippedY() && !n.isFlippedX(); }},
    {"Hide", [] { return Hide::create(); }, [](const Node& n) { return !n.isVisible(); }},
    {"Place",
     [] {
         return Place::create({7, 8});
     },
     [](const Node& n) { return n.getPosition() == Vec2(7, 8); }},
};

class InstantTest : public CoreFixture, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantTest, CompletesAtItsFirstStep) {
    Node* node = addNode();
    node->runAction(GetParam().make());
    EXPECT_FALSE(GetParam().applied(*node));
    frames(1);
    EXPECT_TRUE(GetParam().applied(*node));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, InstantTest, ::testing::ValuesIn(instantCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenActions, ShowUndoesHide) {
    Node* node = addNode();
    // A new node is visible, so Show would look applied before it ran; hiding the node first is
    // why it has a test apart from the table.
    node->setVisible(false);
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
}

// A move and a jump in place running together: the jump's hops ride on the move.
TEST_F(TweenActions, MovesOfOneNodeStack) {
    Node* node = addNode();
    node->runAction(Spawn::create(MoveTo::create(1, {100, 0}), JumpBy::create(1, {0, 0}, 10, 1)));
    // Halfway the move gives x = 50 and leaves y at 0, so the 10 in y comes from the jump alone.
    // If either action wrote its own absolute position, it would wipe out the other's share.
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 50, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 10, 0.5f);
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3f);
}

TEST_F(TweenActions, SpawnLastsAsLongAsItsLongestAction) {
    Node* node = addNode();
    Action* spawn = node->runAction(Spawn::create({MoveBy::create(0.5f, {10, 0}), FadeOut::create(1)}));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    // 20 frames are 0.67 s: the 0.5 s move is over and stays at 10, while the 1 s fade keeps the
    // spawn going for 10 frames more.
    frames(20);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_FALSE(spawn->isDone());
    frames(10);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
