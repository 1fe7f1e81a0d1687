/*
 * Keeps the state and rules of one round and reports each change as a list of events in the order
 * they happened. begin comes first and supplies the passengers; a Start move then opens the board,
 * and from there apply handles moves and advance handles time. Each move passes refusalOf before
 * anything changes, and the methods that carry it out rely on those checks. Placing a passenger
 * scores its cells, forms combos, judges stars and may send the car off; advance then carries the
 * car's trip on until time runs out.
 */
#include "game/play/Round.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/play/RoundScript.h"
#include "game/rules/ClearRules.h"
#include "game/rules/RoundClock.h"

using engine::debugLog;
using Kind = RoundEvent::Kind;

namespace {
const char* const SEPARATOR = "====================================";

// Each text is used as a log format with one number, so it must keep exactly one %d.
const char* sideLine(CarModel::Side side) {
    switch (side) {
        case CarModel::Side::Left:
            return "LEFT combo block number:%d";
        case CarModel::Side::Right:
            return "RIGHT combo block number:%d";
        case CarModel::Side::Below:
            return "BOTTOM combo block number:%d";
        case CarModel::Side::Above:
            break;
    }
    return "TOP combo block number:%d";
}

// A passenger of -1 marks an event that concerns nobody in particular.
RoundEvent event(Kind kind, int passenger = -1, int value = 0) {
    RoundEvent e{kind};
    e.passenger = passenger;
    e.value = value;
    return e;
}

RoundEvents refused(Refusal reason) {
    RoundEvent e{Kind::Refused};
    e.reason = reason;
    return {e};
}
}  // namespace

// The combo table and the script are kept as pointers, not copied, so both must outlive the round;
// the script may be null. car_ takes its size from stage_ because the parameter has been moved
// from.
Round::Round(RoundSetup setup, StageEntry stage, RoundSupply supply, const ComboTable& combos,
             const RoundScript* script)
    : setup_(std::move(setup)),
      stage_(std::move(stage)),
      supply_(std::move(supply)),
      comboTable_(&combos),
      script_(script),
      car_(stage_.width, stage_.height) {
    fullTime_ = RoundClock::fullTime(stage_.timeLimit, setup_.items.time);
    timeLeft_ = fullTime_;
}

// The first draw fills only the next place; the move then makes that passenger wait and draws
// another. In a new round passenger 0 waits and passenger 1 is next.
RoundEvents Round::begin() {
    RoundEvents out;
    createNextBlock(false, out);
    moveToNextBlock(out);
    return out;
}

// ---- Moves ----

Refusal Round::refusalOf(const RoundMove& move) const {
    using M = RoundMove::Kind;
    // Judged before the lock test below, which would refuse the very move that opens the board.
    if (move.kind == M::Start) return open_ ? Refusal::BoardLocked : Refusal::None;
    // Comes before the time and lock tests, so lifting the next passenger gets this answer
    // whatever the state of the board.
    if (move.kind == M::Lift && move.passenger >= 0 && move.passenger == next_) return Refusal::NotWaiting;
    if (timeUp_) return Refusal::TimeUp;
    if (!open_) return Refusal::BoardLocked;
    switch (move.kind) {
        case M::Lift:
            if (carChange_.away()) return Refusal::CarAway;
            if (held_ >= 0) return Refusal::BoardLocked;
            // The range is tested before passenger() is called with a number from outside.
            if (move.passenger < 0 || move.passenger >= passengerCount()) return Refusal::NotHeld;
            if (passenger(move.passenger).place != RoundPassenger::Place::Waiting &&
                passenger(move.passenger).place != RoundPassenger::Place::Car)
                return Refusal::NotHeld;
            break;
        case M::SendCar:
            if (carChange_.away()) return Refusal::CarAway;
            if (held_ >= 0) return Refusal::BoardLocked;
            if (script_ && !script_->allowsNextCar()) return Refusal::NotAllowed;
            break;
        case M::Mirror:
            // The second test matters when nobody is held: held_ is then negative, and a move
            // naming -1 would match it.
            if (move.passenger != held_ || held_ < 0) return Refusal::NotHeld;
            // mirror sends the passenger back to waiting, which is no place for one that came from
            // the car.
            if (passenger(held_).liftedFromCar) return Refusal::NotWaiting;
            break;
        case M::Drop:
            if (move.passenger != held_ || held_ < 0) return Refusal::NotHeld;
            if (carChange_.away()) return Refusal::CarAway;
            if (isCollisionBlock(held_, {move.column, move.row})) return Refusal::NoFit;
            break;
        case M::PutBack:
        case M::Throw:
            if (move.passenger != held_ || held_ < 0) return Refusal::NotHeld;
            break;
        case M::Start:
            break;
    }
    // Putting back is not submitted to the script, so a script cannot keep a passenger in the
    // player's hand.
    if (move.kind != M::PutBack && script_ && !script_->accepts(move, *this)) return Refusal::NotAllowed;
    return Refusal::None;
}

