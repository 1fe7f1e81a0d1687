/*
 * Lays a script of steps over the normal round. The board opening, a practice move taken and the
 * result's stars each call showTutorialWindow, which freezes the round and opens the window for
 * step_, or passes a step without text straight through. Then step_ moves on and afterStep wakes
 * the round, puts up the pointers, opens the next window or saves progress. step_ is the one
 * position shared by the windows, which read the station's list, and by the practice rules, which
 * read the lesson's list.
 */
#include "game/tutorial/TutorialGameScene.h"

#include "engine/core/Scene.h"
#include "engine/core/actions/CallFunc.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/FadeTo.h"
#include "engine/core/actions/MoveTo.h"
#include "engine/core/actions/Place.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "game/data/BlockSets.h"
#include "game/data/StageDataReader.h"
#include "game/progress/DataManager.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/ScriptWindow.h"
#include "game/tutorial/TutorialBlockObj.h"
#include "game/tutorial/TutorialHeaderLayer.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/ui/BandColor.h"
#include "game/ui/ModalLayer.h"

using namespace engine;

namespace {

// The passengers each lesson hands out first, in this order.
const std::vector<int> FIRST_LESSON_PASSENGERS = {0, 1, 2, 6, 8};
const std::vector<int> SECOND_LESSON_PASSENGERS = {4, 8};

}  // namespace

const std::vector<std::vector<int>>& TutorialGameScene::BLOCKS_TABLE = BlockSets::TRAINING;

Scene* TutorialGameScene::createScene() { return Scene::createWith(create(), BandColor::ROUND); }

TutorialGameScene* TutorialGameScene::create() {
    // An error left from an earlier attempt is cleared first, so that one found after a nullptr
    // belongs to this attempt.
    clearLastError();
    return createRef<TutorialGameScene>();
}

bool TutorialGameScene::firstRound() { return StageManager::getInstance()->getStage() == 0; }

bool TutorialGameScene::firstLesson() { return DataManager::getInstance()->getTutorial() == 0; }

HeaderLayer* TutorialGameScene::createHeader() const { return TutorialHeaderLayer::create(); }

BlockObj* TutorialGameScene::createPassenger(int id, const PassengerKind& kind, PassengerListener& hand) {
    return TutorialBlockObj::create(id, kind, hand);
}

std::string TutorialGameScene::screenName() const {
    return "TutorialGame_" + std::to_string(DataManager::getInstance()->getTutorial() + 1);
}

RoundSetup TutorialGameScene::makeSetup() const {
    RoundSetup setup = GameScene::makeSetup();
    setup.stageFile = StageDataReader::TUTORIAL_FILE;
    setup.fixedTimeLimit = TutorialSteps::TIME_LIMIT;
    setup.blockSets = BLOCKS_TABLE;
    setup.scriptedKinds = firstLesson() ? FIRST_LESSON_PASSENGERS : SECOND_LESSON_PASSENGERS;
    // The round's result is not recorded, so the tutorial's progress is saved separately, by
    // finishTutorialStep.
    setup.policy = {.showsAds = false,
                    .recordsResult = false,
                    .remembersStation = false,
                    .canRetry = false,
                    .canLeaveRound = false,
                    .sharesStation = false,
                    .drawsRare = false};
    return setup;
}

// A practice drop from the pool, or a practice throw, moves the script on.
void TutorialGameScene::onMoveTaken(const RoundMove& move) {
    // Shifting a passenger who was already in the car does not count as the practice. The cell is
    // not checked again here, because TutorialScript accepts a drop in a placement step only on
    // the target cell. Both tests read the current step, so they come before showTutorialWindow
    // moves it on.
    const bool placed = move.kind == RoundMove::Kind::Drop && practice() == Practice::PLACE &&
                        !play().passenger(move.passenger).liftedFromCar;
    const bool thrown = move.kind == RoundMove::Kind::Throw && practice() == Practice::THROW;
    if (placed || thrown) showTutorialWindow();
}

// The script follows the training station; the touch rules follow the tutorial's progress.
const TutorialStep* TutorialGameScene::lessonStep() const {
    const auto& steps = TutorialSteps::of(firstLesson());
    // Past the end of the list there is no step, which the callers read as no practice, no kept
    // passengers and no finger.
    return step_ < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(step_)] : nullptr;
}

TutorialGameScene::Practice TutorialGameScene::practice() const {
    const TutorialStep* step = lessonStep();
    return step ? step->practice : Practice::NONE;
}

CellIndex TutorialGameScene::targetCell() const {
    const TutorialStep* step = lessonStep();
    return step ? step->target : CellIndex{0, 0};
}

