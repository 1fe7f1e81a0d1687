#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Shapes kept as solid triangles in node space and drawn in one drawTriangles call.
class DrawNode : public Node {
public:
    static DrawNode* create();
    const char* getClassName() const override { return "DrawNode"; }

    // A line `radius` wide on each side of from-to, with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color);
    // A filled axis-aligned rectangle.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color);
    void clear() { vertices_.clear(); }
    // Node space, three a triangle.
    const std::vector<Vertex>& getVertices() const { return vertices_; }

    void draw(const DrawContext& context) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);
    void addHalfDisc(Vec2 centre, Vec2 outward, float radius, Color4B color);

    std::vector<Vertex> vertices_;
};

}  // namespace engine
