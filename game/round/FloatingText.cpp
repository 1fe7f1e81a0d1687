/*
 * Puts a short-lived label on the round whose rise, optional fade and removal run as one action,
 * so the caller has nothing to clean up.
 */
#include "game/round/FloatingText.h"

#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "game/ui/GameFont.h"

using namespace engine;

Label* FloatingText::showAt(Node* parent, const Vec2& position, int tag) const {
    Label* label = Label::createWithTTF(text, GAME_FONT, static_cast<float>(fontSize));
    label->setTextColor(color);
    if (outlineWidth > 0) label->enableOutline(outline, outlineWidth);
    label->setPosition(position);
    // The tag doubles as the drawing order, so texts with a higher tag stand in front.
    parent->addChild(label, tag, tag);
    Action* rising = MoveBy::create(1.0f, Vec2(0, rise));
    // Spawn runs both at once, so the text is fully faded just as its rise ends.
    if (fade) rising = Spawn::create({rising, FadeOut::create(1.0f)});
    label->runAction(Sequence::create({rising, RemoveSelf::create()}));
    return label;
}

void FloatingText::showPoints(Node& round, const Node& passenger, const std::string& points,
                              const Color4B& outline, int tag) {
    // Large and outlined wide: it must read over any passenger's picture.
    const FloatingText text{points, 30, Color4B(251, 208, 29, 255), outline, 4, 130, true};
    // A passenger's position is its lower-left corner: 70 x 140 at (100, 200) puts the text at
    // (135, 270).
    const Size size = passenger.getContentSize();
    text.showAt(&round, passenger.getPosition() + Vec2(size.width / 2, size.height / 2), tag);
}
