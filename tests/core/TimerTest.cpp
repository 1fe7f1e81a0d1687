/*
 * Checks the timers of nodes and the scheduler behind them: how often and when they fire, what a
 * long frame does, and how they end by count, unscheduling, key or removal. A test schedules a
 * callback, steps game time with frames(), then compares the calls with the time passed. Calls are
 * either counted in a local or noted in calls_ as game times. The last two tests look at
 * ownership: callbacks go with the scheduler that holds them, and a FrameUpdate stops when it is
 * destroyed.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameUpdate.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using engine::testing::CoreFixture;

namespace {

class Timers : public CoreFixture {
protected:
    // Schedules a timer on `node` that notes the game time of every call.
    void record(Node* node, float interval, int times, float delay, const std::string& key = "t") {
        // Here times counts every call, the first included: 6 gives six entries in calls_, not
        // seven.
        node->schedule([this](float) { calls_.push_back(director()->getTotalTime()); }, interval, times,
                       delay, key);
    }
    std::vector<double> calls_;
};

struct LongFrameCase {
    const char* name;
    float interval;
    int times;
    float frame;
    size_t calls;
};

void PrintTo(const LongFrameCase& c, std::ostream* os) { *os << c.name; }

// The test sets the delay equal to the interval, so calls fall due at 0.1, 0.2 and so on: a 0.55 s
// frame holds 5 of them, a 1 s frame would hold 10 but the count ends it at 3, and a 1 s interval
// does not fit into 0.55 s at all.
const LongFrameCase longFrameCases[] = {
    {"ForEver", 0.1f, Node::REPEAT_FOREVER, 0.55f, 5},
    {"CountedStopsAtItsCount", 0.1f, 3, 1.0f, 3},
    {"SlowerThanTheFrame", 1.0f, Node::REPEAT_FOREVER, 0.55f, 0},
};

class LongFrameTest : public Timers, public ::testing::WithParamInterface<LongFrameCase> {};

}  // namespace

TEST_F(Timers, ARepeatingTimerRunsExactlyItsCountAtItsInterval) {
    Node* node = addNode();
    record(node, 1, 6, 1);  // every 1 s, first after 1 s, 6 times in all
    frames(300);
    ASSERT_EQ(calls_.size(), 6u);
    // A timer fires during a frame, so a call may be off its due time by up to one frame.
    for (size_t i = 0; i < calls_.size(); ++i) EXPECT_NEAR(calls_[i], i + 1.0, FRAME) << "call " << i;
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_P(LongFrameTest, ATimerDueSeveralTimesInOneFrameFiresThatManyTimes) {
    const LongFrameCase& c = GetParam();
    record(addNode(), c.interval, c.times, c.interval);
    frames(1, c.frame);
    EXPECT_EQ(calls_.size(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(Timers, LongFrameTest, ::testing::ValuesIn(longFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timers, AOnceTimerFiresOnceAfterItsDelay) {
    Node* node = addNode();
    node->scheduleOnce([this](float) { calls_.push_back(director()->getTotalTime()); }, 0.5f, "once");
    frames(60);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_NEAR(calls_[0], 0.5, FRAME);
}

TEST_F(Timers, ATimerUnscheduledInsideItsCallbackStops) {
    Node* node = addNode();
    int calls = 0;
    node->schedule(
        [&](float) {
            if (++calls == 2) node->unschedule("k");
        },
        0.1f, "k");
    // Ten calls fall due in this one frame, yet unscheduling in the second drops the other eight.
    frames(1, 1.0f);
    frames(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(Timers, TheSameKeyReplacesTheTimer) {
    Node* node = addNode();
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0.1f, "k");
    node->schedule([&](float) { ++second; }, 0.1f, "k");
    frames(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 10);
}

TEST_F(Timers, APausedNodesTimersWaitAndANodeNotRunningHoldsThem) {
    Node* paused = addNode();
    record(paused, 0.5f, Node::REPEAT_FOREVER, 0.5f);
    paused->pause();
    Node* loose = Node::create();
    // No parent holds this node during the 60 frames, so the test keeps a reference of its own
    // until the scene has it.
    loose->retain();
    record(loose, 0.5f, Node::REPEAT_FOREVER, 0.5f, "loose");
    frames(60);
    EXPECT_TRUE(calls_.empty());
    paused->resume();
    scene_->addChild(loose);
    loose->release();
    // Half a second gives one call from each timer; the two seconds spent waiting are not made up
    // for.
    frames(15);
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(Timers, ANodeRemovedInsideItsTimerIsFreedAndItsTimerEnds) {
    bool gone = false;
    Node* node = engine::testing::TrackedNode::create(&gone);
    scene_->addChild(node);
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            node->removeFromParent();
        },
        0.1f, "k");
    // The first of the ten due calls removes the node, and the other nine must not run.
    frames(1, 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gone);
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTeardown, PendingTimersAndUpdatesAreReleasedWithTheScheduler) {
    auto held = std::make_shared<int>(0);
    {
        Scheduler scheduler;
        scheduler.schedule(held.get(), "later", [held](float) {}, 1, 3, 10, false);
        scheduler.scheduleUpdate(held.get(), [held](float) {}, false);
        // One reference is held here and one by each stored callback; after the block this one
        // alone remains.
        EXPECT_EQ(held.use_count(), 3);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Timers, AFrameUpdateRunsEveryFrameUntilItsHolderLetsGo) {
    int calls = 0;
    auto update = std::make_unique<FrameUpdate>([&calls](float) { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 3);
    update.reset();
    frames(3);
    EXPECT_EQ(calls, 3);
    // One that outlives the director goes without touching it.
    update = std::make_unique<FrameUpdate>([&calls](float) { ++calls; });
    Director::reset();
    update.reset();
    EXPECT_EQ(calls, 3);
}