RoundEvents Round::apply(const RoundMove& move) {
    // A refused move changes nothing and yields a single event with the reason.
    if (const Refusal reason = refusalOf(move); reason != Refusal::None) return refused(reason);
    switch (move.kind) {
        case RoundMove::Kind::Start:
            open_ = true;
            return {event(Kind::BoardOpened)};
        case RoundMove::Kind::Lift:
            return lift(move.passenger);
        case RoundMove::Kind::Drop:
            return drop(move.passenger, {move.column, move.row});
        case RoundMove::Kind::PutBack:
            return putBack(move.passenger);
        case RoundMove::Kind::Mirror:
            return mirror(move.passenger);
        case RoundMove::Kind::Throw:
            return throwAway(move.passenger);
        case RoundMove::Kind::SendCar:
            return sendCar();
    }
    return {};
}

// Asks the same question as apply, so the answer agrees with what the move itself would get.
bool Round::allowsNextCar() const { return refusalOf({RoundMove::Kind::SendCar}) == Refusal::None; }

// A passenger taken from the car gives its cells and its combos back at once.
RoundEvents Round::lift(int id) {
    RoundEvents out;
    RoundPassenger& p = at(id);
    const bool fromCar = p.place == RoundPassenger::Place::Car;
    // Cells and combos are taken back while p.at still tells where the passenger sat. p.at and its
    // entry in inCar_ stay, so that putBack can return it to the same cells.
    if (fromCar) setCellsBlank(p, out);
    removeCombo(id, out);
    p.liftedFromCar = fromCar;
    p.place = RoundPassenger::Place::Held;
    held_ = id;
    out.push_back(event(Kind::Lifted, id, fromCar ? Scoring::withItem(p.points(), setup_.items.score) : 0));
    return out;
}

// The passenger's own cells do not count: it was lifted from them.
bool Round::isCollisionBlock(int id, CarModel::Placement place) const {
    const CarModel::Shape shape = passenger(id).shape();
    return std::any_of(shape.begin(), shape.end(), [&](const CarModel::Cell& c) {
        // `place` is where the shape's origin goes and each cell is an offset from it: at column
        // 3, a cell with x 1 tests column 4. isInside comes first, so the car is not asked about
        // cells it does not have.
        const int column = place.column + c.x;
        const int row = place.row + c.y;
        return !car_.isInside(column, row) || (!car_.isFree(column, row) && car_.occupant(column, row) != id);
    });
}

RoundEvents Round::drop(int id, CarModel::Placement place) {
    RoundEvents out;
    RoundPassenger& p = at(id);
    const bool fromPool = !p.liftedFromCar;
    held_ = -1;
    setCellPosition(p, place, out);
    // Only a passenger from the waiting place leaves a gap to fill; one moved within the car does
    // not. The draw comes last because it appends to passengers_, and p is not used after it.
    if (fromPool) moveToNextBlock(out);
    return out;
}

