#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/MenuItemSprite.h"

// A running scene and a finger, through the real director and dispatcher.
class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
    }
    void TearDown() override { engine::Director::reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* touches() { return director()->getEventDispatcher(); }
    static void frame() { director()->mainLoop(1.0f / 30); }
    static void tap(engine::Vec2 at) {
        touches()->touchBegan(at);
        touches()->touchEnded(at);
    }
    // Presses at `from`, moves in even steps to `to`, releases there.
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        touches()->touchBegan(from);
        for (int i = 1; i <= steps; ++i) touches()->touchMoved(from + (to - from) * (float(i) / steps));
        touches()->touchEnded(to);
    }

    // A plain coloured picture of the given size.
    static engine::Node* picture(float width, float height, engine::Color3B color = engine::Color3B::WHITE) {
        return engine::LayerColor::create(engine::Color4B(color), width, height);
    }
    // A 100 x 50 button centred at `at` that counts its activations.
    engine::MenuItemSprite* button(engine::Vec2 at, int* presses) {
        auto* item = engine::MenuItemSprite::create(picture(100, 50), picture(100, 50, engine::Color3B::GRAY),
                                                    [presses](engine::Ref*) { ++*presses; });
        item->setPosition(at);
        return item;
    }

    engine::Scene* scene_ = nullptr;
};
