#include "game/menu/MenuText.h"

#include "engine/nodes/Label.h"
#include "game/ui/GameFont.h"

using namespace engine;

Label* MenuText::create(const std::string& text, float size, const Color4B& color) {
    Label* label = Label::createWithTTF(text, GAME_FONT, size);
    label->setTextColor(color);
    return label;
}

void MenuText::placeLeft(Node& node, float x, float y) {
    node.setAnchorPoint({0, 0.5f});
    node.setPosition(x, y);
}
