/*
 * Ties the stage window's taps to the tutorial script, whose step number lives in the layer
 * beneath. Ticking an item calls showWindow on that layer, and at the second station play does
 * nothing until the step there reaches 3. The remaining overrides supply the training values the
 * base window asks for.
 */
#include "game/tutorial/TutorialStageWindow.h"

#include "game/session/StageManager.h"
#include "game/tutorial/TutorialStageLayer.h"
#include "game/tutorial/TutorialSteps.h"

namespace {
constexpr int SCORE_ITEM = 1;
constexpr int SHOPPING_STAGE = 1;  // the score item is taught at training station 2
constexpr int PLAY_UNLOCKED_STEP = 3;

bool atShoppingStage() { return StageManager::getInstance()->getStage() == SHOPPING_STAGE; }
}  // namespace

void TutorialStageWindow::play() {
    if (atShoppingStage() && line().getShowTutoWindowNum() < PLAY_UNLOCKED_STEP) return;
    StageWindow::play();
}

void TutorialStageWindow::toggleItem(int item) {
    if (!isOnStageSelect()) return;
    if (!isTicked(item) && canAfford(item)) {
        tick(item);
        // Reached only by a fresh tick, so tapping a ticked item again cannot move the script a
        // second time.
        line().showWindow();
    }
    showCoinsLeft();
}

std::string TutorialStageWindow::lineName() const { return TutorialStageLayer::LINE_NAME; }

int TutorialStageWindow::timeLimit() const { return TutorialSteps::TIME_LIMIT; }

int TutorialStageWindow::price(int item) const { return item == SCORE_ITEM ? 0 : StageWindow::price(item); }

bool TutorialStageWindow::takesTouchOn(int item) const { return item == SCORE_ITEM && atShoppingStage(); }

// The cast is unchecked: this window must only be opened over a TutorialStageLayer.
TutorialStageLayer& TutorialStageWindow::line() const { return static_cast<TutorialStageLayer&>(layer()); }
