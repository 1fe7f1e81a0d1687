/*
 * Checks how the director swaps scenes: at once, through a fade, from inside a touch handler and
 * over a fade still under way, and how a stopped animation holds the scene still. A test asks for
 * the swap, steps time with frames(), then reads the running scene, oldGone_ and touches_. The
 * swap happens during a later frame, so a check made before frames() still sees the old scene. The
 * frame counts rely on 30 frames making up one second.
 */
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/TransitionFade.h"
#include "engine/core/actions/MoveBy.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;
using engine::testing::CoreFixture;
using engine::testing::TrackedNode;

namespace {

// The running scene holds a node that tells when it goes; the next scene has a node
// with a claiming touch listener that counts its touches.
class SceneSwitch : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        scene_->addChild(TrackedNode::create(&oldGone_));
        next_ = Scene::create();
        Node* button = Node::create();
        next_->addChild(button);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) { return ++touches_, true; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    }
    void tap() {
        director()->getEventDispatcher()->touchBegan({10, 10});
        director()->getEventDispatcher()->touchEnded({10, 10});
    }

    bool oldGone_ = false;
    // A counted reference keeps the next scene alive until a test hands it over, and lets the test
    // look at it afterwards.
    RefPtr<Scene> next_;
    int touches_ = 0;
};

}  // namespace

TEST_F(SceneSwitch, ReplacingAtOnceReleasesTheOldSceneAndItsTree) {
    Scene* old = scene_;
    director()->replaceScene(next_.get());
    EXPECT_EQ(director()->getRunningScene(), old);  // switched during the next frame
    frames(1);
    EXPECT_EQ(director()->getRunningScene(), next_.get());
    EXPECT_TRUE(next_->isRunning());
    EXPECT_TRUE(oldGone_);
    tap();
    EXPECT_EQ(touches_, 1);
}

TEST_F(SceneSwitch, AFadeTurnsTouchesOffUntilItEndsAndReleasesTheOldScene) {
    director()->replaceScene(TransitionFade::create(1.0f, next_.get()));
    frames(1);
    tap();
    // This brings the count to 15 of about 30 frames: the new scene already runs, yet the tap that
    // follows still counts nothing.
    frames(14);
    EXPECT_TRUE(next_->isRunning());
    tap();
    EXPECT_EQ(touches_, 0);
    frames(2);
    EXPECT_TRUE(oldGone_);  // covered at half time
    frames(15);
    EXPECT_EQ(director()->getRunningScene(), next_.get());
    tap();
    EXPECT_EQ(touches_, 1);
}

TEST_F(SceneSwitch, AFadeCoversTheOldSceneThenUncoversTheNewOne) {
    RecordingRenderer recorder;
    director()->setRenderer(&recorder);
    director()->replaceScene(TransitionFade::create(1.0f, next_.get(), Color3B::BLACK));
    std::vector<int> alphas;
    for (int i = 0; i < 31; ++i) {
        recorder.quads.clear();
        frames(1);
        // The cover is taken to be the last quad drawn, above the scenes; a frame without quads
        // counts as alpha 0.
        alphas.push_back(recorder.quads.empty() ? 0 : recorder.quads.back().color.a);
    }
    // The recorder is a local, so the director must let go of it before the test ends.
    director()->setRenderer(nullptr);
    EXPECT_LT(alphas[2], alphas[10]);
    EXPECT_GE(alphas[15], 240);
    EXPECT_LT(alphas[25], alphas[18]);
    EXPECT_EQ(alphas[30], 0);
}

TEST_F(SceneSwitch, ANodeReplacingTheSceneFromItsTouchHandlerStaysValid) {
    bool gone = false;
    Node* node = TrackedNode::create(&gone);
    scene_->addChild(node);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, node](Touch*, Event*) {
        // The node leaves the tree while its own handler runs; gone is looked at a frame later,
        // once the touch is over.
        node->removeFromParent();
        director()->replaceScene(next_.get());
        return true;
    };
    listener->onTouchEnded = [node](Touch*, Event*) { node->setPosition(1, 1); };  // not called: removed
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    tap();
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(director()->getRunningScene(), next_.get());
}

TEST_F(SceneSwitch, StoppedAnimationFreezesActionsAndTimersUntilStarted) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {30, 0}));
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    // Half a second: the move has done 15 of its 30 units and the 0.1 s timer has ticked 5 times.
    // The 30 frames after the stop add nothing, and 15 more after the start bring the two to 30
    // and 10.
    frames(15);
    director()->stopAnimation();
    EXPECT_FALSE(director()->isAnimating());
    const unsigned frameCount = director()->getTotalFrames();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 15, 0.5f);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(director()->getTotalFrames(), frameCount);
    director()->startAnimation();
    frames(15);
    EXPECT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(ticks, 10);
}

TEST_F(SceneSwitch, ReplacingAFadeMidwayGivesTheTouchesBack) {
    director()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    // About a third of the one-second fade, so it still has touches turned off when the next
    // replacement cuts it short.
    frames(10);
    director()->replaceScene(next_.get());
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), next_.get());
    EXPECT_TRUE(oldGone_);
    tap();
    EXPECT_EQ(touches_, 1);
}
