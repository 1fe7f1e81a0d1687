/*
 * Lights and puts out the stars by comparing each achievement's target with the live score, car
 * grid, tallies and combos. The achieve and removeAchieve methods are thin tests handed to
 * forEachOfType, which picks the slots and calls win or lose. The star child of a slot is the only
 * state, so hasStar reads the scene, and updateStageData must run while the slots still stand.
 * showStars comes first and itself needs the header.
 */
#include "game/round/StarSlots.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "game/data/ComboTable.h"
#include "game/progress/DataManager.h"
#include "game/round/CarGrid.h"
#include "game/round/ComboBook.h"
#include "game/round/RoundContext.h"
#include "game/round/ScoreKeeper.h"
#include "game/rules/ClearRules.h"
#include "game/session/StageManager.h"

using namespace engine;

namespace {
const char* const STAR_NAME = "AchieveStar";

}  // namespace

StarSlots::StarSlots(Node& round, const StageEntry& stage, const ScoreKeeper& scores, const CarGrid& grid,
                     const ComboBook& combos, StageManager& stages)
    : round_(round), stage_(stage), scores_(scores), grid_(grid), combos_(combos), stages_(stages) {}

// The tags run downwards: achievement 0 is tag 56, achievement 2 is tag 54.
Node* StarSlots::slot(int achievement) const {
    return round_.getChildByTag(RoundContext::TAG_STAR_0 - achievement);
}

// A station with fewer than three achievements gives -1 for the rest, which matches no condition
// type.
int StarSlots::type(int achievement) const {
    const auto& list = stage_.achievements;
    return achievement < static_cast<int>(list.size()) ? Condition::type(list[achievement]) : -1;
}

// Does not check the index, so type must have matched first, as forEachOfType ensures.
int StarSlots::target(int achievement) const { return Condition::target(stage_.achievements[achievement]); }

// A star counts from the moment win adds it, even while it is still growing from scale 0.
bool StarSlots::hasStar(int achievement) const {
    Node* s = slot(achievement);
    return s && s->getChildByName(STAR_NAME) != nullptr;
}

void StarSlots::showStars() {
    Node* headerBg =
        round_.getChildByTag(RoundContext::TAG_HEADER)->getChildByTag(RoundContext::TAG_HEADER_BG);
    const Vec2 h = headerBg->getPosition();
    const Size hs = headerBg->getContentSize();
    float x = h.x - hs.width / 2 + 3;
    for (int tag : {RoundContext::TAG_STAR_0, RoundContext::TAG_STAR_1, RoundContext::TAG_STAR_2}) {
        Sprite* star = Sprite::create("pzl/star00.png");
        star->setAnchorPoint({0, 0.5f});
        star->setPosition(x, h.y - hs.height - star->getContentSize().height / 2 - 10);
        round_.addChild(star, tag, tag);
        x += star->getContentSize().width + 3;
    }
}

// Expects an existing slot without a star; forEachOfType checks both.
void StarSlots::win(int achievement) {
    Node* s = slot(achievement);
    Sprite* star = Sprite::create("pzl/star01.png");
    star->setName(STAR_NAME);
    star->setScale(0);
    star->setPosition(s->getContentSize().width / 2, s->getContentSize().height / 2);
    s->addChild(star);
    star->runAction(Spawn::create({ScaleTo::create(0.5f, 1.0f), JumpBy::create(0.5f, {0, 0}, 10, 1)}));
}

void StarSlots::lose(int achievement) { slot(achievement)->removeChildByName(STAR_NAME, true); }

template <class Test>
void StarSlots::forEachOfType(int conditionType, bool lit, Test test) {
    for (int i = 0; i < 3; ++i) {
        // Skipping slots already in the wanted state keeps a repeated call from stacking a second
        // star or restarting its animation.
        if (type(i) != conditionType || !slot(i) || hasStar(i) != lit) continue;
        if (test(target(i))) lit ? lose(i) : win(i);
    }
}

void StarSlots::achieveScore() {
    forEachOfType(Condition::SCORE, false, [&](int goal) { return scores_.score() >= goal; });
}

void StarSlots::removeAchieveScore() {
    forEachOfType(Condition::SCORE, true, [&](int goal) { return scores_.score() < goal; });
}

void StarSlots::achieveRideRate() {
    // Only the first car counts: once a tally exists, neither this method nor its counterpart
    // touches the star, so it stays as that car left it.
    if (!scores_.trainScores().empty()) return;
    forEachOfType(Condition::FIRST_RIDE_RATE, false, [&](int goal) { return grid_.rideRate() >= goal; });
}

void StarSlots::removeAchieveRideRate() {
    if (!scores_.trainScores().empty()) return;
    forEachOfType(Condition::FIRST_RIDE_RATE, true, [&](int goal) { return grid_.rideRate() < goal; });
}

// Has no counterpart that loses the star, since tallies are only ever added and the count cannot
// drop.
void StarSlots::achievePackedVehicle() {
    forEachOfType(Condition::FULL_CARS, false, [&](int goal) { return scores_.fullCarCount() >= goal; });
}

bool StarSlots::comboStands(int index) const {
    const Combo* wanted = ComboTable::shared().at(index);
    if (!wanted) return false;
    const int a = wanted->blockA;
    const int b = wanted->blockB;
    for (const ComboRecord& record : combos_.list()) {
        // The pair matches in either order: an entry of 3 and 7 is met by a record of 7 and 3.
        if ((a == record.numberA || a == record.numberB) && (b == record.numberA || b == record.numberB))
            return true;
    }
    return false;
}

void StarSlots::achieveCombo() {
    if (combos_.list().empty()) return;
    forEachOfType(Condition::COMBO, false, [&](int index) { return comboStands(index); });
}

// An empty list must not return early here as in achieveCombo: when the last combo goes, the star
// goes too.
void StarSlots::removeAchieveCombo() {
    forEachOfType(Condition::COMBO, true,
                  [&](int index) { return combos_.list().empty() || !comboStands(index); });
}

bool StarSlots::isClear() const {
    return ClearRules::judge(stage_.clearConditions, scores_.score(), scores_.trainScores());
}

// Writes the round as cleared without asking isClear, so the caller decides that first. A first
// clear with two new stars pays three coins.
void StarSlots::updateStageData() {
    StageManager* stages = &stages_;
    DataManager* data = DataManager::getInstance();
    const int area = stages->getArea();
    const int stage = stages->getStage();
    // The old state has to be read before it is overwritten below, or the coin for a first clear
    // would not be paid.
    if (data->getClearState(area, stage) != CLEARED) {
        data->addCoin(1);
        data->save();
    }
    data->setClearState(area, stage, CLEARED);
    data->setBestScore(area, stage, scores_.score());
    for (int i = 0; i < 3; ++i) {
        // Unlit stars are skipped rather than cleared, so one won in an earlier round stays
        // recorded.
        if (!hasStar(i)) continue;
        if (!data->getAchievement(area, stage, i)) {
            data->addCoin(1);
            data->save();
        }
        data->setAchievement(area, stage, i);
    }
    // Only a locked successor is opened, so replaying a station does not set a cleared one back to
    // OPENED. The last station has no successor.
    if (stage + 1 < stages->getMaxStage() && data->getClearState(area, stage + 1) == LOCKED) {
        data->setClearState(area, stage + 1, OPENED);
        stages->setIsNewStage(true);
    }
    data->stageSave();
}
