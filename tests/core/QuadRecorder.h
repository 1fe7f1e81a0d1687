#pragma once

#include <vector>

#include "engine/core/Renderer.h"

namespace engine::testing {

// A renderer that keeps the quads it is asked to draw, in order.
class QuadRecorder : public Renderer {
public:
    void drawQuad(const QuadCommand& quad) override { quads.push_back(quad); }
    void drawTriangles(const std::vector<Vertex>&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}

    std::vector<QuadCommand> quads;
};

}  // namespace engine::testing
