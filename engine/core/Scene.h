#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of a running tree, as large as the design area.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getClassName() const override { return "Scene"; }
    // The layer the scene was made for: its first child.
    Node* getTopLayer() const;
};

}  // namespace engine
