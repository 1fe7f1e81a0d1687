/*
 * Checks the triangles that DrawNode builds for a thick line by asking whether chosen points fall
 * inside them, so the tests hold for different ways of splitting the shape. One test probes just
 * inside and just outside the outline, and the other follows the triangles through the renderer
 * and a clear. Both reset the Director at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// Twice the signed area of the triangle o, a, b: positive when they turn counter-clockwise, zero
// when they lie on one line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool covers(const std::vector<Vertex>& v, Vec2 p) {
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        // A triangle whose corners coincide gives zero for all three sides below and would seem to
        // cover any point, so flat ones are skipped.
        if (cross(v[i].position, v[i + 1].position, v[i + 2].position) == 0) continue;
        const float d1 = cross(v[i].position, v[i + 1].position, p);
        const float d2 = cross(v[i + 1].position, v[i + 2].position, p);
        const float d3 = cross(v[i + 2].position, v[i].position, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs put p outside. Either winding passes, and a zero, meaning p is on an edge
        // line, does not count against it.
        if (!(negative && positive)) return true;
    }
    return false;
}

struct SegmentCase {
    Vec2 from, to;
    float radius;
};

}  // namespace

TEST(DrawNode, SegmentCoversItsEndsAndItsWidthWithRoundCaps) {
    // A level line, a slanted one of length 50 (30, 40), one running down and left, and a single
    // point that must become a round dot.
    const SegmentCase cases[] = {
        {{20, 0}, {485, 0}, 1},
        {{0, 0}, {30, 40}, 5},
        {{100, 100}, {40, 10}, 12},
        {{10, 10}, {10, 10}, 3},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " r " << c.radius);
        DrawNode* node = DrawNode::create();
        node->drawSegment(c.from, c.to, c.radius, Color4F(0.137255f, 0.694118f, 0.301961f, 1));
        const auto& v = node->getVertices();
        ASSERT_EQ(v.size() % 3, 0u);
        // The float channels times 255 give 35, 177 and 77.
        EXPECT_EQ(v[0].color, Color4B(35, 177, 77, 255));
        const float length = c.from.distance(c.to);
        // A zero-length segment has no direction and would divide by zero. For a dot, any unit
        // vector serves.
        const Vec2 along = length > 0 ? (c.to - c.from) / length : Vec2(1, 0);
        const Vec2 side(-along.y, along.x);
        for (Vec2 end : {c.from, c.to}) EXPECT_TRUE(covers(v, end));
        // The 5% margins leave room for a cap built of straight edges: at radius 12, 11.4 must be
        // covered and 12.6 must not.
        EXPECT_TRUE(covers(v, c.to + along * (0.95f * c.radius)));
        EXPECT_TRUE(covers(v, c.from - along * (0.95f * c.radius)));
        EXPECT_TRUE(covers(v, (c.from + c.to) / 2 + side * (0.95f * c.radius)));
        EXPECT_FALSE(covers(v, c.to + along * (1.05f * c.radius)));
        EXPECT_FALSE(covers(v, c.from - along * (1.05f * c.radius)));
        EXPECT_FALSE(covers(v, (c.from + c.to) / 2 - side * (1.05f * c.radius)));
    }
    Director::reset();
}

TEST(DrawNode, DrawsInWorldSpaceTintedAndNothingAfterClear) {
    DrawNode* node = DrawNode::create();
    node->setPosition(100, 50);
    node->setOpacity(128);
    node->drawSegment({0, 0}, {10, 0}, 1, Color4B(255, 255, 255, 255));
    RecordingRenderer renderer;
    renderer.draw(node);
    ASSERT_EQ(renderer.triangles.size(), node->getVertices().size());
    // The segment's middle (5, 0) moved by the node's (100, 50). The next check fails if the
    // position is ignored.
    EXPECT_TRUE(covers(renderer.triangles, {105, 50}));
    EXPECT_FALSE(covers(renderer.triangles, {5, 0}));
    EXPECT_EQ(renderer.triangles[0].color.a, 128);
    node->clear();
    renderer.draw(node);
    EXPECT_TRUE(renderer.triangles.empty());
    Director::reset();
}
