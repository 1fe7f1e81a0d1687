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
#include "game/data/StageDataReader.h"
#include "game/progress/DataManager.h"
#include "game/round/BlockObj.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/ScriptWindow.h"
#include "game/tutorial/TutorialHeaderLayer.h"
#include "game/ui/BandColor.h"
#include "game/ui/ModalLayer.h"

using namespace engine;

namespace {

const char* const T1 =
    "乗客を電車に詰め込む簡単なお仕事だよ！\nでもここの乗客は変な人ばかりだからちょっと大変かもね！";
const char* const T2 =
    "乗客をスワイプして電車内に詰め込もう！\nホームにいる乗客をタップすれば反転するよ！\n"
    "形が合わない時は試してみてね！\nそれじゃあ乗客を電車に詰め込んでみてね！";
const char* const T3 =
    "【タップ】で乗客を【反転】\n【スワイプ】で乗客を【配置】\n"
    "これができればカンペキだよ！それと【制限時間】は右上を確認してね！";
const char* const T4 =
    "詰め込めない乗客がいたら警備隊に引き渡すといいかも！\n【鉄道警備隊】まで乗客を【スワイプ】してみよう！";
const char* const T5 =
    "乗客を選んで配置すればピッタリ満車も狙えるよ！\n右下の【次の車両へ】を押して\n"
    "【車両を変更】したほう良い時もあるから臨機応変にね！それじゃあ、時間いっぱい乗客をつめこんで慣れてみよう"
    "！";
const char* const T6 =
    "お疲れ様！大成功だね！\n初回クリア時はコインが貰えるよ！\n"
    "それに各駅の★を集めていけば更にコインがもらえるから積極的に狙っていこう！";
const char* const T7 = "今回はコンボについて説明するよ。\nガラの悪そうな2人を密着させて置いてみよう！";
const char* const T8 =
    "特定の乗客を密着させて詰め込むとコンボが発生！\n"
    "スコアにボーナスもあるから、高得点を狙いたい時はコンボを発生させてみよう！\n\n"
    "色んな乗客を組み合わせてコンボを探してみてね！";
const char* const T9 = "これで研修は終了です！\nさぁここから本番！\n\n目指せツメコミマスター！";

// The passengers each lesson hands out first, in this order.
const std::vector<int> FIRST_LESSON_PASSENGERS = {0, 1, 2, 6, 8};
const std::vector<int> SECOND_LESSON_PASSENGERS = {4, 8};

// Steps of the script where the round waits for the practice or the result.
constexpr int FIRST_ROUND_PLACE = 2;
constexpr int FIRST_ROUND_THROW = 4;
constexpr int FIRST_ROUND_RESULT = 5;
constexpr int SECOND_ROUND_FIRST_PLACE = 1;
constexpr int SECOND_ROUND_SECOND_PLACE = 2;
constexpr int SECOND_ROUND_RESULT = 3;

struct FingerLesson {
    const char* ghostFrame;
    Vec2 fingerOffset;
};

}  // namespace

const std::vector<std::vector<int>> TutorialGameScene::BLOCKS_TABLE = {
    {0, 1, 2, 6, 7, 8, 18, 22},
    {1, 2, 4, 5, 8, 9, 18, 22},
};

Scene* TutorialGameScene::createScene() { return Scene::createWith(create(), BandColor::ROUND); }

TutorialGameScene* TutorialGameScene::create() {
    clearLastError();
    return createRef<TutorialGameScene>();
}

bool TutorialGameScene::firstRound() { return StageManager::getInstance()->getStage() == 0; }

bool TutorialGameScene::firstLesson() { return DataManager::getInstance()->getTutorial() == 0; }

HeaderLayer* TutorialGameScene::createHeader() const { return TutorialHeaderLayer::create(); }

std::string TutorialGameScene::screenName() const {
    return "TutorialGame_" + std::to_string(DataManager::getInstance()->getTutorial() + 1);
}

RoundSetup TutorialGameScene::makeSetup() const {
    RoundSetup setup = GameScene::makeSetup();
    setup.stageFile = StageDataReader::TUTORIAL_FILE;
    setup.fixedTimeLimit = TIME_LIMIT;
    setup.blockSets = BLOCKS_TABLE;
    setup.scriptedKinds = firstLesson() ? FIRST_LESSON_PASSENGERS : SECOND_LESSON_PASSENGERS;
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
    const bool placed = move.kind == RoundMove::Kind::Drop && practice() == Practice::PLACE &&
                        !play().passenger(move.passenger).liftedFromCar;
    const bool thrown = move.kind == RoundMove::Kind::Throw && practice() == Practice::THROW;
    if (placed || thrown) showTutorialWindow();
}

