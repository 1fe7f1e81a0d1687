#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

// Keeps everything it is asked to draw: the quads and triangles, and every call in order
// with the rectangle it covers (a quad's box in the design area, or the clip).
class RecordingRenderer : public engine::Renderer {
public:
    struct Call {
        enum Kind { Quad, Push, Pop } kind;
        engine::Rect rect;
    };

    void drawQuad(const engine::QuadCommand& quad) override {
        quads.push_back(quad);
        calls.push_back({Call::Quad, quad.transform.applyToRect({0, 0, quad.size.width, quad.size.height})});
    }
    void drawTriangles(const std::vector<engine::Vertex>& vertices) override {
        triangles.insert(triangles.end(), vertices.begin(), vertices.end());
    }
    void pushClip(const engine::Rect& rect) override { calls.push_back({Call::Push, rect}); }
    void popClip() override { calls.push_back({Call::Pop, {}}); }

    // Draws `node` as the root of a tree.
    const std::vector<engine::QuadCommand>& draw(engine::Node* node) {
        quads.clear();
        triangles.clear();
        calls.clear();
        node->visit(*this, engine::AffineTransform::identity(), 255, engine::Color3B::WHITE);
        return quads;
    }

    std::vector<engine::QuadCommand> quads;
    std::vector<engine::Vertex> triangles;
    std::vector<Call> calls;
};
