/*
 * Walks the conditions in order and stops at the first that fails. The verdict starts false, so an
 * empty list is not a clear.
 */
#include "game/rules/ClearRules.h"

#include "engine/core/Log.h"

bool ClearRules::judge(const std::vector<Condition>& conditions, int score,
                       const std::vector<CarTally>& tallies) {
    bool verdict = false;
    for (const Condition& condition : conditions) {
        const int goal = condition.target;
        bool holds;
        switch (condition.type) {
            case Condition::SCORE:
                engine::debugLog("Score: %d", score);
                holds = score >= goal;
                break;
            case Condition::FIRST_RIDE_RATE: {
                // The first tally is the first car's; with none yet the rate counts as 0.
                const int rate = tallies.empty() ? 0 : tallies.front().rideRate;
                engine::debugLog("First Ride Rate: %d%%", rate);
                holds = rate >= goal;
                break;
            }
            case Condition::FULL_CARS: {
                const int full = Scoring::fullCars(tallies);
                engine::debugLog("Ride Rate 100%%: %d", full);
                holds = full >= goal;
                break;
            }
            default:
                // Order matters for a type not judged here, COMBO included: placed first it fails
                // the round, after a held condition it is skipped.
                if (!verdict) return false;
                continue;
        }
        if (!holds) return false;
        verdict = true;
    }
    return verdict;
}
