#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

// Keeps every quad and triangle it is asked to draw.
class RecordingRenderer : public engine::Renderer {
public:
    void drawQuad(const engine::QuadCommand& quad) override { quads.push_back(quad); }
    void drawTriangles(const std::vector<engine::Vertex>& vertices) override {
        triangles.insert(triangles.end(), vertices.begin(), vertices.end());
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}

    // Draws `node` as the root of a tree.
    const std::vector<engine::QuadCommand>& draw(engine::Node* node) {
        quads.clear();
        triangles.clear();
        node->visit(*this, engine::AffineTransform::identity(), 255, engine::Color3B::WHITE);
        return quads;
    }

    std::vector<engine::QuadCommand> quads;
    std::vector<engine::Vertex> triangles;
};
