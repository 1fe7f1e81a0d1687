/*
 * Shows the combo and full-car counts side by side below the round's header and updates them on
 * demand. showPlayData() needs the header in place, since it measures from the header's
 * background, and it tags what it adds to the round. The setters and fullCarsTextPosition() find
 * those nodes by tag, so a count set before showPlayData() is dropped and the label starts at 0.
 */
#include "game/round/PlayCounters.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/round/RoundTags.h"
#include "game/ui/GameFont.h"

using namespace engine;

PlayCounters::PlayCounters(Node& round) : round_(round) {}

void PlayCounters::showPlayData() {
    const float cx = Director::getInstance()->getVisibleRect().getMidX();
    Node* headerBg = round_.requireChild({RoundTags::TAG_HEADER, RoundTags::TAG_HEADER_BG});
    // Subtracting the whole height takes the header's background as anchored at its top.
    const float headerBottom = headerBg->getPositionY() - headerBg->getContentSize().height;

    Sprite* comboBg = Sprite::create("pzl/combo_bg.png");
    comboBg->setAnchorPoint({1.0f, 0.5f});
    // The combo picture ends at cx + 27.5 and the full-car one begins at cx + 32.5, a gap of 5
    // around cx + 30.
    comboBg->setPosition(cx + 30 - 2.5f, headerBottom - comboBg->getContentSize().height / 2 - 1);
    round_.addChild(comboBg, RoundTags::TAG_COMBO_BG, RoundTags::TAG_COMBO_BG);

    Sprite* fullBg = Sprite::create("pzl/full_bg.png");
    fullBg->setAnchorPoint({0.0f, 0.5f});
    fullBg->setPosition(cx + 30 + 2.5f, comboBg->getPositionY());
    round_.addChild(fullBg, RoundTags::TAG_FULL_BG, RoundTags::TAG_FULL_BG);

    auto counter = [&](const Color4B& outline, const Vec2& position, int tag) {
        Label* label = Label::createWithTTF("0", GAME_FONT, 36);
        label->setTextColor(Color4B(255, 255, 255, 255));
        label->enableOutline(outline, 3);
        // Anchored at the lower right, so a longer number grows to the left and its last digit
        // stays put. The tag also serves as the drawing order.
        label->setAnchorPoint({1.0f, 0.0f});
        label->setPosition(position);
        round_.addChild(label, tag, tag);
    };
    counter(Color4B(0, 120, 215, 255),
            {comboBg->getPositionX() - 4, comboBg->getPositionY() - comboBg->getContentSize().height / 2 - 7},
            RoundTags::TAG_COMBO_NUM);
    counter(Color4B(255, 26, 26, 255),
            {fullBg->getPositionX() + fullBg->getContentSize().width - 4,
             fullBg->getPositionY() - fullBg->getContentSize().height / 2 - 7},
            RoundTags::TAG_FULL_NUM);
}

void PlayCounters::setCombos(int count) {
    if (auto* counter = round_.getChildByTag<Label>(RoundTags::TAG_COMBO_NUM))
        counter->setString(std::to_string(count));
}

void PlayCounters::setFullCars(int count) {
    if (auto* counter = round_.getChildByTag<Label>(RoundTags::TAG_FULL_NUM))
        counter->setString(std::to_string(count));
}

Vec2 PlayCounters::fullCarsTextPosition() const {
    const Node* fullBg = round_.getChildByTag(RoundTags::TAG_FULL_BG);
    // Without the counter's picture an empty Rect stands in, so the caller still gets a position.
    const Rect box = fullBg ? fullBg->getBoundingBox() : Rect();
    return {box.getMidX(), box.getMinY() - 30};
}
