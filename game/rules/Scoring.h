#pragma once

#include <vector>

// The tally of one car that left.
struct CarTally {
    int score = 0;
    int rideRate = 0;
};

// How a round scores: every cell a passenger takes, every combo and every full car, all
// raised by half with the score item.
struct Scoring {
    static constexpr int CELL_POINTS = 100;
    static constexpr int FULL_CAR_BONUS = 10000;

    static int withItem(int points, bool scoreUp) {
        return scoreUp ? static_cast<int>(static_cast<double>(points) * 1.5) : points;
    }
    // A car counts as full above a ride rate of 99.
    static bool isFull(int rideRate) { return rideRate > 99; }
    static CarTally tally(int occupied, int rideRate) { return {occupied * CELL_POINTS, rideRate}; }
    static int fullCars(const std::vector<CarTally>& tallies);
};
