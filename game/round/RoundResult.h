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
    std::vector<Condition> clearConditions;
    std::vector<Condition> achievements;
    RoundPolicy policy;
};
