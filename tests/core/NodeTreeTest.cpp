/*
 * Checks how a node orders, finds, draws and removes its children. Children are kept sorted by z,
 * equal ones in order of arrival, and lookups and drawing follow that same list. The tests step no
 * frames; they change the tree and compare the whole list or the first match.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Node.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// A parent and children made loose (not in a running scene); the tree alone is tested.
class NodeTree : public ::testing::Test {
protected:
    void SetUp() override { parent_ = Node::create(); }
    void TearDown() override { Director::reset(); }

    Node* add(int z, int tag = Node::INVALID_TAG, const std::string& name = "") {
        Node* child = Node::create();
        child->setName(name);
        parent_->addChild(child, z, tag);
        return child;
    }
    std::vector<Node*> order() const { return parent_->getChildren(); }

    Node* parent_ = nullptr;
};

}  // namespace

TEST_F(NodeTree, ChildrenSortByZWithTiesInOrderOfArrival) {
    Node* a = add(1);
    Node* b = add(0);
    Node* c = add(1);
    Node* d = add(-2);
    Node* e = add(0);
    EXPECT_EQ(order(), (std::vector<Node*>{d, b, e, a, c}));
}

TEST_F(NodeTree, ReorderingMovesAChildBehindTheOthersOfItsNewZ) {
    Node* a = add(1);
    Node* b = add(1);
    Node* c = add(2);
    // The z stays 1, yet the call still moves the child behind its equals. Next, c comes down from
    // 2 to 1 and lands behind both, which leaves the list as it was.
    parent_->reorderChild(a, 1);
    EXPECT_EQ(order(), (std::vector<Node*>{b, a, c}));
    c->setLocalZOrder(1);
    EXPECT_EQ(order(), (std::vector<Node*>{b, a, c}));
    b->setLocalZOrder(3);
    EXPECT_EQ(order(), (std::vector<Node*>{a, c, b}));
    EXPECT_EQ(b->getLocalZOrder(), 3);
}

TEST_F(NodeTree, LookupsReturnTheFirstMatchInDrawingOrder) {
    // The twin with the higher z is added first, so a search in order of arrival would find the
    // wrong one.
    add(5, 7, "twin");
    Node* lower = add(1, 7, "twin");
    add(0, 8, "other");
    EXPECT_EQ(parent_->getChildByTag(7), lower);
    EXPECT_EQ(parent_->getChildByName("twin"), lower);
    EXPECT_EQ(parent_->getChildByTag(99), nullptr);
    EXPECT_EQ(parent_->getChildByName("missing"), nullptr);
    EXPECT_EQ(add(2)->getTag(), Node::INVALID_TAG);
}

TEST_F(NodeTree, DrawsNegativeZChildrenThenItselfThenTheRest) {
    LayerColor* self = LayerColor::create({0, 0, 0, 255}, 10, 10);
    const auto layer = [&](uint8_t red, int z) {
        // The red value serves as the layer's identity, and the layer under test has red 0. Adding
        // them as 3, 1, 4, 2 mixes the two sides.
        self->addChild(LayerColor::create({red, 0, 0, 255}, 1, 1), z);
    };
    layer(3, 1);
    layer(1, -1);
    layer(4, 1);
    layer(2, -1);
    RecordingRenderer recorder;
    // Full opacity and white leave the colours as they are, so the recorded reds can be matched to
    // the layers.
    self->visit(recorder, AffineTransform::identity(), 255, Color3B::WHITE);
    std::vector<int> reds;
    for (const QuadCommand& quad : recorder.quads) reds.push_back(quad.color.r);
    EXPECT_EQ(reds, (std::vector<int>{1, 2, 0, 3, 4}));
}

TEST_F(NodeTree, RemovingAChildByTagDetachesOnlyIt) {
    Node* keep = add(0, 1);
    add(0, 2);
    // Both children have z 0 and differ only in their tag, so nothing else can pick the right one.
    parent_->removeChildByTag(2);
    EXPECT_EQ(order(), (std::vector<Node*>{keep}));
}
