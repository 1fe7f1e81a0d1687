/*
 * Checks when ClearRules::judge counts a station as cleared, given its conditions, the score and
 * one tally per car. A single table holds the cases, and a failing one is reported by its
 * description. Targets are met by equality: 5000 points reach 5000, and 4999 do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/ClearRules.h"

namespace {
Condition condition(int type, int target) { return Condition{type, target}; }
}  // namespace

TEST(ClearJudging, EveryKnownConditionMustHoldAndTheListMustNotBeEmpty) {
    // Despite the name, the middle car is at 98 %, so exactly two count as full.
    const std::vector<CarTally> fullFullFull = {{2000, 100}, {1900, 98}, {2000, 100}};
    const struct {
        const char* what;
        std::vector<Condition> conditions;
        int score;
        std::vector<CarTally> tallies;
        bool cleared;
    } cases[] = {
        {"score reached", {condition(0, 5000)}, 5000, {}, true},
        {"score short", {condition(0, 5000)}, 4999, {}, false},
        {"first car's rate", {condition(1, 80)}, 0, {{1600, 80}, {0, 0}}, true},
        {"a later car does not count", {condition(1, 80)}, 0, {{1500, 75}, {2000, 100}}, false},
        {"two full cars of three", {condition(2, 2)}, 0, fullFullFull, true},
        {"99 is not full", {condition(2, 2)}, 0, {{2000, 100}, {1980, 99}}, false},
        {"unknown type after a known one", {condition(0, 5000), condition(9, 0)}, 5000, {}, true},
        {"unknown type first", {condition(9, 0), condition(0, 5000)}, 5000, {}, false},
        {"empty list", {}, 99999, {}, false},
        {"all must hold", {condition(0, 100), condition(1, 50)}, 100, {{0, 49}}, false},
    };
    // An unknown type is passed over after a known condition that holds, but fails the list when
    // it comes first.
    for (const auto& c : cases)
        EXPECT_EQ(ClearRules::judge(c.conditions, c.score, c.tallies), c.cleared) << c.what;
}