TutorialGameScene::Practice TutorialGameScene::practice() const {
    if (firstLesson()) {
        if (step_ == FIRST_ROUND_PLACE) return Practice::PLACE;
        return step_ == FIRST_ROUND_THROW ? Practice::THROW : Practice::NONE;
    }
    return step_ == SECOND_ROUND_FIRST_PLACE || step_ == SECOND_ROUND_SECOND_PLACE ? Practice::PLACE
                                                                                   : Practice::NONE;
}

CellIndex TutorialGameScene::targetCell() const {
    return !firstLesson() && step_ == SECOND_ROUND_SECOND_PLACE ? CellIndex{1, 0} : CellIndex{0, 0};
}

bool TutorialGameScene::isTarget(std::optional<CellIndex> cell) const {
    return cell && *cell == targetCell();
}

bool TutorialGameScene::keepsPlacedPassengers() const {
    return (firstLesson() && step_ == FIRST_ROUND_THROW) || (!firstLesson() && practice() == Practice::PLACE);
}

bool TutorialGameScene::inFreePlay() const {
    return firstRound() ? step_ >= FIRST_ROUND_RESULT : step_ >= SECOND_ROUND_RESULT;
}

void TutorialGameScene::resumeGame() {
    if (inFreePlay()) {
        GameScene::resumeGame();
        return;
    }
    resumePassengers();
    removeChildByTag(TAG_PAUSE_WINDOW);
}

void TutorialGameScene::onBackKey() {
    if (!getChildByTag(TAG_SCRIPT)) GameScene::onBackKey();
}

void TutorialGameScene::onResultStars() {
    step_ = firstRound() ? FIRST_ROUND_RESULT : SECOND_ROUND_RESULT;
    showTutorialWindow();
}

void TutorialGameScene::leaveAfterResult() {
    SceneRouter::go(DataManager::getInstance()->isTutorialEnd() ? Destination::AREA_SELECT
                                                                : Destination::STAGE_SELECT);
}

void TutorialGameScene::showTutorialWindow() {
    freeze();
    ModalLayer* blocker = ModalLayer::create();
    blocker->setOpacity(0);
    addChild(blocker, TAG_SCRIPT, TAG_SCRIPT);
    if (firstRound()) {
        firstRoundStep(*blocker);
    } else {
        secondRoundStep(*blocker);
    }
}

void TutorialGameScene::firstRoundStep(Node& blocker) {
    switch (step_) {
        case 0:
            openWindow(blocker, T1, 300, [this] { showTutorialWindow(); });
            break;
        case 1:
            openWindow(blocker, T2, 400, [this] {
                resumePassengers();
                showMoveBlockArrow();
                showFinger();
            });
            break;
        case FIRST_ROUND_PLACE:
            removeArrow();
            removeFinger();
            if (auto* header = getChildByTag<TutorialHeaderLayer>(TAG_HEADER)) header->showTimerArrow();
            openWindow(blocker, T3, 300, [this] {
                resumeAll();
                if (auto* header = getChildByTag<TutorialHeaderLayer>(TAG_HEADER)) header->removeArrow();
                showTutorialWindow();
            });
            break;
        case 3:
            openWindow(blocker, T4, 300, [this] {
                resumePassengers();
                showTrashBoxArrow();
                showFinger();
            });
            break;
        case FIRST_ROUND_THROW:
            removeArrow();
            removeFinger();
            openWindow(blocker, T5, 380, [this] { resumeAll(); });
            break;
        case FIRST_ROUND_RESULT:
            openWindow(blocker, T6, 300, [this] { finishTutorialStep(1); });
            break;
        default:
            blocker.removeFromParent();
            break;
    }
}

void TutorialGameScene::secondRoundStep(Node& blocker) {
    switch (step_) {
        case 0:
            openWindow(blocker, T7, 300, [this] {
                resumePassengers();
                showFinger();
            });
            break;
        case SECOND_ROUND_FIRST_PLACE:
            // The first of the pair is in: straight on to the second, without a window.
            blocker.removeFromParent();
            removeFinger();
            resumePassengers();
            step_ = SECOND_ROUND_SECOND_PLACE;
            showFinger();
            break;
        case SECOND_ROUND_SECOND_PLACE:
            removeFinger();
            openWindow(blocker, T8, 420, [this] { resumeAll(); });
            break;
        case SECOND_ROUND_RESULT:
            openWindow(blocker, T9, 300, [this] {
                finishTutorialStep(2);
                StageManager::getInstance()->resetData();
            });
            break;
        default:
            blocker.removeFromParent();
            break;
    }
}

