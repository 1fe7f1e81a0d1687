#pragma once

#include <vector>

#include "game/rules/Condition.h"
#include "game/rules/Scoring.h"

// The verdict of a station's clear conditions on a round's score and car tallies: every
// condition must hold, and an unknown type after a held one is passed over.
struct ClearRules {
    static bool judge(const std::vector<Condition>& conditions, int score,
                      const std::vector<CarTally>& tallies);
};