bool TutorialGameScene::isTarget(std::optional<CellIndex> cell) const {
    return cell && *cell == targetCell();
}

bool TutorialGameScene::keepsPlacedPassengers() const {
    const TutorialStep* step = lessonStep();
    return step && step->keepsPlaced;
}

// step_ moves on as a step is completed, so free play starts once the last step before the result
// is done, and it still holds while the result shows.
bool TutorialGameScene::inFreePlay() const { return step_ >= TutorialSteps::resultStep(firstRound()); }

void TutorialGameScene::resumeGame() {
    if (inFreePlay()) {
        GameScene::resumeGame();
        return;
    }
    // The base class is not called here, so the pause window has to be removed by hand.
    resumePassengers();
    removeChildByTag(TAG_PAUSE_WINDOW);
}

void TutorialGameScene::onBackKey() {
    // The blocker under TAG_SCRIPT stands for an open window: steps without text remove theirs
    // before they return.
    if (!getChildByTag(TAG_SCRIPT)) GameScene::onBackKey();
}

// The result's buttons wait under the script's last window, so that one OK shows at a time.
void TutorialGameScene::onResultStars() {
    // The script jumps to the result's step from wherever play stood, so a round that ended early
    // still gets its closing windows.
    step_ = TutorialSteps::resultStep(firstRound());
    showResultButtons(false);
    showTutorialWindow();
}

void TutorialGameScene::showResultButtons(bool shown) {
    Node* window = getChildByTag(TAG_RESULT_WINDOW);
    if (Node* buttons = window ? window->getChildByName("Buttons") : nullptr) buttons->setVisible(shown);
}

void TutorialGameScene::leaveAfterResult() {
    SceneRouter::go(DataManager::getInstance()->isTutorialEnd() ? Destination::AREA_SELECT
                                                                : Destination::STAGE_SELECT);
}

void TutorialGameScene::showTutorialWindow() {
    // Freezing comes before the blocker is added, so the blocker is not among the children that
    // are paused and its OK can still answer.
    freeze();
    ModalLayer* blocker = ModalLayer::create();
    blocker->setOpacity(0);
    addChild(blocker, TAG_SCRIPT, TAG_SCRIPT);
    const auto& steps = TutorialSteps::of(firstRound());
    if (step_ >= static_cast<int>(steps.size())) {
        blocker->removeFromParent();
        return;
    }
    const TutorialStep& step = steps[static_cast<size_t>(step_)];
    auto* header = getChildByTag<TutorialHeaderLayer>(TAG_HEADER);
    // The pointers of the practice just done go before the next text appears.
    if (step.clearsPointers) {
        removeArrow();
        removeFinger();
    }
    if (step.pointsAtTimer && header) header->showTimerArrow();
    if (!step.text) {
        blocker->removeFromParent();
        // The step is counted before afterStep runs: the finger it shows and the window it may
        // open both look up step_, and must find the step now beginning, not the one just
        // finished.
        ++step_;
        afterStep(step);
        return;
    }
    // Every OK moves the script one step on and takes its own blocker away first, so that
    // what it opens next stands on a blocker of its own.
    const char* text = step.failedText && !play().isClear() ? step.failedText : step.text;
    ScriptWindow::open(*blocker, text, step.height, [this, blocker, &step] {
        ++step_;
        blocker->removeFromParent();
        afterStep(step);
    });
}

void TutorialGameScene::afterStep(const TutorialStep& step) {
    // Waking the round comes before opensNext. The next window freezes the round again, whereas a
    // resume after it would set the round going behind the open window.
    if (step.resume == TutorialStep::Resume::PASSENGERS) resumePassengers();
    if (step.resume == TutorialStep::Resume::ALL) resumeAll();
    if (auto* header = getChildByTag<TutorialHeaderLayer>(TAG_HEADER); header && step.pointsAtTimer) {
        header->removeArrow();
    }
    if (step.point == TutorialStep::Point::POOL) showMoveBlockArrow();
    if (step.point == TutorialStep::Point::TRASH) showTrashBoxArrow();
    if (step.point != TutorialStep::Point::NONE) showFinger();
    if (step.opensNext) showTutorialWindow();
    // A value of 0 means that the step completes no lesson.
    if (step.finishes > 0) finishTutorialStep(step.finishes);
    if (step.dropsItems) StageManager::getInstance()->resetData();
}

// Progress is saved as the round's last window is closed, however the round went.
void TutorialGameScene::finishTutorialStep(int progress) {
    // Progress is set and saved before the buttons return, so leaveAfterResult already sees it
    // when it chooses between the line map and the station map. From here on firstLesson also
    // answers for the new progress.
    DataManager::getInstance()->setTutorial(progress);
    DataManager::getInstance()->save();
    showResultButtons(true);
    showResultOkBtnArrow();
}

