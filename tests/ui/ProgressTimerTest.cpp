/*
 * Checks which part of a bar picture a progress timer draws at a given percentage, and that
 * actions move that percentage over time. The drawing tests configure a timer through bar(), draw
 * it and compare the single quad with the expected rectangle and texels. The action test instead
 * puts two timers in a running scene and steps the director by hand, so elapsed time depends on
 * the number of frames and not on the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/nodes/ProgressFromTo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/ProgressTo.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// Seconds passed to each mainLoop() call, so 30 calls make one second.
constexpr float FRAME = 1.0f / 30;

// A 200 x 20 bar picture.
class ProgressTimerTest : public MediaFixture {
protected:
    void SetUp() override {
        // This override replaces the fixture's own SetUp(), which therefore has to be called
        // explicitly.
        MediaFixture::SetUp();
        writePng("time_bar.png", marked(200, 20, {255, 160, 40, 255}));
    }
    // The midpoint is the fixed point the bar grows from, and the rate says how far each axis
    // follows the percentage: 1 follows it fully, 0 keeps that axis at full length.
    ProgressTimer* bar(Vec2 midpoint, Vec2 rate) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create("time_bar.png"));
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(midpoint);
        timer->setBarChangeRate(rate);
        timer->setAnchorPoint({0, 0});
        return timer;
    }

    RecordingRenderer renderer;
};

// The two rectangles count y in opposite directions: the lower half of the picture is drawn at y 0
// but has its source at y 10. An empty drawn rectangle means that no quad is expected.
struct BarCase {
    Vec2 midpoint, rate;
    float percentage;
    bool flipX;
    Rect drawn;   // node points
    Rect source;  // texels, from the top
};

}  // namespace

TEST_F(ProgressTimerTest, BarRevealsThePartItsMidpointAndRateSay) {
    const BarCase cases[] = {
        // Grows from the left: clips from the right.
        {{0, 1}, {1, 0}, 0, false, {}, {}},
        {{0, 1}, {1, 0}, 25, false, {0, 0, 50, 20}, {0, 0, 50, 20}},
        {{0, 1}, {1, 0}, 100, false, {0, 0, 200, 20}, {0, 0, 200, 20}},
        {{0, 1}, {1, 0}, 150, false, {0, 0, 200, 20}, {0, 0, 200, 20}},
        // A mirrored picture: the bar still grows from the left, over the mirrored texels.
        {{0, 1}, {1, 0}, 25, true, {0, 0, 50, 20}, {150, 0, 50, 20}},
        // From the bottom up.
        {{0, 0}, {0, 1}, 50, false, {0, 0, 200, 10}, {0, 10, 200, 10}},
        // From the middle out, both ways.
        {{0.5f, 0.5f}, {1, 1}, 50, false, {50, 5, 100, 10}, {50, 5, 100, 10}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << "% midpoint " << c.midpoint.x << "," << c.midpoint.y);
        ProgressTimer* timer = bar(c.midpoint, c.rate);
        // Flipping moves the source and not the drawn part: at 25% the left 50 points show the
        // texels from 200 - 50 = 150.
        timer->getSprite()->setFlippedX(c.flipX);
        timer->setPercentage(c.percentage);
        const auto& quads = renderer.draw(timer);
        if (c.drawn.size.width == 0) {
            EXPECT_TRUE(quads.empty());
            // There is no quad to look at, so the indexed checks below must be skipped.
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(Rect(quads[0].transform.apply({0, 0}), quads[0].size), c.drawn);
        EXPECT_EQ(quads[0].source, c.source);
        EXPECT_EQ(quads[0].flipX, c.flipX);
        EXPECT_EQ(quads[0].texture, timer->getSprite()->getTexture());
    }
}

TEST_F(ProgressTimerTest, BarTintsWithItsSpriteAndClampsItsPercentage) {
    ProgressTimer* timer = bar({0, 1}, {1, 0});
    EXPECT_EQ(timer->getContentSize(), Size(200, 20));
    timer->setPercentage(60);
    timer->setOpacity(128);
    timer->getSprite()->setColor({255, 0, 0});
    ASSERT_EQ(renderer.draw(timer).size(), 1u);
    // The colour comes from the inner sprite and the alpha from the timer, so both have to reach
    // the one quad.
    EXPECT_EQ(renderer.quads[0].color, Color4B(255, 0, 0, 128));
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressActionsReachTheirPercentage) {
    Scene* scene = Scene::create();
    ProgressTimer* up = bar({0, 0}, {0, 1});
    ProgressTimer* down = bar({0, 1}, {1, 0});
    scene->addChild(up);
    scene->addChild(down);
    // The actions advance only through the director's loop, so the timers must belong to the
    // running scene before it is stepped.
    Director::getInstance()->runWithScene(scene);
    // ProgressFromTo carries its own start value, so this 80 is replaced by 100. ProgressTo starts
    // from whatever the timer holds.
    down->setPercentage(80);
    up->runAction(ProgressTo::create(0.3f, 100));
    down->runAction(ProgressFromTo::create(0.5f, 100, 0));
    // Six frames are 0.2 s: about 67% for the rising bar and 60% for the falling one. The bounds
    // below are wide enough for a frame more or less.
    for (int i = 0; i < 6; ++i) Director::getInstance()->mainLoop(FRAME);
    EXPECT_GT(up->getPercentage(), 10);
    EXPECT_LT(up->getPercentage(), 90);
    EXPECT_LT(down->getPercentage(), 100);
    EXPECT_GT(down->getPercentage(), 20);
    // This brings the total to 0.7 s, past both durations, so the end values must be met exactly.
    for (int i = 0; i < 15; ++i) Director::getInstance()->mainLoop(FRAME);
    EXPECT_EQ(up->getPercentage(), 100);
    EXPECT_EQ(down->getPercentage(), 0);
    EXPECT_EQ(up->getNumberOfRunningActions(), 0u);
}