RoundEvents Round::putBack(int id) {
    RoundEvents out;
    RoundPassenger& p = at(id);
    held_ = -1;
    out.push_back(event(Kind::PutBack, id));
    if (p.liftedFromCar) {
        // Placing it again at its old cells scores them and forms its combos anew, undoing what
        // lift took away.
        setCellPosition(p, p.at, out);
    } else {
        p.place = RoundPassenger::Place::Waiting;
    }
    return out;
}

RoundEvents Round::mirror(int id) {
    RoundPassenger& p = at(id);
    // Mirroring also ends the hold: the passenger must be lifted again before it can be dropped.
    // Doing it twice restores the shape.
    p.mirrored = !p.mirrored;
    p.place = RoundPassenger::Place::Waiting;
    held_ = -1;
    return {event(Kind::Mirrored, id)};
}

RoundEvents Round::throwAway(int id) {
    RoundEvents out;
    RoundPassenger& p = at(id);
    held_ = -1;
    p.place = RoundPassenger::Place::Thrown;
    out.push_back(event(Kind::Thrown, id));
    // For a passenger from the car, lift has already given back cells, points and combos, so only
    // the entry in inCar_ is left to remove; otherwise it would be reported gone with the car. One
    // from the waiting place is replaced by the next.
    if (p.liftedFromCar) {
        inCar_.erase(std::remove(inCar_.begin(), inCar_.end(), id), inCar_.end());
    } else {
        moveToNextBlock(out);
    }
    ++thrown_;
    debugLog("捨てた数:%d", thrown_);
    return out;
}

// Only starts the trip. The tally waits until advance has closed the doors, and until the trip is
// over refusalOf turns down lifts, drops and another send.
RoundEvents Round::sendCar() {
    RoundEvents out;
    out.push_back(event(Kind::CarSent));
    carChange_.start();
    return out;
}

// ---- The car ----

// Every cell scores as it is taken; then the combos around the passenger and the car's fill.
void Round::setCellPosition(RoundPassenger& p, CarModel::Placement place, RoundEvents& out) {
    p.place = RoundPassenger::Place::Car;
    p.at = place;
    // A passenger that was lifted from the car is still listed, so the search keeps it from being
    // entered twice.
    if (std::find(inCar_.begin(), inCar_.end(), p.id) == inCar_.end()) inCar_.push_back(p.id);
    int count = 0;
    for (const CarModel::Cell& cell : p.shape()) {
        const int column = place.column + cell.x;
        const int row = place.row + cell.y;
        // Such a cell is neither taken nor scored, and does not count toward the Placed event.
        if (!car_.isInside(column, row)) {
            engine::log("cell outside the car: y:%d x:%d", row, column);
            continue;
        }
        debugLog("set y:%d x:%d", row, column);
        car_.take(column, row, p.id);
        RoundEvent taken = event(Kind::CellTaken, p.id);
        taken.column = column;
        taken.row = row;
        out.push_back(taken);
        addScore(Scoring::CELL_POINTS, out);
        ++count;
    }
    // Sums up the whole passenger for whoever shows it. score_ was already raised cell by cell
    // above, so this value must not be added again.
    RoundEvent placed =
        event(Kind::Placed, p.id, Scoring::withItem(count * Scoring::CELL_POINTS, setup_.items.score));
    placed.column = place.column;
    placed.row = place.row;
    out.push_back(placed);
    // The ride rate and the combos are judged after the loop, when all the passenger's cells are
    // taken.
    achieveRideRate(out);
    comboBlocks(p, out);
    achieveCombo(out);
    // A full car leaves by itself, on the same trip that sendCar starts.
    if (Scoring::isFull(car_.rideRate())) {
        debugLog("！！満員！！");
        carFull_ = true;
        out.push_back(event(Kind::CarFull));
        carChange_.start();
    }
}

