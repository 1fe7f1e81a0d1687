/*
 * Creates menu labels through GameLabel and left-aligns nodes by changing their anchor, which
 * stays changed afterwards.
 */
#include "game/menu/MenuText.h"

#include "engine/nodes/Label.h"
#include "game/ui/GameLabel.h"

using namespace engine;

Label* MenuText::create(const std::string& text, float size, const Color4B& color) {
    return GameLabel::create(text, size, color);
}

void MenuText::placeLeft(Node& node, float x, float y) {
    node.setAnchorPoint({0, 0.5f});
    node.setPosition(x, y);
}
