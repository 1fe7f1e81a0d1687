#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::testing {

// A node that tells when it is destroyed, to see that released trees really go.
class TrackedNode : public Node {
public:
    static TrackedNode* create(bool* destroyed) { return createRef<TrackedNode>(destroyed); }
    bool init(bool* destroyed) {
        destroyed_ = destroyed;
        *destroyed_ = false;
        return true;
    }
    ~TrackedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

// The real Director with a running scene, stepped by whole frames of a virtual clock.
class CoreFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    void SetUp() override {
        scene_ = Scene::create();
        director()->runWithScene(scene_);
    }
    void TearDown() override { Director::reset(); }

    static Director* director() { return Director::getInstance(); }
    static void frames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }
    // A plain node added to the running scene.
    Node* addNode(Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : scene_)->addChild(node);
        return node;
    }

    Scene* scene_ = nullptr;
};

}  // namespace engine::testing
