#pragma once

#include "engine/core/Color.h"
#include "engine/core/Node.h"

namespace engine {

// The root of a running tree, as large as the design area.
class Scene : public Node {
public:
    static Scene* create();
    // A new scene holding `layer` alone, its letterbox bands in `edge`; nullptr when the
    // layer could not be made.
    static Scene* createWith(Node* layer, const Color3B& edge = Color3B::BLACK);
    bool init() override;
    const char* getClassName() const override { return "Scene"; }
    // The layer the scene was made for: its first child.
    Node* getTopLayer() const;
    // The colour of the letterbox band around the scene on screens outside the shapes it
    // is laid out for: the colour its pictures have at their edges.
    void setEdgeColor(const Color3B& color) { edgeColor_ = color; }
    const Color3B& getEdgeColor() const { return edgeColor_; }

private:
    Color3B edgeColor_ = Color3B::BLACK;
};

}  // namespace engine