// Every OK moves the script one step on and takes its own blocker away first, so that
// what it opens next stands on a blocker of its own.
void TutorialGameScene::openWindow(Node& blocker, const char* text, float height,
                                   std::function<void()> afterOk) {
    Node* own = &blocker;
    ScriptWindow::open(blocker, text, height, [this, own, afterOk = std::move(afterOk)] {
        ++step_;
        own->removeFromParent();
        afterOk();
    });
}

// Progress is saved as the round's last window is closed, however the round went.
void TutorialGameScene::finishTutorialStep(int progress) {
    DataManager::getInstance()->setTutorial(progress);
    DataManager::getInstance()->save();
    showResultOkBtnArrow();
}

void TutorialGameScene::freeze() {
    if (getIsPause()) return;
    setIsPause(true);
    pause();
    for (Node* child : getChildren()) child->pause();
}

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
    const bool throwing = practice() == Practice::THROW;
    const FingerLesson lesson =
        firstLesson()
            ? (throwing ? FingerLesson{"p2_w1_h2.png", {38, 0}} : FingerLesson{"p3_w5_h2.png", {140, 35}})
            : (step_ == SECOND_ROUND_FIRST_PLACE ? FingerLesson{"p5_w2_h4.png", {35, 35}}
                                                 : FingerLesson{"p9_w2_h2.png", {35, 35}});
    Vec2 spot;
    if (throwing) {
        spot = getChildByTag(TAG_TRASH)->getPosition();
    } else {
        const CellIndex cell = targetCell();
        const Sprite* cellSprite = carGrid().cellSprite(cell.column, cell.row);
        spot = convertToNodeSpace(cellSprite->getParent()->convertToWorldSpace(cellSprite->getPosition()));
    }
    Sprite* ghost = Sprite::createWithSpriteFrameName(lesson.ghostFrame);
    ghost->setAnchorPoint({0, 0});
    ghost->setOpacity(0);
    ghost->setPosition(spot);
    addChild(ghost, TAG_GHOST, TAG_GHOST);
    ghost->runAction(
        RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 200), FadeTo::create(0.5f, 0)})));

    Sprite* finger = Sprite::create("tutorial/finger.png");
    finger->setScale(0.5f);
    const Size size = finger->getBoundingBox().size;
    Vec2 start;
    if (const Node* waiting = spriteOf(play().waiting())) {
        const Rect box = waiting->getBoundingBox();
        start = Vec2(box.getMidX(), box.getMidY()) - Vec2(size.width / 2, size.height / 2);
    }
    if (!throwing) start.x -= 20;
    const Vec2 target = throwing ? spot + Vec2(lesson.fingerOffset.x - size.width / 4, -size.height / 4)
                                 : spot + lesson.fingerOffset;
    finger->setPosition(start);
    addChild(finger, TAG_FINGER, TAG_FINGER);
    finger->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.3f), MoveTo::create(0.7f, target),
                                                DelayTime::create(0.5f), Place::create(start)})));
}

void TutorialGameScene::removeFinger() {
    removeChildByTag(TAG_FINGER);
    removeChildByTag(TAG_GHOST);
}

void TutorialGameScene::showMoveBlockArrow() {
    const Node* pool = getChildByTag(TAG_POOL);
    Sprite* arrow = BouncingArrow::create();
    arrow->setPosition(pool->getPositionX(), pool->getPositionY() + pool->getContentSize().height / 2 - 25);
    addChild(arrow, TAG_ARROW, TAG_ARROW);
}

void TutorialGameScene::showTrashBoxArrow() {
    const Node* trash = getChildByTag(TAG_TRASH);
    Sprite* arrow = BouncingArrow::create();
    arrow->setPosition(trash->getPositionX(), trash->getPositionY() + trash->getContentSize().height / 2);
    addChild(arrow, TAG_ARROW, TAG_ARROW);
}

void TutorialGameScene::showResultOkBtnArrow() {
    Node* window = getChildByTag(TAG_RESULT_WINDOW);
    Node* menu = window ? window->getChildByName("Buttons") : nullptr;
    const Node* ok = menu ? menu->getChildByName("OkBtn") : nullptr;
    if (!ok) return;
    Sprite* arrow = BouncingArrow::create();
    arrow->setPosition(ok->getPositionX() + ok->getContentSize().width / 2,
                       ok->getPositionY() + ok->getContentSize().height);
    window->addChild(arrow);
}
