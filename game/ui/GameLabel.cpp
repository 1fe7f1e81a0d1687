/*
 * Builds labels in the shared game font, with the size and colour the caller gives.
 */
#include "game/ui/GameLabel.h"

#include "engine/nodes/Label.h"
#include "game/ui/GameFont.h"

using namespace engine;

Label* GameLabel::create(const std::string& text, float size, const Color4B& color) {
    Label* label = Label::createWithTTF(text, GAME_FONT, size);
    label->setTextColor(color);
    return label;
}
