/*
 * Lays a coloured band across the visible width, its lower edge at `bottom`, and writes three
 * centred lines of the result on it. The band is a child of `parent`, which keeps it after `show`
 * returns.
 */
#include "game/round/ScoreBreakdown.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "game/round/RoundResult.h"
#include "game/ui/GameLabel.h"

using namespace engine;

namespace {
constexpr float HEIGHT = 150;
const Color4B WHITE(255, 255, 255, 255);
const Color4B GOLD(255, 200, 40, 255);
}  // namespace

void ScoreBreakdown::show(Node& parent, const RoundResult& result, float bottom) {
    const Rect visible = Director::getInstance()->getVisibleRect();
    LayerColor* band = LayerColor::create(Color4B(30, 40, 70, 235), visible.size.width, HEIGHT);
    band->setName(NAME);
    band->setPosition(visible.getMinX(), bottom);
    parent.addChild(band);
    // The lines are children of the band, so x counts from the band's left edge and needs no
    // `getMinX`.
    const float middle = visible.size.width / 2;
    const auto line = [&](const std::string& text, float size, const Color4B& colour, float y) {
        Label* label = GameLabel::create(text, size, colour);
        label->setPosition(middle, y);
        band->addChild(label);
    };
    line("スコア " + std::to_string(result.score), 40, GOLD, HEIGHT - 34);
    line("車両 " + std::to_string(result.cars) + "   満員 " + std::to_string(result.fullCars) + "   コンボ " +
             std::to_string(result.combos),
         28, WHITE, HEIGHT - 82);
    // Counts the won stars whatever their order: true, false, true gives 2 / 3.
    const long stars = std::count(std::begin(result.stars), std::end(result.stars), true);
    line("星 " + std::to_string(stars) + " / 3   " + (result.cleared ? "クリア" : "クリアならず"), 28, WHITE,
         HEIGHT - 124);
}
