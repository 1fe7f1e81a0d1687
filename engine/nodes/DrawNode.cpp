/*
 * Turns segments and rectangles into coloured triangles when they are added, and sends them to the
 * renderer when drawn. The stored vertices stay in node space, so the node can move or fade
 * without its shapes being built again. Each draw works on a transformed and tinted copy.
 */
#include "engine/nodes/DrawNode.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Enough slices that a cap looks round at its size, few for hairlines.
int capSlices(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 2)), 4, 24); }

}  // namespace

DrawNode* DrawNode::create() { return createRef<DrawNode>(); }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    drawSegment(from, to, radius, Color4B(color));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4B& color) {
    if (radius <= 0) return;
    const float length = from.distance(to);
    // A segment of no length is a dot: two caps facing either way.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    // At right angles to the line: from (0, 0) to (10, 0) with radius 2, side is (0, 2) and the
    // body spans y from -2 to 2.
    const Vec2 side = Vec2(-along.y, along.x) * radius;
    if (length > 0) {
        addTriangle(from + side, from - side, to - side, color);
        addTriangle(from + side, to - side, to + side, color);
    }
    // Each cap faces away from the body and meets it only along the flat edge, so a translucent
    // line is not blended twice there.
    addHalfDisc(to, along, radius, color);
    addHalfDisc(from, -along, radius, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4B& color) {
    const Vec2 a = origin, b(destination.x, origin.y), c = destination, d(origin.x, destination.y);
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
    vertices_.push_back({c, color});
}

void DrawNode::addHalfDisc(Vec2 centre, Vec2 outward, float radius, Color4B color) {
    const int slices = capSlices(radius);
    // The sweep starts a quarter turn before outward and covers half a turn: facing (1, 0) with
    // radius 2, four slices run from -90 to 90 degrees in steps of 45.
    const float start = std::atan2(outward.y, outward.x) - std::numbers::pi_v<float> / 2;
    const auto rim = [&](int i) {
        const float angle = start + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(slices);
        return centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    for (int i = 0; i < slices; ++i) addTriangle(centre, rim(i), rim(i + 1), color);
}

void DrawNode::draw(const DrawContext& context) {
    // An empty node costs no renderer call.
    if (vertices_.empty()) return;
    std::vector<Vertex> world;
    world.reserve(vertices_.size());
    const Color4B tint(context.color, context.opacity);
    for (const Vertex& v : vertices_) world.push_back({context.transform.apply(v.position), v.color * tint});
    context.renderer.drawTriangles(world);
}

}  // namespace engine
