/*
 * Supplies the checks that depend on a run-time value: a target's upper bound follows its
 * condition type, an index's the table size.
 */
#include "game/data/DataRules.h"

#include <climits>

#include "game/rules/Condition.h"

IntegerRule DataRules::target(int type) {
    return {"score", 1, type == Condition::FIRST_RIDE_RATE ? 100 : INT_MAX};
}

std::string DataRules::indexFault(int index, size_t size, const std::string& table) {
    if (index >= 0 && static_cast<size_t>(index) < size) return "";
    return std::to_string(index) + " is no entry of " + table + " (it has " + std::to_string(size) + ")";
}
