/*
 * Checks the geometry of nodes and rectangles without a scene or a clock: bounding boxes, edge
 * rules, and conversion between node and world space. Expected values are worked out by hand from
 * the transform, with y pointing up and positive rotation turning clockwise. Tests that create
 * nodes end with Director::reset().
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// The anchor is a fraction of the content size, and scale and turns work about it. Centred on a
// 100 x 50 node it moves the box to 200 - 50 = 150 and 300 - 25 = 275. At 45 degrees both sides
// become (100 + 50) * 0.7071 = 106.066. A rotationY of 60 degrees narrows the width by its cosine,
// 0.5, to 50, so the box starts at 200 - 25 = 175.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY;
    float rotation, rotationY;
    Rect box;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

// A 100 x 50 node whose anchor sits at (200, 300) in its parent.
const BoxCase boxCases[] = {
    {"Plain", {0, 0}, 1, 1, 0, 0, {200, 300, 100, 50}},
    {"Centred", {0.5f, 0.5f}, 1, 1, 0, 0, {150, 275, 100, 50}},
    {"CentredScaled", {0.5f, 0.5f}, 2, 2, 0, 0, {100, 250, 200, 100}},
    {"MirroredDown", {0, 0}, 2, -1, 0, 0, {200, 250, 200, 50}},
    {"TurnedClockwiseAboutItsCorner", {0, 0}, 1, 1, 90, 0, {200, 200, 50, 100}},
    {"TurnedAboutItsCentre", {0.5f, 0.5f}, 1, 1, -90, 0, {175, 250, 50, 100}},
    {"TurnedHalfway", {0.5f, 0.5f}, 1, 1, 45, 0, {200 - 53.033f, 300 - 53.033f, 106.066f, 106.066f}},
    {"SqueezedAboutTheVerticalAxis", {0.5f, 0.5f}, 1, 1, 0, 60, {175, 275, 50, 50}},
};

class BoundingBoxTest : public ::testing::TestWithParam<BoxCase> {};

struct RectCase {
    const char* name;
    Rect a, b;
    bool intersect;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

// Sharing just an edge or a corner counts as intersecting; a gap of 0.01 does not.
const RectCase rectCases[] = {
    {"Overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
    {"TouchingSides", {0, 0, 10, 10}, {10, 0, 10, 10}, true},
    {"TouchingCorners", {0, 0, 10, 10}, {10, 10, 5, 5}, true},
    {"Inside", {0, 0, 10, 10}, {2, 2, 1, 1}, true},
    {"ApartByAHair", {0, 0, 10, 10}, {10.01f, 0, 10, 10}, false},
    {"Above", {0, 0, 10, 10}, {0, 11, 10, 10}, false},
};

class RectTest : public ::testing::TestWithParam<RectCase> {};

}  // namespace

TEST_P(BoundingBoxTest, IsTheContentThroughTheLocalTransform) {
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(200, 300);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setRotationY(c.rotationY);
    expectRectNear(node->getBoundingBox(), c.box);
    Director::reset();
}

INSTANTIATE_TEST_SUITE_P(Nodes, BoundingBoxTest, ::testing::ValuesIn(boxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RectTest, TouchingRectanglesIntersect) {
    const RectCase& c = GetParam();
    EXPECT_EQ(c.a.intersectsRect(c.b), c.intersect);
    // Asked both ways round, as the answer may not depend on which rectangle is the caller.
    EXPECT_EQ(c.b.intersectsRect(c.a), c.intersect);
}

INSTANTIATE_TEST_SUITE_P(Geometry, RectTest, ::testing::ValuesIn(rectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Geometry, EdgesAndCornersAreInsideARectangle) {
    const Rect r(10, 20, 30, 40);
    for (Vec2 p : {Vec2(10, 20), Vec2(40, 60), Vec2(10, 40), Vec2(25, 60), Vec2(25, 40)}) {
        EXPECT_TRUE(r.containsPoint(p)) << p.x << "," << p.y;
    }
    // The rectangle spans 10 to 40 and 20 to 60. The first two points miss one side by 0.01, the
    // last lies outside on both axes.
    for (Vec2 p : {Vec2(9.99f, 30), Vec2(25, 60.01f), Vec2(41, 61)}) {
        EXPECT_FALSE(r.containsPoint(p)) << p.x << "," << p.y;
    }
}

// World and node space go through every ancestor: moved and scaled, turned, offset.
TEST(NodeSpace, ConversionsGoThroughEveryAncestor) {
    Node* grandparent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grandparent->setPosition(100, 100);
    grandparent->setScale(2);
    parent->setPosition(10, 0);
    parent->setRotation(90);
    child->setPosition(5, 5);
    grandparent->addChild(parent);
    parent->addChild(child);

    // The child's origin is (5, 5) in its parent. A clockwise quarter turn makes that (5, -5), the
    // parent's offset (15, -5), the scale of 2 (30, -10), and the grandparent's position (130,
    // 90). Another order of these steps gives another point.
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 130, 1e-3f);
    EXPECT_NEAR(world.y, 90, 1e-3f);
    // There and back must return the same point, also for points off the origin, where a wrong
    // turn or scale would show.
    for (Vec2 p : {Vec2(0, 0), Vec2(12.5f, -3), Vec2(-40, 77)}) {
        const Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // One level less on the way back leaves the child's own position in its parent.
    const Vec2 inParent = parent->convertToNodeSpace(world);
    EXPECT_NEAR(inParent.x, 5, 1e-3f);
    EXPECT_NEAR(inParent.y, 5, 1e-3f);
    Director::reset();
}
