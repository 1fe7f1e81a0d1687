#pragma once

#include "game/data/PassengerKind.h"
#include "game/rules/CarModel.h"

// One passenger of a round: its id is the order it was drawn in, its kind an entry of the
// catalogue (or the rare one). Its cells follow its mirroring.
struct RoundPassenger {
    enum class Place { Next, Waiting, Held, Car, Thrown, Gone };

    int id = -1;
    PassengerKind kind;
    bool mirrored = false;
    Place place = Place::Next;
    // Where the lift began: the pool, or the car (then `at` is the cell it stood on).
    bool liftedFromCar = false;
    CarModel::Placement at{0, 0};

    // The cells, in the kind's order, each mirrored with the passenger.
    CarModel::Shape shape() const {
        CarModel::Shape cells;
        for (size_t i = 0; i < kind.blockXs.size(); ++i) {
            const int x = kind.blockXs[i];
            cells.push_back({mirrored ? kind.width - 1 - x : x, kind.blockYs[i]});
        }
        return cells;
    }
    int points() const { return static_cast<int>(kind.blockXs.size()) * 100; }
};
