/*
 * Drives a round from tick: while hand_.step() returns true nothing else is decided, then come the
 * training script, the pause window, the end of the round and last a move from the chooser. Each
 * action goes through startAction, which zeroes sinceAction_ and draws a new pause_, the pair that
 * gates the next one. Touch points are worked out from the live nodes in world coordinates and
 * passed to hand_.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/play/RoundSummary.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/GameScene.h"
#include "game/tutorial/ScriptWindow.h"
#include "game/tutorial/TutorialGameScene.h"

using namespace engine;

namespace {
// The result window opens 1.9 s after time-up and has shown everything 1.7 s later.
constexpr float ROUND_END_AFTER_TIMEUP = 3.8f;

GameScene* runningRound() {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* layer = scene ? scene->getTopLayer() : nullptr;
    return layer && layer->getName() == "GameScene" ? dynamic_cast<GameScene*>(layer) : nullptr;
}
}  // namespace

AutoPlayer::AutoPlayer(Finished onFinished, Moment onMoment, PlayerKind kind)
    : onFinished_(std::move(onFinished)), onMoment_(std::move(onMoment)), kind_(kind) {}

std::string AutoPlayer::summarize(const GameScene& round) { return RoundSummary::line(round.play()); }

void AutoPlayer::tick(float dt) {
    if (finished_) return;
    // Counted before the hand is asked, so a gesture's own time is part of the pause: after a 0.4
    // s drag with a pause of 1.0 s, the next move comes about 0.6 s after the finger lifts.
    sinceAction_ += dt;
    if (hand_.step()) return;
    GameScene* round = runningRound();
    if (!round) return;
    noticeMoments(*round);
    if (followScript(*round) || resumeIfPaused(*round)) return;
    if (round->play().isTimeUp()) {
        sinceTimeUp_ += dt;
        if (sinceTimeUp_ >= ROUND_END_AFTER_TIMEUP) {
            moment("result");
            // Set before the callback, so later ticks return at once and the summary is told once.
            finished_ = true;
            onFinished_(summarize(*round));
        }
        return;
    }
    if (sinceAction_ >= pause_ && !round->play().isLocked()) act(*round);
}

// Tests the round's state afresh on each tick that gets this far and leaves it to moment() to drop
// repeats.
void AutoPlayer::noticeMoments(const GameScene& scene) {
    const Round& round = scene.play();
    if (!round.isLocked()) moment("start");
    if (!round.inCar().empty()) moment("first-placement");
    if (round.isCarFull()) moment("full-car");
    if (round.isTimeUp()) moment("time-up");
}

// Each moment is told once.
void AutoPlayer::moment(const std::string& name) {
    if (!onMoment_ || std::find(momentsSeen_.begin(), momentsSeen_.end(), name) != momentsSeen_.end()) return;
    momentsSeen_.push_back(name);
    onMoment_(name);
}

MoveChooser& AutoPlayer::chooserFor(const Round& round) {
    // Made on first use because it needs the running round, then kept, so whatever it has built up
    // carries over from move to move.
    if (!chooser_) chooser_ = MoveChooser::make(kind_, round);
    return *chooser_;
}

// An action starts: the next may come once the chooser's pause has passed.
void AutoPlayer::startAction(const Round& round) {
    sinceAction_ = 0;
    pause_ = chooserFor(round).pause();
}

void AutoPlayer::act(GameScene& round) {
    const Round& play = round.play();
    BlockObj* waiting = round.spriteOf(play.waiting());
    // Leaves before startAction, so the next tick may try again without a new pause.
    if (!waiting) return;
    const PlayerMove move = chooserFor(play).choose(play);
    startAction(play);
    switch (move.kind) {
        case PlayerMove::Place:
            place(round, *waiting, move.at);
            break;
        // The tap only turns the passenger. After the pause the chooser is asked again and sees it
        // in its new shape.
        case PlayerMove::Mirror:
            tap(TouchHand::centreOf(*waiting));
            break;
        case PlayerMove::Throw:
            throwAway(round, *waiting);
            break;
        case PlayerMove::SendCar:
            sendCar(round);
            break;
    }
}

// Back from a trip away the round waits behind the pause window: resume, as a player does.
bool AutoPlayer::resumeIfPaused(GameScene& round) {
    Node* window = round.getChildByTag(GameScene::TAG_PAUSE_WINDOW);
    if (!window) return false;
    Node* buttons = window->getChildByName("Buttons");
    Node* resume = buttons ? buttons->getChildByName("ResumeBtn") : nullptr;
    if (resume && sinceAction_ >= pause_) {
        startAction(round.play());
        tap(TouchHand::centreOf(*resume));
    }
    // True even while the pause still runs: an open window holds back the round's moves and its
    // end.
    return true;
}

// Reads the script from the nodes on screen: an OK button comes first, otherwise a ghost shows the
// move to copy. Ticks spent waiting also return true, which keeps act() from making a move of its
// own.
bool AutoPlayer::followScript(GameScene& round) {
    Node* script = round.getChildByTag(TutorialGameScene::TAG_SCRIPT);
    Node* menu = script ? script->getChildByName(ScriptWindow::OK_MENU_NAME) : nullptr;
    if (Node* ok = menu ? menu->getChildByName(ScriptWindow::OK_NAME) : nullptr) {
        if (sinceAction_ >= pause_) {
            startAction(round.play());
            tap(TouchHand::centreOf(*ok));
        }
        return true;
    }
    const Node* ghost = round.getChildByTag(TutorialGameScene::TAG_GHOST);
    if (!ghost) return false;
    BlockObj* waiting = round.spriteOf(round.play().waiting());
    if (!waiting || sinceAction_ < pause_ || round.play().isLocked()) return true;
    startAction(round.play());
    const Node* trash = round.getChildByTag(GameScene::TAG_TRASH);
    // A ghost at exactly the trash box's position asks for a throw; anywhere else it marks a place
    // to drop.
    if (trash && ghost->getPosition() == trash->getPosition()) {
        throwAway(round, *waiting);
        return true;
    }
    // The ghost stands where the passenger's lower-left corner goes; grip it by a cell.
    const Sprite* cell = waiting->cellSprites().front();
    const Vec2 grip =
        waiting->convertToWorldSpace(cell->getPosition() + Vec2(BlockObj::CELL, BlockObj::CELL) / 2);
    const Size box = waiting->getContentSize();
    drag(grip, round.convertToWorldSpace(ghost->getPosition()) + Vec2(box.width / 2, box.height / 2));
    return true;
}

// The chosen cell gives the lower-left corner and the drop aims at the middle of the passenger's
// box: with the corner at (200, 100) and a box of 80 by 120, the finger lifts at (240, 160).
void AutoPlayer::place(GameScene& round, BlockObj& waiting, CarModel::Placement at) {
    const Sprite* cell = round.carGrid().cellSprite(at.column, at.row);
    const Vec2 corner = cell->getParent()->convertToWorldSpace(cell->getPosition());
    const Size box = waiting.getContentSize();
    drag(TouchHand::centreOf(waiting), corner + Vec2(box.width / 2, box.height / 2));
}

void AutoPlayer::throwAway(GameScene& round, BlockObj& waiting) {
    Node* trash = round.getChildByTag(GameScene::TAG_TRASH);
    Node* pool = round.getChildByTag(GameScene::TAG_POOL);
    if (!trash || !pool) return;
    // A point of the trash box outside the pool, or the drop would mirror instead.
    const Rect box = trash->getBoundingBox();
    const Rect poolBox = pool->getBoundingBox();
    // Tries nine points, the highest row first and each row from the middle rightwards. For a box
    // of 100 by 50 at the origin these start with (50, 45), (75, 45), (90, 45), then (50, 25).
    // Both boxes are in the round's coordinates, so they compare directly; the winner is converted
    // to world space afterwards.
    auto outsidePool = [&]() -> Vec2 {
        for (float fy : {0.9f, 0.5f, 0.1f}) {
            for (float fx : {0.5f, 0.75f, 0.9f}) {
                const Vec2 p(box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy);
                if (!poolBox.containsPoint(p)) return p;
            }
        }
        // Reached when the pool covers all nine points: the middle of the box, one unit below its
        // top edge.
        return {box.getMidX(), box.getMaxY() - 1};
    };
    drag(TouchHand::centreOf(waiting), round.convertToWorldSpace(outsidePool()));
}

void AutoPlayer::sendCar(GameScene& round) {
    Node* menu = round.getChildByTag(GameScene::TAG_NEXT_TRAIN_MENU);
    if (Node* button = menu ? menu->getChildByName("NextTrainBtn") : nullptr)
        tap(TouchHand::centreOf(*button));
}

void AutoPlayer::drag(Vec2 from, Vec2 to) { hand_.drag(from, to, DRAG_SECONDS); }

void AutoPlayer::tap(Vec2 at) { hand_.tap(at); }
