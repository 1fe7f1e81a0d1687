#pragma once

#include "engine/core/Node.h"

namespace engine {

// A full-screen container, as large as the design area.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getClassName() const override { return "Layer"; }
};

}  // namespace engine
