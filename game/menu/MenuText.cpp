#include "game/menu/MenuText.h"

#include "engine/nodes/Label.h"
#include "game/ui/GameFont.h"

using namespace engine;

Label* MenuText::create(const std::string& text, float size, const Color4B& color) {
    Label* label = Label::createWithTTF(text, GAME_FONT, size);
    label->setTextColor(color);
    return label;
}

void MenuText::fitWidth(Node& node, float room) {
    const float width = node.getContentSize().width;
    if (width > room) node.setScale(room / width);
}

void MenuText::placeLeft(Node& node, float x, float y) {
    node.setAnchorPoint({0, 0.5f});
    node.setPosition(x, y);
}