// The cells are worked out again from p.at and the shape, so both must still be as they were when
// the passenger was placed.
void Round::setCellsBlank(RoundPassenger& p, RoundEvents& out) {
    for (const CarModel::Cell& cell : p.shape()) {
        const int column = p.at.column + cell.x;
        const int row = p.at.row + cell.y;
        if (!car_.isInside(column, row)) continue;
        car_.remove(column, row);
        RoundEvent freed = event(Kind::CellFreed, p.id);
        freed.column = column;
        freed.row = row;
        out.push_back(freed);
        decScore(Scoring::CELL_POINTS, out);
        // Judged after each freed cell, so a ride-rate star may go out before the loop ends.
        removeAchieveRideRate(out);
    }
}

// The car at the platform is tallied once, as it leaves or at time-up.
void Round::trainAggregate(RoundEvents& out) {
    const CarTally tally = Scoring::tally(car_.takenCount(), car_.rideRate());
    debugLog("==== SCORE:%d, RIDE RATE:%d%% ====", tally.score, tally.rideRate);
    // The bonus goes through addScore, so it can win a score star too.
    if (Scoring::isFull(tally.rideRate)) addScore(Scoring::FULL_CAR_BONUS, out);
    // From here on tallies_ is not empty, which ends the judging of the ride-rate stars.
    tallies_.push_back(tally);
    achievePackedVehicle(out);
}

void Round::advanceCarChange(float dt, RoundEvents& out) {
    // advance names the stage that has just ended, so each case holds what happens after it:
    // DoorsClosing runs once the doors are shut.
    switch (carChange_.advance(dt)) {
        case CarChange::Stage::DoorsClosing:
            trainAggregate(out);
            // Stays set until the empty car takes over, so that a time-up in between does not
            // tally this car again.
            carTallied_ = true;
            out.push_back(event(Kind::CarLeft, -1, fullCars()));
            for (int id : inCar_) {
                at(id).place = RoundPassenger::Place::Gone;
                out.push_back(event(Kind::PassengerGone, id));
            }
            // combos_ is not cleared with it: the combos of a departed car keep their points and
            // still count for the combo stars, and as its passengers can no longer be lifted,
            // nothing breaks them.
            inCar_.clear();
            break;
        case CarChange::Stage::SlidingOut:
            // A fresh model stands for the empty car, with no cell taken.
            car_ = CarModel(stage_.width, stage_.height);
            carTallied_ = false;
            out.push_back(event(Kind::CarComing));
            break;
        case CarChange::Stage::SlidingIn:
            out.push_back(event(Kind::CarArrived));
            break;
        case CarChange::Stage::DoorsOpening:
            carFull_ = false;
            out.push_back(event(Kind::CarReady));
            break;
        case CarChange::Stage::None:
            break;
    }
}

// ---- Supply ----

void Round::createNextBlock(bool logRareRoll, RoundEvents& out) {
    RoundPassenger p;
    // The count before the append becomes the id, so ids follow the order of drawing from 0.
    p.id = passengerCount();
    p.kind = supply_.draw(logRareRoll);
    passengers_.push_back(p);
    next_ = p.id;
    out.push_back(event(Kind::PassengerDrawn, p.id));
}

void Round::moveToNextBlock(RoundEvents& out) {
    // The next passenger must move up before the draw, which overwrites next_.
    if (next_ >= 0) {
        waiting_ = next_;
        at(waiting_).place = RoundPassenger::Place::Waiting;
        out.push_back(event(Kind::PassengerWaiting, waiting_));
    }
    createNextBlock(true, out);
}

// ---- Combos ----

