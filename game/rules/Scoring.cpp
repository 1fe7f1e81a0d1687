/*
 * Counts the tallies that isFull accepts; a rate of 99 is not enough.
 */
#include "game/rules/Scoring.h"

#include <algorithm>

int Scoring::fullCars(const std::vector<CarTally>& tallies) {
    return static_cast<int>(
        std::count_if(tallies.begin(), tallies.end(), [](const CarTally& t) { return isFull(t.rideRate); }));
}
