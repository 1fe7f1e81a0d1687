/*
 * Checks which nodes ScreenBounds::outside reports as leaving the visible part of the design area,
 * and under what paths. The fixture makes an empty scene in a 9:16 frame, the tests fill it
 * through square, and faultyPaths reduces the faults to their paths for comparison. The frame size
 * is set before the scene is made, and Director is reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/testing/ScreenBounds.h"

using namespace engine;

namespace {

// The position is the sprite's centre: a side of 40 at x = 116 spans 96..136.
Sprite* square(Node* parent, const std::string& name, Vec2 centre, float side = 40) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect({0, 0, side, side});
    sprite->setName(name);
    sprite->setPosition(centre);
    parent->addChild(sprite);
    return sprite;
}

class ScreenBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 9:16: the visible area is x 96..672 of the design.
        Director::getInstance()->setFrameSize(540, 960);
        scene = Scene::create();
    }
    void TearDown() override { Director::reset(); }
    std::vector<std::string> faultyPaths(const std::set<std::string>& mayBleed = {}) const {
        std::vector<std::string> paths;
        for (const auto& fault : ScreenBounds::outside(*scene, mayBleed)) paths.push_back(fault.path);
        return paths;
    }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(ScreenBoundsTest, NamesEveryPictureReachingOutOfTheVisibleArea) {
    square(scene, "inside", {384, 512});
    square(scene, "edge", {116, 20});  // touches the left edge exactly
    square(scene, "cut", {100, 512});  // half of it left of x = 96
    Node* header = Node::create();
    header->setName("header");
    header->setPosition(0, 900);
    scene->addChild(header);
    // Lands at world (700, 950) and spans x 680..720, past 672. Its name is empty, so the path
    // shows its tag, #7.
    square(header, "", {700, 50})->setTag(7);  // inside the header, past the right edge
    square(scene, "hidden", {20, 20})->setVisible(false);
    square(scene, "clear", {20, 20})->setOpacity(0);
    EXPECT_EQ(faultyPaths(), (std::vector<std::string>{"Scene/cut", "Scene/header/#7"}));
}

TEST_F(ScreenBoundsTest, NamedDecorationsAndWhatAClippingViewHoldsMayBleed) {
    Sprite* sky = square(scene, "sky", {384, 512}, 1200);
    // The exemption of sky has to cover its children too, since this one is not in the set.
    square(sky, "cloud", {-100, 0});
    ScrollView* list = ScrollView::create({200, 300});
    list->setName("list");
    list->setPosition(200, 200);
    scene->addChild(list);
    square(list->getContainer(), "far row", {100, -500});
    EXPECT_EQ(faultyPaths({"sky"}), std::vector<std::string>{});
    // The view itself still has to fit.
    list->setPosition(50, 200);
    EXPECT_EQ(faultyPaths({"sky"}), std::vector<std::string>{"Scene/list"});
    EXPECT_NE(ScreenBounds::describe(ScreenBounds::outside(*scene, {"sky"})).find("Scene/list at 50.0,200.0"),
              std::string::npos);
}
