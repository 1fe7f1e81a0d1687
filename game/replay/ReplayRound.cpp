/*
 * Plays a recorded round twice: createScene first runs it through RoundReplay with no scene, to
 * refuse a bad record and learn its last step, and the scene then feeds the same moves to
 * GameScene's own round. Time is counted in fixed steps, so the speed only changes how many of
 * them one update takes. In each step the moves that are due are shown and applied before the
 * round advances.
 */
#include "game/replay/ReplayRound.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/MoveTo.h"
#include "game/data/ComboTable.h"
#include "game/play/RoundReplay.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/replay/ReplayControls.h"
#include "game/round/ScoreBreakdown.h"
#include "game/session/SceneRouter.h"
#include "game/session/StageManager.h"
#include "game/ui/BandColor.h"
#include "game/ui/ModalLayer.h"

using namespace engine;

Scene* ReplayRound::createScene(const RoundRecord& record, const std::string& title, std::string& problem) {
    std::string why;
    const std::optional<Round> replayed = RoundReplay(ComboTable::shared(), BLOCKS_TABLE).play(record, why);
    // A result alone is not enough: any text left in why also refuses the record.
    if (!replayed || !why.empty()) {
        problem = why;
        return nullptr;
    }
    clearLastError();
    ReplayRound* round = createRef<ReplayRound>(record, title, replayed->steps());
    if (!round) problem = lastError();
    return round ? Scene::createWith(round, BandColor::ROUND) : nullptr;
}

bool ReplayRound::init(RoundRecord record, const std::string& title, int lastStep) {
    record_ = std::move(record);
    // At least 1, because update divides by it.
    lastStep_ = std::max(lastStep, 1);
    // The start is the doors' to make, as in any round.
    if (!record_.moves.empty() && record_.moves.front().move.kind == RoundMove::Kind::Start) next_ = 1;
    if (!GameScene::init()) return false;
    if (Node* pause = getChildByTag(TAG_PAUSE_MENU)) pause->setVisible(false);
    controls_ = std::make_unique<ReplayControls>(
        *this, TAG_CONTROLS, title,
        ReplayControls::Callbacks{[this](int speed) { setSpeed(speed); }, [this] { skip(); }, [this] { close(); }});
    return true;
}

RoundSetup ReplayRound::makeSetup() const {
    RoundSetup setup = RoundReplay(ComboTable::shared(), BLOCKS_TABLE).setupOf(record_);
    setup.policy.showsAds = false;
    setup.policy.recordsResult = false;
    setup.policy.remembersStation = false;
    setup.policy.canRetry = false;
    setup.policy.canLeaveRound = false;
    return setup;
}

std::string ReplayRound::screenName() const { return "Replay_" + GameScene::screenName(); }

void ReplayRound::onBoardOpened() {
    if (skipping_) skip();
}

void ReplayRound::update(float) {
    // Time is checked before each step, so at x4 a round that ends on the second step takes no
    // third.
    for (int i = 0; i < speed_ && !play().isTimeUp(); ++i) step();
    if (controls_) controls_->showProgress(static_cast<float>(play().steps()) / static_cast<float>(lastStep_));
}

void ReplayRound::setSpeed(int speed) {
    speed_ = speed;
    controls_->showSpeed(speed);
}

void ReplayRound::skip() {
    // Set before the test, so a skip asked for too early is kept for onBoardOpened to carry out.
    skipping_ = true;
    if (!play().isOpen()) return;
    while (!play().isTimeUp()) step();
}

void ReplayRound::close() {
    StageManager::getInstance()->reopenStageWindowAt(record_.station);
    SceneRouter::go(Destination::STAGE_SELECT);
}

// Several moves can share a step, so all that are due go out in recorded order before time moves
// on.
void ReplayRound::step() {
    while (next_ < record_.moves.size() && record_.moves[next_].step <= play().steps()) show(next_++);
    play(play().advance(Round::STEP));
}

void ReplayRound::show(size_t index) {
    const RoundMove& move = record_.moves[index].move;
    BlockObj* block = spriteOf(move.passenger);
    if (block) {
        // A travel timed for an earlier speed may still be running when the next move falls due;
        // it must not go on pulling the block after that.
        block->stopActionByTag(TRAVEL_TAG);
        block->settle();
    }
    if (move.kind == RoundMove::Kind::Lift && block) {
        // The touch is put at the block's own middle, so with a raise of 0 it stays where it
        // stood: 140 by 70 at (100, 200) gives (170, 235), and followTouch takes off (70, 35)
        // again.
        block->lift(block->getPosition() + Vec2(block->getContentSize().width, block->getContentSize().height) / 2, 0);
        if (!skipping_) travel(*block, index);
    }
    apply(move);
}

void ReplayRound::travel(BlockObj& block, size_t lift) {
    const int id = record_.moves[lift].move.passenger;
    for (size_t i = lift + 1; i < record_.moves.size(); ++i) {
        const RoundRecord::Move& then = record_.moves[i];
        // Only the passenger's next move counts; if that is neither a drop nor a throw, no travel
        // starts.
        if (then.move.passenger != id) continue;
        Vec2 target;
        if (then.move.kind == RoundMove::Kind::Drop) {
            target = carGrid().cellPosition(then.move.column, then.move.row);
        } else if (then.move.kind == RoundMove::Kind::Throw) {
            const Node* trash = getChildByTag(TAG_TRASH);
            if (!trash) return;
            const Size box = block.getContentSize();
            // The block's position is its lower left corner, so half its size is taken off to
            // bring its middle to the target.
            target = trash->getPosition() - Vec2(box.width, box.height) / 2;
        } else {
            return;
        }
        // Timed to arrive as the next move falls due: 120 steps ahead at x4 lasts as long as 30
        // steps at x1.
        const float seconds = static_cast<float>(then.step - play().steps()) * Round::STEP / static_cast<float>(speed_);
        Action* go = MoveTo::create(std::max(seconds, 0.0f), target);
        go->setTag(TRAVEL_TAG);
        block.runAction(go);
        return;
    }
}

void ReplayRound::showRoundEnd() {
    controls_->showEnded();
    ScoreBreakdown::show(controls_->layer(), result(), Director::getInstance()->getVisibleRect().getMinY() + ReplayControls::BAND_HEIGHT);
}
