#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

using namespace engine;

TEST(NodeTree, ZOrderTiesKeepArrivalAndReorderMovesBehind) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 1);
    parent->addChild(b, 0, 2);
    parent->addChild(c, 1, 3);
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren()[2], a);
    EXPECT_EQ(parent->getChildByTag(3), c);
    Director::reset();
}
