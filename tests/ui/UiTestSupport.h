#pragma once

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Renderer.h"
#include "engine/media/FontRasterizer.h"

namespace uitest {

// The system's Japanese font: face 0 of the Noto CJK collection.
inline const std::string kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Keeps what the nodes drew.
class RecordingRenderer : public engine::Renderer {
public:
    void drawQuad(const engine::QuadCommand& quad) override { quads.push_back(quad); }
    void drawTriangles(const std::vector<engine::Vertex>& vertices) override {
        triangles.insert(triangles.end(), vertices.begin(), vertices.end());
    }
    void pushClip(const engine::Rect& rect) override { clips.push_back(rect); }
    void popClip() override {}

    std::vector<engine::QuadCommand> quads;
    std::vector<engine::Vertex> triangles;
    std::vector<engine::Rect> clips;
};

// Draws one node tree as the director would, from the root.
inline RecordingRenderer drawTree(engine::Node* root) {
    RecordingRenderer renderer;
    root->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::WHITE);
    return renderer;
}

// Passes everything to the system rasteriser and counts the lines it renders.
class CountingRasterizer : public engine::FontRasterizer {
public:
    CountingRasterizer() : system_(engine::FontRasterizer::getInstance()) { engine::FontRasterizer::setInstance(this); }
    ~CountingRasterizer() override { engine::FontRasterizer::setInstance(nullptr); }
    std::optional<engine::FontMetrics> metrics(const engine::FontFace& face) override { return system_.metrics(face); }
    int measure(const engine::FontFace& face, const std::string& line) override { return system_.measure(face, line); }
    engine::Image render(const engine::FontFace& face, const std::string& line) override {
        ++renders;
        return system_.render(face, line);
    }
    int renders = 0;

private:
    engine::FontRasterizer& system_;
};

}  // namespace uitest
