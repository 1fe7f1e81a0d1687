/*
 * Filters the drops of a training round by the lesson's current practice step. With no practice
 * the base class decides; otherwise a drop that matches the taught move is carried out, and the
 * others go back to their start.
 */
#include "game/tutorial/TutorialBlockObj.h"

#include "game/round/RoundContext.h"
#include "game/tutorial/TutorialGameScene.h"

using namespace engine;

namespace {
// Outside a lesson every move is free.
TutorialGameScene::Practice practiceOf(const TutorialGameScene* lesson) {
    return lesson ? lesson->practice() : TutorialGameScene::Practice::NONE;
}
}  // namespace

TutorialBlockObj* TutorialBlockObj::create(int w, int h) { return createRef<TutorialBlockObj>(w, h); }

bool TutorialBlockObj::onTouchBegan(Touch* touch, Event* event) {
    const TutorialGameScene* scene = lesson();
    // In such a step a placed passenger cannot be picked up again, since the touch is refused
    // before the base class sees it.
    if (scene && scene->keepsPlacedPassengers() && getName() == "MOVED_BLOCK") return false;
    return BlockObj::onTouchBegan(touch, event);
}

void TutorialBlockObj::dropInsideCar(RoundContext* scene) {
    TutorialGameScene* tutorial = lesson();
    const TutorialGameScene::Practice practice = practiceOf(tutorial);
    if (practice == TutorialGameScene::Practice::NONE) {
        BlockObj::dropInsideCar(scene);
        return;
    }
    // Past the return above, tutorial is not null, because practiceOf answers NONE without a
    // lesson.
    const bool moved = getPosition() != getBeforePoint();
    if (practice != TutorialGameScene::Practice::PLACE || !moved || scene->isCollisionBlock(this) ||
        !tutorial->isTarget(scene->snapCellOf(this))) {
        sendBack(scene);
        return;
    }
    // Only a passenger that came from outside the cells moves the script on; one already in the
    // car is just set down again.
    const bool fromPool = !scene->isInCells(getBeforePoint());
    scene->setCellPosition(this);
    scene->setIsMoveBlock(false);
    if (!fromPool) return;
    // The next passenger is brought up before the window freezes the round.
    scene->moveToNextBlock();
    tutorial->showTutorialWindow();
}

void TutorialBlockObj::dropOutsideCar(RoundContext* scene) {
    TutorialGameScene* tutorial = lesson();
    const TutorialGameScene::Practice practice = practiceOf(tutorial);
    if (practice == TutorialGameScene::Practice::NONE) {
        BlockObj::dropOutsideCar(scene);
    } else if (practice == TutorialGameScene::Practice::THROW && scene->isTrashBox(this)) {
        throwAway(scene);
        tutorial->showTutorialWindow();
    } else {
        sendBack(scene);
    }
}

// Null when the round is not a training round.
TutorialGameScene* TutorialBlockObj::lesson() const { return dynamic_cast<TutorialGameScene*>(round()); }

// Back where the drag began, unmirrored and waiting.
void TutorialBlockObj::sendBack(RoundContext* scene) {
    moveBeforePoint();
    setName("MoveBlock");
    scene->setIsMoveBlock(false);
}
