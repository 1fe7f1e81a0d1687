/*
 * Checks which touches meant for a button go elsewhere. The fixture runs a scene with two small
 * buttons in separate menus whose touch areas overlap, and the test lays a swallowing listener
 * over their lower edge. Each miss tells the button that should have got the touch, the place, and
 * who took it or "nothing".
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/testing/TouchTargets.h"

using namespace engine;

namespace {

// The callback keeps the raw pointer, so the counter has to outlive the button.
MenuItemSprite* button(const std::string& name, Vec2 at, float side, int* presses) {
    auto* item = MenuItemSprite::create(LayerColor::create(Color4B(255, 255, 255, 255), side, side), nullptr,
                                        [presses](Ref*) { ++*presses; });
    item->setName(name);
    item->setPosition(at);
    return item;
}

class TouchTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A frame of the design area's own size keeps all of it visible, with one pixel to a
        // point.
        Director::getInstance()->setFrameSize(768, 1024);
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        // Two small buttons whose areas overlap, in menus far apart in the tree, which
        // share no rule between them.
        scene_->addChild(Menu::create(button("Left", {300, 500}, 30, &presses_)), 1);
        Node* panel = Node::create();
        panel->setName("Panel");
        panel->addChild(Menu::create(button("Right", {350, 500}, 30, &presses_)));
        scene_->addChild(panel, 2);
    }
    void TearDown() override { Director::reset(); }
    Scene* scene_ = nullptr;
    int presses_ = 0;
};

}  // namespace

TEST_F(TouchTargetsTest, NamesTouchesTakenByAnotherMenuOrByNothingAndPressesNothing) {
    // A catcher above the left button's lower half swallows what it gets.
    Node* cover = Node::create();
    scene_->addChild(cover, 3);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lowest sampled row, at y 468.5, is caught; the rows at 500 and 531.5 pass through to the
    // buttons.
    listener->onTouchBegan = [](Touch* touch, Event*) { return touch->getLocation().y < 470; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);

    // The cover takes touches too, but it is no menu item and is not counted.
    EXPECT_EQ(TouchTargets::pressable(*scene_).size(), 2u);
    std::vector<std::string> seen;
    for (const auto& miss : TouchTargets::misses(*scene_)) {
        // The cast drops the half point: 318.5 is written as 318.
        seen.push_back(miss.target + " " + std::to_string(int(miss.at.x)) + "," + std::to_string(int(miss.at.y)) +
                       " " + miss.taken);
    }
    // The right one, drawn on top, keeps touches nearer the left centre; the catcher takes
    // both buttons' bottom rows.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Scene/Menu/Left 268,468 nothing", "Scene/Menu/Left 300,468 nothing",
                        "Scene/Panel/Menu/Right 331,468 nothing", "Scene/Menu/Left 318,468 nothing", "Scene/Menu/Left 318,500 Scene/Panel/Menu/Right",
                        "Scene/Menu/Left 318,531 Scene/Panel/Menu/Right", "Scene/Panel/Menu/Right 350,468 nothing",
                        "Scene/Panel/Menu/Right 381,468 nothing"}));
    // Probing for misses must not run the buttons' callbacks.
    EXPECT_EQ(presses_, 0);
    EXPECT_NE(TouchTargets::describe(TouchTargets::misses(*scene_)).find("Scene/Menu/Left at 318.5,500.0 went to Scene/Panel/Menu/Right"),
              std::string::npos);
}
