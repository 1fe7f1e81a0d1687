#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/app/StageManager.h"
#include "game/round/BlockObj.h"
#include "game/round/GameScene.h"

using namespace engine;

namespace {
// The result window opens 1.9 s after time-up and has shown everything 1.7 s later.
constexpr float ROUND_END_AFTER_TIMEUP = 3.8f;
constexpr float FRAME = 1.0f / 30;

GameScene* runningRound() {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* layer = scene ? scene->getTopLayer() : nullptr;
    return layer && layer->getName() == "GameScene" ? dynamic_cast<GameScene*>(layer) : nullptr;
}

Vec2 worldCentre(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

GridModel::Shape shapeOf(const BlockObj& block) {
    GridModel::Shape shape;
    for (const BlockObj::BlockData& cell : block.getBlockCells()) shape.push_back({cell.x, cell.y});
    return shape;
}
}  // namespace

AutoPlayer::AutoPlayer(Finished onFinished, Moment onMoment)
    : onFinished_(std::move(onFinished)), onMoment_(std::move(onMoment)) {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, [this](float dt) { tick(dt); }, false);
}

AutoPlayer::~AutoPlayer() {
    if (Director* director = Director::peekInstance()) director->getScheduler()->unscheduleUpdate(this);
}

std::string AutoPlayer::summarize(const GameScene& round) {
    std::string stars;
    for (int tag : {GameScene::TAG_STAR_0, GameScene::TAG_STAR_1, GameScene::TAG_STAR_2}) {
        Node* slot = round.getChildByTag(tag);
        stars += slot && slot->getChildByName("AchieveStar") ? '1' : '0';
    }
    StageManager* stages = StageManager::getInstance();
    char line[256];
    std::snprintf(line, sizeof line, "round line=%d stage=%d score=%d cars=%d full=%d combos=%d cleared=%d stars=%s",
                  stages->getArea(), stages->getStage(), round.getScore(),
                  static_cast<int>(round.getTrainScores().size()), round.getFullCarCount(),
                  static_cast<int>(round.getComboList().size()), round.isClear() ? 1 : 0, stars.c_str());
    return line;
}

void AutoPlayer::tick(float dt) {
    if (finished_) return;
    sinceAction_ += dt;
    EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    if (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        switch (step.kind) {
            case Step::Down: touches->touchBegan(step.at); break;
            case Step::Move: touches->touchMoved(step.at); break;
            case Step::Up: touches->touchEnded(step.at); break;
        }
        return;
    }
    GameScene* round = runningRound();
    if (!round) return;
    noticeMoments(*round);
    if (round->isTimeup()) {
        sinceTimeUp_ += dt;
        if (sinceTimeUp_ >= ROUND_END_AFTER_TIMEUP) {
            moment("result");
            finished_ = true;
            onFinished_(summarize(*round));
        }
        return;
    }
    if (sinceAction_ >= ACTION_INTERVAL && !round->isMoveBlock() && !round->isFullVehicle()) act(*round);
}

void AutoPlayer::noticeMoments(const GameScene& round) {
    if (!round.isMoveBlock()) moment("start");
    if (!round.getBlocksInCells().empty()) moment("first-placement");
    if (round.isFullVehicle()) moment("full-car");
    if (round.isTimeup()) moment("time-up");
}

// Each moment is told once.
void AutoPlayer::moment(const std::string& name) {
    if (!onMoment_ || std::find(momentsSeen_.begin(), momentsSeen_.end(), name) != momentsSeen_.end()) return;
    momentsSeen_.push_back(name);
    onMoment_(name);
}

GridModel AutoPlayer::modelOf(const GameScene& round) const {
    GridModel model(round.getCarWidth(), round.getCarHeight());
    const auto& cells = round.getCells();
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        for (int column = 0; column < static_cast<int>(cells[row].size()); ++column) {
            if (cells[row][column].state == 1) model.occupy(column, row);
        }
    }
    return model;
}

void AutoPlayer::act(GameScene& round) {
    auto* waiting = round.getChildByName<BlockObj>("MoveBlock");
    if (!waiting) return;
    smallestPiece_ = std::min(smallestPiece_, static_cast<int>(waiting->getBlockCells().size()));
    const GridModel model = modelOf(round);
    sinceAction_ = 0;
    if (placeWaiting(round, *waiting, model)) return;
    // Nothing fits: a car that can never be filled goes; otherwise wait for a better passenger.
    const bool hopeless = !model.canStillFill(smallestPiece_) || throwsSincePlacement_ >= 6;
    if (hopeless && model.freeCount() < round.getCarWidth() * round.getCarHeight() && sendCar(round)) {
        throwsSincePlacement_ = 0;
        return;
    }
    throwAway(round, *waiting);
}

bool AutoPlayer::placeWaiting(GameScene& round, BlockObj& waiting, const GridModel& model) {
    const GridModel::Shape shape = shapeOf(waiting);
    const auto asIs = model.bestPlacement(shape, smallestPiece_);
    const auto flipped = model.bestPlacement(GridModel::mirrored(shape), smallestPiece_);
    if (flipped && (!asIs || flipped->score > asIs->score)) {
        tap(worldCentre(waiting));  // mirror first; the next action places it
        return true;
    }
    if (!asIs) return false;
    const Sprite* cell = round.getCells()[asIs->row][asIs->column].sprite;
    const Vec2 corner = cell->getParent()->convertToWorldSpace(cell->getPosition());
    const Size box = waiting.getContentSize();
    drag(worldCentre(waiting), corner + Vec2(box.width / 2, box.height / 2));
    throwsSincePlacement_ = 0;
    return true;
}

void AutoPlayer::throwAway(GameScene& round, BlockObj& waiting) {
    Node* trash = round.getChildByTag(GameScene::TAG_TRASH);
    Node* pool = round.getChildByTag(GameScene::TAG_POOL);
    if (!trash || !pool) return;
    // A point of the trash box outside the pool, or the drop would mirror instead.
    const Rect box = trash->getBoundingBox();
    const Rect poolBox = pool->getBoundingBox();
    auto outsidePool = [&]() -> Vec2 {
        for (float fy : {0.9f, 0.5f, 0.1f}) {
            for (float fx : {0.5f, 0.75f, 0.9f}) {
                const Vec2 p(box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy);
                if (!poolBox.containsPoint(p)) return p;
            }
        }
        return {box.getMidX(), box.getMaxY() - 1};
    };
    drag(worldCentre(waiting), round.convertToWorldSpace(outsidePool()));
    ++throwsSincePlacement_;
}

bool AutoPlayer::sendCar(GameScene& round) {
    Node* menu = round.getChildByTag(GameScene::TAG_NEXT_TRAIN_MENU);
    Node* button = menu ? menu->getChildByName("NextTrainBtn") : nullptr;
    if (!button) return false;
    tap(worldCentre(*button));
    return true;
}

void AutoPlayer::drag(Vec2 from, Vec2 to) {
    steps_.push_back({Step::Down, from});
    const int frames = static_cast<int>(DRAG_SECONDS / FRAME + 0.5f);
    for (int i = 1; i <= frames; ++i) steps_.push_back({Step::Move, from + (to - from) * (static_cast<float>(i) / frames)});
    steps_.push_back({Step::Up, to});
}

void AutoPlayer::tap(Vec2 at) {
    steps_.push_back({Step::Down, at});
    steps_.push_back({Step::Up, at});
}
