#include "game/autoplay/PlannerChooser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ComboTable.h"
#include "game/data/StageDataReader.h"
#include "game/play/Round.h"
#include "game/rules/Condition.h"

namespace {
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

// The first car's ride rate is judged: it stays until it meets the clear conditions' goal.
// (A ride-rate star alone does not hold it: clearing the station comes first.)
bool maySend(const Round& round, const CarModel& car) {
    if (car.freeCount() == car.cellCount()) return false;
    if (!round.tallies().empty()) return true;
    int needed = 0;
    for (const Condition& goal : round.stage().clearConditions) {
        if (goal.type == Condition::FIRST_RIDE_RATE) needed = std::max(needed, goal.target);
    }
    return round.currentRideRate() >= needed;
}
}  // namespace

PlannerChooser::PlannerChooser(const Round& round) : planner_(round.stage().width, round.stage().height) {
    learnAlwaysServed(planner_, round);
    addCombos(planner_, round);
}

PlayerMove PlannerChooser::choose(const Round& round) {
    const RoundPassenger& waiting = round.passenger(round.waiting());
    const RoundPassenger* next = round.next() >= 0 ? &round.passenger(round.next()) : nullptr;
    for (const RoundPassenger* passenger : {&waiting, next}) {
        if (passenger && !passenger->mirrored) planner_.learn(pieceOf(*passenger));
    }
    const CarModel car = carOf(round);
    const std::optional<PackPlanner::Piece> coming = next ? std::optional(pieceOf(*next)) : std::nullopt;
    return planner_.choose(car, pieceOf(waiting), coming ? &*coming : nullptr, maySend(round, car),
                           round.timeLeft() / ACTION_INTERVAL);
}