void TutorialGameScene::freeze() {
    // A window that follows another directly finds the round already frozen and leaves it so.
    if (getIsPause()) return;
    setIsPause(true);
    pause();
    for (Node* child : getChildren()) child->pause();
}

// The scene itself stays paused, and with it the round's timer, while its children move again.
// resumeAll differs only in waking the scene as well.
void TutorialGameScene::resumePassengers() {
    setIsPause(false);
    for (Node* child : getChildren()) child->resume();
}

void TutorialGameScene::resumeAll() {
    setIsPause(false);
    resume();
    for (Node* child : getChildren()) child->resume();
}

void TutorialGameScene::showFinger() {
    const TutorialStep* lesson = lessonStep();
    // Steps without a ghost picture have nothing to demonstrate.
    if (!lesson || !lesson->ghostFrame) return;
    const bool throwing = lesson->practice == Practice::THROW;
    Vec2 spot;
    if (throwing) {
        spot = requireChild(TAG_TRASH)->getPosition();
    } else {
        const CellIndex cell = targetCell();
        const Sprite* cellSprite = carGrid().cellSprite(cell.column, cell.row);
        // The cell's sprite is placed in its own parent's space, while the ghost becomes a child
        // of the scene, so the position goes through world space.
        spot = convertToNodeSpace(cellSprite->getParent()->convertToWorldSpace(cellSprite->getPosition()));
    }
    Sprite* ghost = Sprite::createWithSpriteFrameName(lesson->ghostFrame);
    ghost->setAnchorPoint({0, 0});
    ghost->setOpacity(0);
    ghost->setPosition(spot);
    addChild(ghost, TAG_GHOST, TAG_GHOST);
    // The ghost starts invisible, rises to opacity 200 and fades out again, one blink a second.
    ghost->runAction(
        RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 200), FadeTo::create(0.5f, 0)})));

    Sprite* finger = Sprite::create("tutorial/finger.png");
    finger->setScale(0.5f);
    const Size size = finger->getBoundingBox().size;
    Vec2 start;
    if (const Node* waiting = spriteOf(play().waiting())) {
        const Rect box = waiting->getBoundingBox();
        // The finger starts half its scaled size left of and below the passenger's middle. With
        // the middle at (200, 100) and a finger of 60 by 80 that is (170, 60), and a placement
        // step shifts it on to (150, 60).
        start = Vec2(box.getMidX(), box.getMidY()) - Vec2(size.width / 2, size.height / 2);
    }
    if (!throwing) start.x -= 20;
    const Vec2 target = throwing ? spot + Vec2(lesson->fingerOffset.x - size.width / 4, -size.height / 4)
                                 : spot + lesson->fingerOffset;
    finger->setPosition(start);
    addChild(finger, TAG_FINGER, TAG_FINGER);
    // One round of the gesture takes 1.5 s: a wait on the passenger, the slide, a rest at the
    // goal, then a jump back without a return slide.
    finger->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.3f), MoveTo::create(0.7f, target),
                                                DelayTime::create(0.5f), Place::create(start)})));
}

void TutorialGameScene::removeFinger() {
    removeChildByTag(TAG_FINGER);
    removeChildByTag(TAG_GHOST);
}

// Above the waiting passenger, pointing up: the way the drag goes.
void TutorialGameScene::showMoveBlockArrow() {
    const Node* waiting = spriteOf(play().waiting());
    // With nobody waiting, the arrow stands over the pool itself.
    const Node& target = waiting ? *waiting : *requireChild(TAG_POOL);
    BouncingArrow::beside(*this, target, BouncingArrow::Side::ABOVE, BouncingArrow::Way::UP, TAG_ARROW,
                          TAG_ARROW);
}

void TutorialGameScene::showTrashBoxArrow() {
    BouncingArrow::beside(*this, *requireChild(TAG_TRASH), BouncingArrow::Side::ABOVE,
                          BouncingArrow::Way::DOWN, TAG_ARROW, TAG_ARROW);
}

void TutorialGameScene::showResultOkBtnArrow() {
    Node* window = getChildByTag(TAG_RESULT_WINDOW);
    Node* menu = window ? window->getChildByName("Buttons") : nullptr;
    const Node* ok = menu ? menu->getChildByName("OkBtn") : nullptr;
    // The arrow is a child of the result window, not of the scene, so it goes with the window and
    // removeArrow does not reach it.
    if (ok) BouncingArrow::beside(*window, *ok, BouncingArrow::Side::ABOVE, BouncingArrow::Way::DOWN);
}
