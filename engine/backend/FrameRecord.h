#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

// One frame's drawing, kept as the commands the nodes gave, so that a frame equal to the
// one on screen need not be drawn again, and one that differs can be replayed.
class FrameRecord : public Renderer {
public:
    void drawQuad(const QuadCommand& quad) override;
    void drawTriangles(const std::vector<Vertex>& vertices) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

    void clear();
    void replay(Renderer& renderer) const;
    // Same commands on the same pictures (a picture made anew counts as another).
    bool operator==(const FrameRecord& other) const;

private:
    struct Step {
        enum Kind { Quad, Triangles, PushClip, PopClip } kind = Quad;
        QuadCommand quad;
        uint64_t textureId = 0;  // a new picture may reuse a freed one's address
        size_t firstVertex = 0, vertexCount = 0;
        Rect clip;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
