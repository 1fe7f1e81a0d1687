/*
 * Keeps the fill in the node's own colour and opacity, so that tints and fades, its own or its
 * parents', change what draw submits as a single quad.
 */
#include "engine/core/LayerColor.h"

#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) { return createRef<LayerColor>(color); }

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createRef<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(const DrawContext& context) {
    QuadCommand quad;
    quad.size = getContentSize();
    quad.transform = context.transform;
    // Both values arrive already multiplied by the parents' share, so nothing more is mixed in
    // here.
    quad.color = Color4B(context.color, context.opacity);
    context.renderer.drawQuad(quad);
}

}  // namespace engine
