/*
 * Keeps renderer calls as a flat list of steps and plays them back in the same order. The vertices
 * of all triangle steps share one array, and each step holds only its range in it. Those ranges
 * count from the start of the array, so clear empties both lists together, and equality has to
 * compare both.
 */
#include "engine/backend/FrameRecord.h"

#include "engine/media/Texture.h"

namespace engine {

void FrameRecord::drawQuad(const QuadCommand& quad) {
    Step step;
    step.kind = Step::Quad;
    step.quad = quad;
    step.textureId = quad.texture ? quad.texture->getId() : 0;
    steps_.push_back(step);
}

void FrameRecord::drawTriangles(const std::vector<Vertex>& vertices) {
    Step step;
    step.kind = Step::Triangles;
    // The range is taken before the append: with 6 vertices stored and 3 arriving, firstVertex is
    // 6 and vertexCount 3.
    step.firstVertex = vertices_.size();
    step.vertexCount = vertices.size();
    steps_.push_back(step);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void FrameRecord::pushClip(const Rect& rect) {
    Step step;
    step.kind = Step::PushClip;
    step.clip = rect;
    steps_.push_back(step);
}

void FrameRecord::popClip() {
    Step step;
    step.kind = Step::PopClip;
    steps_.push_back(step);
}

void FrameRecord::clear() {
    steps_.clear();
    vertices_.clear();
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    return steps_ == other.steps_ && vertices_ == other.vertices_;
}

void FrameRecord::replay(Renderer& renderer) const {
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Quad:
                // The recorded quad refers to its texture by address, so the texture must still
                // exist at replay.
                renderer.drawQuad(step.quad);
                break;
            case Step::Triangles: {
                const auto first = vertices_.begin() + static_cast<std::ptrdiff_t>(step.firstVertex);
                // The braces copy the range into a temporary vector, the form drawTriangles takes.
                renderer.drawTriangles({first, first + static_cast<std::ptrdiff_t>(step.vertexCount)});
                break;
            }
            case Step::PushClip:
                renderer.pushClip(step.clip);
                break;
            case Step::PopClip:
                renderer.popClip();
                break;
        }
    }
}

}  // namespace engine
