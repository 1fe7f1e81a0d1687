#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/play/RoundSetup.h"
#include "game/rules/Condition.h"

// What the round's windows show of a round, and where their buttons lead.
struct RoundResult {
    std::string stationName;
    int score = 0;
    bool cleared = false;
    bool stars[3] = {false, false, false};
    // The cars tallied (sent, and the last at time-up), those of them full, the combos standing.
    int cars = 0;
    int fullCars = 0;
    int combos = 0;
    std::vector<Condition> clearConditions;
    std::vector<Condition> achievements;
    RoundPolicy policy;

    // The points a failed round lacked for its score goal; 0 when it had no such goal or met it.
    int pointsShort() const {
        if (cleared) return 0;
        for (const Condition& goal : clearConditions) {
            if (goal.type == Condition::SCORE && goal.target > score) return goal.target - score;
        }
        return 0;
    }
};