void Round::comboBlocks(const RoundPassenger& p, RoundEvents& out) {
    debugLog("block number:%d", p.kind.number);
    for (const CarModel::Cell& cell : p.shape()) {
        const int x = p.at.column + cell.x;
        const int y = p.at.row + cell.y;
        // Each cell is asked about on its own, as a shape of one cell, so a neighbour that touches
        // two cells turns up twice.
        for (const CarModel::Neighbour& n : car_.neighbours({{0, 0}}, {x, y}, p.id)) {
            const RoundPassenger& other = passenger(n.occupant);
            debugLog("%s", SEPARATOR);
            debugLog(sideLine(n.side), other.kind.number);
            // Lets a pair of passengers form one combo however many sides they share. The test is
            // by passenger, so another passenger of the same number can still form its own.
            const bool standing = std::any_of(combos_.begin(), combos_.end(), [&](const StandingCombo& c) {
                return c.pairs(p.id, other.id);
            });
            if (standing) {
                debugLog("重複コンボ");
            } else {
                combo(p, other, out);
            }
            debugLog("%s", SEPARATOR);
        }
    }
}

// Pairs the table does not know leave no trace. For a table entry 3 and 7, placing a 7 beside a 3
// makes a the 7 and b the 3, so the record names b first.
void Round::combo(const RoundPassenger& a, const RoundPassenger& b, RoundEvents& out) {
    const Combo* formed = comboTable_->formedBy(a.kind.number, b.kind.number);
    if (!formed) {
        debugLog("*** コンボ未発生 ***");
        return;
    }
    // The record lists the pair in the table's order.
    const bool asListed = formed->blockA == a.kind.number && formed->blockB == b.kind.number;
    const RoundPassenger& first = asListed ? a : b;
    const RoundPassenger& second = asListed ? b : a;
    // The record carries its own score, so removeCombo later takes off the same points that are
    // added here.
    const StandingCombo record{first.id, first.kind.number, second.id, second.kind.number, formed->score};
    combos_.push_back(record);
    debugLog("！！コンボ発生！！");
    debugLog("BlockA:%d, BlockB:%d, Score:%d", record.numberA, record.numberB, record.score);
    RoundEvent e = event(Kind::ComboFormed, record.passengerA, record.score);
    e.other = record.passengerB;
    out.push_back(e);
    addScore(record.score, out);
}

void Round::removeCombo(int id, RoundEvents& out) {
    if (combos_.empty()) return;
    for (auto it = combos_.begin(); it != combos_.end();) {
        if (!it->names(id)) {
            ++it;
            continue;
        }
        // The event and the points are copied out before the erase, which makes the iterator
        // unusable and returns the one to go on with.
        RoundEvent e = event(Kind::ComboBroken, it->passengerA, it->score);
        e.other = it->passengerB;
        const int points = it->score;
        it = combos_.erase(it);
        out.push_back(e);
        decScore(points, out);
    }
    // Judged once all of the passenger's combos are gone; a star stays lit if another pair with
    // the same numbers still stands.
    removeAchieveCombo(out);
}

// ---- Score ----

void Round::addScore(int points, RoundEvents& out) {
    // decScore converts points in the same way, so giving back a cell or a combo takes off what it
    // brought.
    score_ += Scoring::withItem(points, setup_.items.score);
    out.push_back(event(Kind::ScoreChanged, -1, score_));
    achieveScore(out);
}

void Round::decScore(int points, RoundEvents& out) {
    // Held at 0, so the score does not turn negative.
    score_ = std::max(score_ - Scoring::withItem(points, setup_.items.score), 0);
    out.push_back(event(Kind::ScoreChanged, -1, score_));
    removeAchieveScore(out);
}

// ---- Stars ----

int Round::starType(int achievement) const {
    const auto& list = stage_.achievements;
    // A stage may list fewer than three achievements; the empty places get -1. judgeStars compares
    // the type before it calls starTarget, so a place whose type does not match is not indexed.
    return achievement < static_cast<int>(list.size()) ? list[static_cast<size_t>(achievement)].type : -1;
}

int Round::starTarget(int achievement) const {
    return stage_.achievements[static_cast<size_t>(achievement)].target;
}

bool Round::hasStar(int achievement) const {
    return achievement >= 0 && achievement < 3 && stars_[achievement];
}

