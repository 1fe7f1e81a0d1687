#pragma once

// One standing combo: two passengers (by id, in the combo table's order) and its score.
struct StandingCombo {
    int passengerA = -1;
    int numberA = 0;
    int passengerB = -1;
    int numberB = 0;
    int score = 0;

    bool names(int id) const { return passengerA == id || passengerB == id; }
    bool pairs(int a, int b) const {
        return (passengerA == a && passengerB == b) || (passengerA == b && passengerB == a);
    }
    // Whether the combo pairs these two passenger numbers, either way round.
    bool pairsNumbers(int a, int b) const {
        return (a == numberA || a == numberB) && (b == numberA || b == numberB);
    }
};
