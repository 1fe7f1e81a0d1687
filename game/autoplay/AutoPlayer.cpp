#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/data/ComboTable.h"
#include "game/data/StageDataReader.h"
#include "game/play/RoundSummary.h"
#include "game/round/BlockObj.h"
#include "game/round/CarGrid.h"
#include "game/round/GameScene.h"
#include "game/rules/Condition.h"
#include "game/session/StageManager.h"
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

// A star's combo counts for about three actions' worth of filling on top of its points.
constexpr int STAR_COMBO_POINTS = 3000;

PackPlanner::Piece pieceOf(const RoundPassenger& passenger) {
    return {passenger.kind.number, passenger.shape()};
}

// The car as the planner sees it: each cell held by the number of its passenger.
CarModel carOf(const Round& round) {
    const CarModel& shown = round.car();
    CarModel car(shown.columns(), shown.rows());
    for (int row = 0; row < shown.rows(); ++row) {
        for (int column = 0; column < shown.columns(); ++column) {
            const int occupant = shown.occupant(column, row);
            if (occupant != CarModel::FREE) car.take(column, row, round.passenger(occupant).kind.number);
        }
    }
    return car;
}
// Passengers every block set serves: a player who has played knows they will come.
void learnAlwaysServed(PackPlanner& planner, const Round& round) {
    const auto& sets = round.setup().blockSets;
    std::vector<int> always = sets.empty() ? std::vector<int>{} : sets.front();
    std::erase_if(always, [&](int number) {
        return std::any_of(sets.begin(), sets.end(), [&](const auto& set) {
            return std::find(set.begin(), set.end(), number) == set.end();
        });
    });
    std::string error;
    const auto kinds = StageDataReader::readUsable(always, round.stage().width, round.stage().height, error);
    for (const PassengerKind& kind : kinds.value_or(std::vector<PassengerKind>{})) {
        CarModel::Shape shape;
        for (size_t i = 0; i < kind.blockXs.size(); ++i) shape.push_back({kind.blockXs[i], kind.blockYs[i]});
        planner.learn({kind.number, shape});
    }
}

// The combo table, as a player may look it up; combos a star asks for are worth chasing
// beyond their points.
void addCombos(PackPlanner& planner, const Round& round) {
    std::vector<int> wanted;
    for (const Condition& goal : round.stage().achievements) {
        if (goal.type == Condition::COMBO) wanted.push_back(goal.target);
    }
    const std::vector<Combo>& table = ComboTable::shared().entries();
    for (int index = 0; index < static_cast<int>(table.size()); ++index) {
        const Combo& combo = table[static_cast<size_t>(index)];
        const bool star = std::find(wanted.begin(), wanted.end(), index) != wanted.end();
        planner.addCombo(combo.blockA, combo.blockB, combo.score + (star ? STAR_COMBO_POINTS : 0));
    }
}
}  // namespace

AutoPlayer::AutoPlayer(Finished onFinished, Moment onMoment)
    : onFinished_(std::move(onFinished)), onMoment_(std::move(onMoment)) {}

std::string AutoPlayer::summarize(const GameScene& round) { return RoundSummary::line(round.play()); }

void AutoPlayer::tick(float dt) {
    if (finished_) return;
    sinceAction_ += dt;
    if (hand_.step()) return;
    GameScene* round = runningRound();
    if (!round) return;
    noticeMoments(*round);
    if (followScript(*round)) return;
    if (round->play().isTimeUp()) {
        sinceTimeUp_ += dt;
        if (sinceTimeUp_ >= ROUND_END_AFTER_TIMEUP) {
            moment("result");
            finished_ = true;
            onFinished_(summarize(*round));
        }
        return;
    }
    if (sinceAction_ >= ACTION_INTERVAL && !round->play().isLocked()) act(*round);
}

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

PackPlanner& AutoPlayer::plannerFor(const Round& round) {
    if (!planner_) {
        planner_ = std::make_unique<PackPlanner>(round.stage().width, round.stage().height);
        learnAlwaysServed(*planner_, round);
        addCombos(*planner_, round);
    }
    return *planner_;
}

// The first car's ride rate is judged: it stays until it meets the clear conditions' goal.
// (A ride-rate star alone does not hold it: clearing the station comes first.)
bool AutoPlayer::maySend(const Round& round, const CarModel& car) const {
    if (car.freeCount() == car.cellCount()) return false;
    if (!round.tallies().empty()) return true;
    int needed = 0;
    for (const Condition& goal : round.stage().clearConditions) {
        if (goal.type == Condition::FIRST_RIDE_RATE)
            needed = std::max(needed, goal.target);
    }
    return round.currentRideRate() >= needed;
}

void AutoPlayer::act(GameScene& round) {
    const Round& play = round.play();
    BlockObj* waiting = round.spriteOf(play.waiting());
    if (!waiting) return;
    PackPlanner& planner = plannerFor(play);
    const RoundPassenger* next = play.next() >= 0 ? &play.passenger(play.next()) : nullptr;
    for (const RoundPassenger* passenger : {&play.passenger(play.waiting()), next}) {
        if (passenger && !passenger->mirrored) planner.learn(pieceOf(*passenger));
    }
    const CarModel car = carOf(play);
    const std::optional<PackPlanner::Piece> coming = next ? std::optional(pieceOf(*next)) : std::nullopt;
    sinceAction_ = 0;
    const PackPlanner::Move move =
        planner.choose(car, pieceOf(play.passenger(play.waiting())), coming ? &*coming : nullptr,
                       maySend(play, car), play.timeLeft() / ACTION_INTERVAL);
    switch (move.kind) {
        case PackPlanner::Move::Place:
            place(round, *waiting, move.at);
            break;
        case PackPlanner::Move::Mirror:
            tap(TouchHand::centreOf(*waiting));
            break;
        case PackPlanner::Move::Throw:
            throwAway(round, *waiting);
            break;
        case PackPlanner::Move::SendCar:
            sendCar(round);
            break;
    }
}

bool AutoPlayer::followScript(GameScene& round) {
    Node* script = round.getChildByTag(TutorialGameScene::TAG_SCRIPT);
    Node* menu = script ? script->getChildByName(ScriptWindow::OK_MENU_NAME) : nullptr;
    if (Node* ok = menu ? menu->getChildByName(ScriptWindow::OK_NAME) : nullptr) {
        if (sinceAction_ >= ACTION_INTERVAL) {
            sinceAction_ = 0;
            tap(TouchHand::centreOf(*ok));
        }
        return true;
    }
    const Node* ghost = round.getChildByTag(TutorialGameScene::TAG_GHOST);
    if (!ghost) return false;
    BlockObj* waiting = round.spriteOf(round.play().waiting());
    if (!waiting || sinceAction_ < ACTION_INTERVAL || round.play().isLocked()) return true;
    sinceAction_ = 0;
    const Node* trash = round.getChildByTag(GameScene::TAG_TRASH);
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
    auto outsidePool = [&]() -> Vec2 {
        for (float fy : {0.9f, 0.5f, 0.1f}) {
            for (float fx : {0.5f, 0.75f, 0.9f}) {
                const Vec2 p(box.getMinX() + box.size.width * fx, box.getMinY() + box.size.height * fy);
                if (!poolBox.containsPoint(p)) return p;
            }
        }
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
