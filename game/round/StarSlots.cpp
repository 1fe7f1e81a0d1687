/*
 * Keeps three empty star pictures on the round as slots and lays a lit star over one when it is
 * won. No pointers are stored: each call finds its slot again by tag, so `win` and `lose` do
 * nothing until `showStars` has run.
 */
#include "game/round/StarSlots.h"

#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "game/round/RoundTags.h"

using namespace engine;

namespace {
const char* const STAR_NAME = "AchieveStar";
}  // namespace

StarSlots::StarSlots(Node& round) : round_(round) {}

Node* StarSlots::slot(int achievement) const {
    // The tags fall as the achievement rises: 0 is tag 56, 1 is 55, 2 is 54.
    return round_.getChildByTag(RoundTags::TAG_STAR_0 - achievement);
}

void StarSlots::showStars() {
    // The header must already be on the round, as the slots are placed from its background.
    Node* headerBg = round_.requireChild({RoundTags::TAG_HEADER, RoundTags::TAG_HEADER_BG});
    const Vec2 h = headerBg->getPosition();
    const Size hs = headerBg->getContentSize();
    float x = h.x - hs.width / 2 + 3;
    for (int tag : {RoundTags::TAG_STAR_0, RoundTags::TAG_STAR_1, RoundTags::TAG_STAR_2}) {
        Sprite* star = Sprite::create("pzl/star00.png");
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(x, h.y - hs.height - star->getContentSize().height / 2 - 10);
        round_.addChild(star, tag, tag);
        x += star->getContentSize().width + 3;
    }
}

void StarSlots::win(int achievement) {
    Node* s = slot(achievement);
    if (!s) return;
    Sprite* star = Sprite::create("pzl/star01.png");
    star->setName(STAR_NAME);
    star->setScale(0);
    star->setPosition(s->getContentSize().width / 2, s->getContentSize().height / 2);
    s->addChild(star);
    // The jump has no displacement, so the star hops 10 up and lands back in its slot's centre.
    star->runAction(Spawn::create({ScaleTo::create(0.5f, 1.0f), JumpBy::create(0.5f, {0, 0}, 10, 1)}));
}

void StarSlots::lose(int achievement) {
    if (Node* s = slot(achievement)) s->removeChildByName(STAR_NAME, true);
}

Vec2 StarSlots::lostTextPosition() const {
    const Node* last = slot(2);
    return last ? Vec2(last->getBoundingBox().getMaxX() + 8, last->getPositionY()) : Vec2();
}
