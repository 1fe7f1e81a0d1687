#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode { Normal, Additive };

// One textured or solid quad: the rectangle (0, 0, size) of node space mapped to the
// design area by `transform`. With no texture the quad is solid `color`.
struct QuadCommand {
    const Texture* texture = nullptr;
    Rect source;  // texels, origin at the top left of the texture
    Size size;
    AffineTransform transform;
    Color4B color;  // tint and opacity
    BlendMode blend = BlendMode::Normal;
    bool flipX = false, flipY = false;
    bool gray = false;
    bool operator==(const QuadCommand&) const = default;
};

struct Vertex {
    Vec2 position;  // design points
    Color4B color;
    bool operator==(const Vertex&) const = default;
};

// What the nodes draw through. Coordinates are design points, y up; the renderer maps
// them onto its frame (visible origin, no-border scale).
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void drawQuad(const QuadCommand& quad) = 0;
    // Solid triangles, three vertices each.
    virtual void drawTriangles(const std::vector<Vertex>& vertices) = 0;
    // Clip to a design-space rectangle, intersected with the enclosing clip.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
