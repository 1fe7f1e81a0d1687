#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/autoplay/PlayerMove.h"
#include "game/rules/CarModel.h"

// Chooses the autoplay player's next move as a careful player would: it reckons how many
// actions filling the car still takes with the passengers known to come (each equally
// likely), looks one passenger ahead at the next slot, favours combos and sends the car
// away when starting afresh fills cars faster than finishing this one.
class PackPlanner {
public:
    // A passenger: its catalogue number and its cells as it stands now.
    struct Piece {
        int number;
        CarModel::Shape shape;
    };
    using Move = PlayerMove;

    // Placing a passenger, throwing it or mirroring it takes one action each.
    static constexpr double HOPELESS = 1e6;
    // Tapping the button, the doors and the slide take about this many actions.
    static constexpr double SEND_ACTIONS = 2.7;

    PackPlanner(int columns, int rows);

    // A passenger kind that may come, as it is served (not mirrored).
    void learn(const Piece& kind);
    bool knows(int number) const;
    // Points a combo of passengers a and b gives (either way round).
    void addCombo(int a, int b, int points);

    // The car's occupants are passenger numbers. `next` is the passenger in the next slot, if
    // any; `maySend` whether the car may go; `actionsLeft` how many actions the time left allows.
    Move choose(const CarModel& car, const Piece& waiting, const Piece* next, bool maySend,
                double actionsLeft);
    // Expected actions until the car is full, with no passenger known in advance.
    double expectedActions(const CarModel& car);
    // Points a passenger placed there gains through combos with its neighbours.
    int comboPoints(const CarModel& car, const Piece& piece, CarModel::Placement at) const;

private:
    // A way to place a known kind whose lowest cell is a given cell; mirrored ones cost a tap more.
    struct Step {
        size_t kind;
        double actions;
        uint64_t cells;
    };
    struct Option {
        double cost;
        Move move;
    };
    struct Combo {
        int a, b, points;
    };

    std::vector<uint64_t> masksOf(const CarModel::Shape& shape) const;
    double exact(uint64_t taken);
    uint64_t shapeKey(uint64_t free) const;
    const double* remembered(uint64_t key) const;
    void remember(uint64_t key, double value);
    size_t slotOf(uint64_t key) const;
    double actionsPerCell();
    double cheapestWith(const CarModel& car, const Piece* next);
    static bool mayThrow(const CarModel& car, double cheapestPlacing);
    double costOfPlacing(const CarModel& car, const Piece& piece, CarModel::Placement at, const Piece* next);
    bool sendBeats(double cost, const CarModel& car);

    CarModel empty_;
    uint64_t allCells_;
    std::vector<int> kinds_;  // catalogue numbers
    // The steps whose lowest cell is cell i are steps_[stepsFrom_[i]] up to stepsFrom_[i + 1].
    std::vector<Step> steps_;
    std::vector<size_t> stepsFrom_;
    // The search's cheapest step per kind, one row per count of free cells: a state's own
    // row is never used by the states below it.
    std::vector<double> cheapest_;
    std::vector<Combo> combos_;
    // Expected actions of exactly reckoned cars, by the shape of their free cells; forgotten
    // when a kind is learnt.
    static constexpr uint64_t NO_STATE = 0;  // a full car is never looked up
    std::vector<std::pair<uint64_t, double>> memo_;
    size_t memoCount_ = 0;
    double actionsPerCell_ = 0;
};
