/*
 * Puts short outlined labels on the round for a full car, its bonus, a combo and a lost star. Each
 * public method builds its label through `outlined`, places it, then hands it to `riseAndGo`,
 * whose last action removes it, so no caller keeps a pointer. The labels share one tag, by which
 * `standClear` finds those still standing. Only a combo's text makes way for the others, so its
 * position must be set before that check.
 */
#include "game/round/RewardTexts.h"

#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeOut.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RemoveSelf.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Label.h"
#include "game/round/RoundTags.h"
#include "game/ui/Config.h"
#include "game/ui/GameFont.h"

using namespace engine;

namespace {
const Color4B GOLD(255, 226, 70, 255), DEEP_RED(150, 30, 10, 255), WHITE(255, 255, 255, 255),
    INK(40, 30, 30, 255), COMBO_PINK(255, 120, 170, 255);

const float GAP = 4;

// Where a label stands once it has grown to its full size, whatever its scale now.
Rect fullBox(const Node& label) {
    // The scale is left out on purpose: a banner that starts at 0.2 would otherwise claim a fifth
    // of its final width, and a text placed beside it would soon be overgrown.
    const Size size = label.getContentSize();
    const Vec2 anchor = label.getAnchorPoint();
    return {label.getPositionX() - size.width * anchor.x, label.getPositionY() - size.height * anchor.y,
            size.width, size.height};
}

// A text outlined wide enough to read over any passenger or picture.
Label* outlined(Node& round, const std::string& text, float size, const Color4B& fill, const Color4B& edge,
                const char* name) {
    Label* label = Label::createWithTTF(text, GAME_FONT, size);
    label->setTextColor(fill);
    label->enableOutline(edge, 4);
    label->setName(name);
    // The old label goes before the new one is added, so a name stands at most once on the round
    // and a quick repeat replaces the earlier text.
    round.removeChildByName(name);
    round.addChild(label, RoundTags::TAG_FLOATING_SCORE, RoundTags::TAG_FLOATING_SCORE);
    return label;
}

void riseAndGo(Label& label, float hold, float rise) {
    label.runAction(Sequence::create({DelayTime::create(hold),
                                      Spawn::create({MoveBy::create(0.6f, {0, rise}), FadeOut::create(0.6f)}),
                                      RemoveSelf::create()}));
}
}  // namespace

// A drop's points and the combo it made come together: the later word stands above the
// earlier instead of printing over it.
void RewardTexts::standClear(Label& label) const {
    // A move can push the label into another text, so the passes repeat until one moves nothing.
    // Each move only goes up, past the top of the text it hit, so the loop ends. With a text whose
    // top is at 320 and a label 60 high anchored at 0.5, y becomes 320 + 4 + 30 = 354 and the
    // label's bottom 324.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Node* other : round_.getChildren()) {
            if (other == &label || other->getTag() != RoundTags::TAG_FLOATING_SCORE) continue;
            const Rect below = fullBox(*other);
            if (!below.intersectsRect(fullBox(label))) continue;
            label.setPositionY(below.getMaxY() + GAP +
                               label.getContentSize().height * label.getAnchorPoint().y);
            moved = true;
        }
    }
}

void RewardTexts::fullCar(const Vec2& at) {
    Label* banner = outlined(round_, "満員!", 80, GOLD, DEEP_RED, FULL_BANNER);
    banner->setPosition(at);
    banner->setScale(0.2f);
    // Growing takes 0.3 s and runs beside the hold of 1.2 s started next, so the banner has its
    // full size well before it rises.
    banner->runAction(Sequence::create({ScaleTo::create(0.2f, 1.15f), ScaleTo::create(0.1f, 1.0f)}));
    riseAndGo(*banner, 1.2f, 20);
}

void RewardTexts::fullCarBonus(const Vec2& at, int points) {
    Label* bonus = outlined(round_, "満員ボーナス +" + Config::numberFormat(points), 30, GOLD, DEEP_RED, FULL_BONUS);
    bonus->setPosition(at);
    riseAndGo(*bonus, 1.2f, 40);
}

void RewardTexts::combo(const Vec2& at, const std::string& name, int points) {
    Label* text = outlined(round_, name + "\n+" + Config::numberFormat(points), 30, COMBO_PINK, INK, COMBO_TEXT);
    text->setHorizontalAlignment(TextHAlignment::CENTER);
    text->setPosition(at);
    standClear(*text);
    riseAndGo(*text, 1.0f, 50);
}

void RewardTexts::starLost(const Vec2& at) {
    Label* text = outlined(round_, "★を失った", 22, WHITE, INK, STAR_LOST);
    // Anchored at its left edge, the text runs rightwards from `at` whatever its length.
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(at);
    riseAndGo(*text, 1.2f, 0);
}