// `lit` is the state a star must have now, and it is flipped when the test passes. With a goal of
// 1000, a score of 1200 wins an unlit star through the call with false; falling to 990 loses it
// through the call with true.
template <class Test>
void Round::judgeStars(int conditionType, bool lit, Test test, RoundEvents& out) {
    for (int i = 0; i < 3; ++i) {
        if (starType(i) != conditionType || stars_[i] != lit || !test(starTarget(i))) continue;
        stars_[i] = !lit;
        out.push_back(event(lit ? Kind::StarLost : Kind::StarWon, -1, i));
    }
}

void Round::achieveScore(RoundEvents& out) {
    judgeStars(
        Condition::SCORE, false, [&](int goal) { return score_ >= goal; }, out);
}

void Round::removeAchieveScore(RoundEvents& out) {
    judgeStars(
        Condition::SCORE, true, [&](int goal) { return score_ < goal; }, out);
}

// The ride-rate stars judge the first car only.
void Round::achieveRideRate(RoundEvents& out) {
    if (!tallies_.empty()) return;
    judgeStars(
        Condition::FIRST_RIDE_RATE, false, [&](int goal) { return car_.rideRate() >= goal; }, out);
}

void Round::removeAchieveRideRate(RoundEvents& out) {
    if (!tallies_.empty()) return;
    judgeStars(
        Condition::FIRST_RIDE_RATE, true, [&](int goal) { return car_.rideRate() < goal; }, out);
}

// Full cars have no losing side, as tallies_ only grows here.
void Round::achievePackedVehicle(RoundEvents& out) {
    judgeStars(
        Condition::FULL_CARS, false, [&](int goal) { return fullCars() >= goal; }, out);
}

// For this condition the target is a place in the combo table, not an amount. The numbers are
// compared, so any two passengers of those kinds will do, and an index the table does not have
// counts as not standing.
bool Round::comboStands(int index) const {
    const Combo* wanted = comboTable_->at(index);
    return wanted && std::any_of(combos_.begin(), combos_.end(), [&](const StandingCombo& c) {
               return c.pairsNumbers(wanted->blockA, wanted->blockB);
           });
}

void Round::achieveCombo(RoundEvents& out) {
    if (combos_.empty()) return;
    judgeStars(
        Condition::COMBO, false, [&](int index) { return comboStands(index); }, out);
}

void Round::removeAchieveCombo(RoundEvents& out) {
    judgeStars(
        Condition::COMBO, true, [&](int index) { return combos_.empty() || !comboStands(index); }, out);
}

// Can be asked at any moment, but it judges the score and tallies so far; the last car is in them
// only after time-up.
bool Round::isClear() const { return ClearRules::judge(stage_.clearConditions, score_, tallies_); }

// ---- Time ----

// The clock first, then the car's trip: a car still on its way at time-up stays there.
RoundEvents Round::advance(float dt) {
    RoundEvents out;
    // Before Start and after time-up nothing moves, and steps_ counts only the steps in which the
    // clock runs.
    if (!open_ || timeUp_) return out;
    ++steps_;
    const RoundClock::Tick tick = RoundClock::advance(timeLeft_, dt);
    timeLeft_ = tick.left;
    if (tick.secondPassed) out.push_back(event(Kind::SecondPassed, -1, tick.shown));
    if (tick.hurry) out.push_back(event(Kind::HurryUp));
    if (tick.timeUp) {
        timeUp(out);
        return out;
    }
    advanceCarChange(dt, out);
    return out;
}

// A passenger still held goes back where it was: the score at time-up is the score.
void Round::timeUp(RoundEvents& out) {
    timeUp_ = true;
    // Done before the tally below, so that the cells of a passenger lifted from the car are
    // counted again, and any full car this makes is counted as full.
    if (held_ >= 0) {
        RoundEvents back = putBack(held_);
        out.insert(out.end(), back.begin(), back.end());
    }
    out.push_back(event(Kind::TimeUp));
    // A car already tallied on its way out is not counted twice.
    if (!carTallied_) trainAggregate(out);
    // Comes after the tally, since the result may depend on the last car.
    debugLog(isClear() ? "Stage Clear" : "Stage Failed");
}
