/*
 * Accepts a value from low up to and including high, or words the complaint.
 */
#include "game/data/IntegerRule.h"

std::string IntegerRule::fault(int value) const {
    if (value >= low && value <= high) return "";
    return std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high);
}
