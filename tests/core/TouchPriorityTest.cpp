/*
 * Checks the two ways a parent can come before its child with a touch: being asked first, set on
 * its listener, and taking over a touch that both have claimed. SetUp() runs a scene with the two
 * nodes; the tests send touch events straight to the dispatcher and compare the lines the handlers
 * leave in log_. A touch begun is also ended within its test, so no claim is left over for the
 * next touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scene.h"

using namespace engine;

// A parent with a child, each with a claiming listener that logs what it is told.
class TouchPriority : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        parent_ = Node::create();
        child_ = Node::create();
        parent_->addChild(child_);
        scene->addChild(parent_);
        Director::getInstance()->runWithScene(scene);
        parentListener_ = listen(parent_, "parent");
        listen(child_, "child");
    }
    // The director is a single shared instance, so dropping it here keeps the scene and listeners
    // of one test out of the next.
    void TearDown() override { Director::reset(); }

    EventListenerTouchOneByOne* listen(Node* node, const std::string& name) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            return log_.push_back(name + " began"), true;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log_.push_back(name + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    Node* parent_ = nullptr;
    Node* child_ = nullptr;
    EventListenerTouchOneByOne* parentListener_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(TouchPriority, ListenerAheadOfChildrenIsAskedBeforeThem) {
    dispatcher()->touchBegan({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"child began", "parent began"}));
    // Ends the first touch before the order is changed, so that the second one starts with no
    // claims; its ended lines are cleared with the log.
    dispatcher()->touchEnded({1, 1});
    log_.clear();
    parentListener_->setAheadOfChildren(true);
    dispatcher()->touchBegan({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"parent began", "child began"}));
    dispatcher()->touchEnded({1, 1});
}

TEST_F(TouchPriority, TakeOverCancelsTheOtherClaimsAtOnceAndOnlyOnce) {
    parentListener_->setAheadOfChildren(true);
    parentListener_->onTouchMoved = [this](Touch*, Event*) {
        log_.push_back("parent moved");
        // Called on both moves. At the first the parent is ahead, so the child is cancelled before
        // it hears any move; at the second no other claim is left, and no second cancelled line
        // appears.
        dispatcher()->takeOverTouch(parentListener_);
    };
    dispatcher()->touchBegan({1, 1});
    dispatcher()->touchMoved({1, 20});
    dispatcher()->touchMoved({1, 40});
    dispatcher()->touchEnded({1, 40});
    EXPECT_EQ(log_, (std::vector<std::string>{"parent began", "child began", "parent moved",
                                              "child cancelled", "parent moved", "parent ended"}));
}

TEST_F(TouchPriority, TakeOverByAListenerWithoutTheTouchChangesNothing) {
    // It has no onTouchBegan, so it claims nothing, and its attempt to take over must leave the
    // claims of child and parent as they are.
    auto* stranger = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(stranger, parent_);
    dispatcher()->touchBegan({1, 1});
    dispatcher()->takeOverTouch(stranger);
    dispatcher()->touchEnded({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"child began", "parent began", "child ended", "parent ended"}));
}
