/*
 * Both init overloads keep colour, opacity and size in the state inherited from Node, so this
 * class needs no fields of its own.
 */
#pragma once

#include "engine/core/Layer.h"

namespace engine {

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
    const char* getClassName() const override { return "LayerColor"; }
    void draw(const DrawContext& context) override;
};

}  // namespace engine
