/*
 * Keeps a running score and a list of car tallies, and mirrors them into nodes found by tag under
 * the round. Points pass through withItem whether they are added or taken away, then the header is
 * refreshed, and only after that does an event tell the owner. showPlayData needs the header in
 * place first, because it hangs both counters below the header's background.
 */
#include "game/round/ScoreKeeper.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/round/BlockObj.h"
#include "game/round/FloatingText.h"
#include "game/round/HeaderLayer.h"
#include "game/round/RoundContext.h"
#include "game/rules/Scoring.h"
#include "game/session/StageManager.h"
#include "game/ui/GameFont.h"

using namespace engine;

ScoreKeeper::ScoreKeeper(Node& round, const StageManager& settings, Events events)
    : round_(round), settings_(settings), events_(std::move(events)) {}

int ScoreKeeper::withItem(int points) const { return Scoring::withItem(points, settings_.getIsScoreUp()); }

// Without a header the score still counts; it is just not drawn.
void ScoreKeeper::showScore() {
    if (auto* header = round_.getChildByTag<HeaderLayer>(RoundContext::TAG_HEADER))
        header->updateScore(score_);
}

void ScoreKeeper::addScore(int points) {
    score_ += withItem(points);
    showScore();
    events_.rose();
}

// The total stops at zero: from 100, a cost of 100 with the item on is 150 and leaves 0, not -50.
void ScoreKeeper::decScore(int points) {
    score_ = std::max(score_ - withItem(points), 0);
    showScore();
    events_.fell();
}

// Only floats the red figure and leaves score_ alone; the deduction itself goes through the other
// overload.
void ScoreKeeper::decScore(int points, BlockObj* block) {
    FloatingText::showPoints(round_, *block, "-" + std::to_string(withItem(points)), Color4B(255, 0, 0, 255),
                             RoundContext::TAG_FLOATING_SCORE);
}

void ScoreKeeper::trainAggregate(int occupied, int rideRate) {
    const CarTally tally = Scoring::tally(occupied, rideRate);
    debugLog("==== SCORE:%d, RIDE RATE:%d%% ====", tally.score, tally.rideRate);
    if (Scoring::isFull(tally.rideRate)) {
        // The bonus fires rose before this car is in trainScores_, so a handler that calls
        // fullCarCount there does not see it yet.
        addScore(Scoring::FULL_CAR_BONUS);
        ++packedVehicleNum_;
        // The label exists only once showPlayData has run; the count is kept either way.
        if (auto* counter = round_.getChildByTag<Label>(RoundContext::TAG_FULL_NUM)) {
            counter->setString(std::to_string(packedVehicleNum_));
        }
    }
    // The tally's own score is stored here and not added to score_. It must be stored before
    // carTallied, whose handler may count it.
    trainScores_.push_back(tally);
    events_.carTallied();
}

int ScoreKeeper::fullCarCount() const { return Scoring::fullCars(trainScores_); }

void ScoreKeeper::showPlayData(int standingCombos) {
    const float cx = Director::getInstance()->getVisibleRect().getMidX();
    Node* headerBg =
        round_.getChildByTag(RoundContext::TAG_HEADER)->getChildByTag(RoundContext::TAG_HEADER_BG);
    const float headerBottom = headerBg->getPositionY() - headerBg->getContentSize().height;

    Sprite* comboBg = Sprite::create("pzl/combo_bg.png");
    comboBg->setAnchorPoint({1.0f, 0.5f});
    // The two backgrounds sit either side of cx + 30, 2.5 away each, leaving a gap of 5.
    comboBg->setPosition(cx + 30 - 2.5f, headerBottom - comboBg->getContentSize().height / 2 - 1);
    round_.addChild(comboBg, RoundContext::TAG_COMBO_BG, RoundContext::TAG_COMBO_BG);

    Sprite* fullBg = Sprite::create("pzl/full_bg.png");
    fullBg->setAnchorPoint({0.0f, 0.5f});
    fullBg->setPosition(cx + 30 + 2.5f, comboBg->getPositionY());
    round_.addChild(fullBg, RoundContext::TAG_FULL_BG, RoundContext::TAG_FULL_BG);

    auto counter = [&](int value, const Color4B& outline, const Vec2& position, int tag) {
        Label* label = Label::createWithTTF(std::to_string(value), GAME_FONT, 36);
        label->setTextColor(Color4B(255, 255, 255, 255));
        label->enableOutline(outline, 3);
        // The lower right corner is fixed, so longer numbers grow to the left.
        label->setAnchorPoint({1.0f, 0.0f});
        label->setPosition(position);
        round_.addChild(label, tag, tag);
    };
    counter(standingCombos, Color4B(13, 174, 255, 255),
            {comboBg->getPositionX() - 4, comboBg->getPositionY() - comboBg->getContentSize().height / 2 - 7},
            RoundContext::TAG_COMBO_NUM);
    counter(packedVehicleNum_, Color4B(255, 26, 26, 255),
            {fullBg->getPositionX() + fullBg->getContentSize().width - 4,
             fullBg->getPositionY() - fullBg->getContentSize().height / 2 - 7},
            RoundContext::TAG_FULL_NUM);
}
