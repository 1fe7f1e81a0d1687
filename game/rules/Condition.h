#pragma once

#include "engine/core/Value.h"

// A clear or achievement condition: {"ConditionType": int, "Score": int}.
using ConditionRecord = engine::ValueMap;

// What a condition asks: its type and its target (for a combo, an index into the combo table).
struct Condition {
    enum Type { SCORE = 0, FIRST_RIDE_RATE = 1, FULL_CARS = 2, COMBO = 3 };

    static ConditionRecord make(int type, int target) { return {{"ConditionType", type}, {"Score", target}}; }
    // -1 for a record without the key.
    static int type(const ConditionRecord& record);
    static int target(const ConditionRecord& record);
};
