/*
 * Checks when the steps of composed actions fall due, measured in frames of the virtual clock.
 * Steps rarely end on a frame boundary, so the time left over in a frame has to pass to the next
 * step or round, or long chains drift. Callbacks made by mark() and note() record when and in what
 * order steps were reached, and the tests compare that with the frames stepped.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FlipX.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/Place.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using engine::testing::CoreFixture;

namespace {

class ActionTiming : public CoreFixture {
protected:
    // Runs frames until `done` turns true; the number of frames it took.
    static int framesUntil(const bool& done, int limit = 300) {
        // `done` is a reference, so the loop sees the change a callback makes during frames(). A
        // chain that never ends stops at the limit: 300 frames count as 10 s, which fails the
        // caller's upper bound.
        int count = 0;
        while (!done && count < limit) {
            frames(1);
            ++count;
        }
        return count;
    }
    CallFunc* mark(bool& flag) {
        return CallFunc::create([&flag] { flag = true; });
    }
    CallFunc* note(const std::string& text) {
        // The text is copied into the callback, while the notes go to the fixture, which outlives
        // the actions of its test.
        return CallFunc::create([this, text] { notes_.push_back(text); });
    }
    std::vector<std::string> notes_;
};

struct ChainCase {
    const char* name;
    // The chain has to run `end` last and move the node 20 units to the right in all, as the test
    // checks both for each case.
    std::function<Action*(CallFunc* end)> make;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

// Every chain lasts 2.0 s, in steps that end inside frames at 30 frames a second.
const ChainCase chainCases[] = {
    {"MovesAndDelay",
     [](CallFunc* end) {
         return Sequence::create(MoveBy::create(0.7f, {7, 0}), MoveBy::create(0.3f, {3, 0}),
                                 DelayTime::create(0.3f), MoveBy::create(0.7f, {10, 0}), end);
     }},
    {"EightQuarters",
     [](CallFunc* end) {
         std::vector<Action*> steps;
         for (int i = 0; i < 8; ++i) steps.push_back(MoveBy::create(0.25f, {2.5f, 0}));
         steps.push_back(end);
         return Sequence::create(steps);
     }},
    {"SpawnsInSequence",
     [](CallFunc* end) {
         return Sequence::create(Spawn::create(MoveBy::create(0.3f, {3, 0}), MoveBy::create(0.7f, {4, 0})),
                                 Spawn::create(DelayTime::create(1.3f), MoveBy::create(0.1f, {3, 0}),
                                               MoveBy::create(1.3f, {10, 0})),
                                 end);
     }},
    {"RepeatOfASequence",
     [](CallFunc* end) {
         return Sequence::create(
             Repeat::create(Sequence::create(MoveBy::create(0.15f, {1, 0}), MoveBy::create(0.35f, {4, 0})),
                            4),
             end);
     }},
    {"NestedRepeats",
     [](CallFunc* end) {
         return Sequence::create(Repeat::create(Repeat::create(MoveBy::create(0.05f, {0.5f, 0}), 5), 8), end);
     }},
};

class ChainTest : public ActionTiming, public ::testing::WithParamInterface<ChainCase> {};

}  // namespace

TEST_P(ChainTest, EndsWithinOneFrameOfTwoSeconds) {
    Node* node = addNode();
    bool ended = false;
    node->runAction(GetParam().make(mark(ended)));
    // Two seconds are 60 frames, and one more is allowed for rounding. If steps dropped their
    // left-over time, each 0.25 s move of EightQuarters would take 8 frames instead of 7.5, and
    // the chain 64 frames or 2.13 s.
    const float seconds = framesUntil(ended) * FRAME;
    EXPECT_GE(seconds, 2.0f - 1e-4f);
    EXPECT_LE(seconds, 2.0f + FRAME);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Actions, ChainTest, ::testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTiming, RepeatForeverCarriesTheLeftOverIntoTheNextRound) {
    Node* node = addNode();
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }))));
    // 60 frames are 2 s, or 8 rounds of 0.25 s, and 600 more add 80. Rounds stretched to 8 whole
    // frames would give only 7 and 82.
    frames(60);
    EXPECT_EQ(rounds, 8);
    frames(600);
    EXPECT_EQ(rounds, 88);
}

TEST_F(ActionTiming, ZeroDurationStepsCompleteAtTheirFirstStepInOrder) {
    Node* node = addNode();
    node->runAction(Sequence::create({note("a"), Place::create({5, 6}), note("b"), FlipX::create(true),
                                      note("c"), DelayTime::create(0.05f), note("d"), note("e")}));
    // The first frame is 0.033 s, so the 0.05 s delay holds back "d" and "e"; the second brings
    // the time to 0.067 s.
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(node->isFlippedX());
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ALongFrameRunsEveryStepThatFellDueInOrder) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.2f), note("a"), MoveBy::create(0.3f, {10, 0}),
                                     note("b"), DelayTime::create(2), note("late")));
    // One frame of 1 s passes "a" at 0.2 s and "b" at 0.5 s, and ends inside the delay that runs
    // to 2.5 s.
    frames(1, 1.0f);
    EXPECT_EQ(notes_, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTiming, RepeatOfAnInstantRunsAllItsRoundsAtOnce) {
    Node* node = addNode();
    node->runAction(Sequence::create(Repeat::create(note("x"), 3), note("then")));
    frames(1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"x", "x", "x", "then"}));
}

TEST_F(ActionTiming, RepeatForeverOfAnInstantRunsOnceAFrame) {
    Node* node = addNode();
    int calls = 0;
    // An instant uses up no time, so running rounds until the frame's time is spent would never
    // end; one round a frame is the rule.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

// The wobble pattern: the last callback restarts the action unless one still runs under
// its tag, so the finishing action must already count as done.
TEST_F(ActionTiming, AnActionIsDoneWhileItsLastCallbackRuns) {
    constexpr int TAG = 1000;
    Node* node = addNode();
    int rounds = 0;
    std::function<void()> start = [&] {
        // The lookup may still find the round whose callback is running. If that one did not count
        // as done, the function would return here and the pattern would stop after one round.
        Action* running = node->getActionByTag(TAG);
        if (running && !running->isDone()) return;
        ++rounds;
        Action* round = Sequence::create(MoveBy::create(0.5f, {1, 0}), CallFunc::create([&] { start(); }));
        round->setTag(TAG);
        node->runAction(round);
    };
    start();
    // Rounds of 15 frames end near frames 15 and 30, so the third is under way at frame 40.
    frames(40);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}
