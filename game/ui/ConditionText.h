#pragma once

#include <string>

#include "game/data/StageEntry.h"

// Words for a station's conditions, from the condition text tables of StageManager.
struct ConditionText {
    // One of the ACHIEVEMENT_CONDITIONS tables filled with the target (a score grouped by
    // threes), or with the name of the combo the target names; "" for an unknown type.
    static std::string achievement(const char* const (&table)[4], const Condition& record);
    // One of the CLEAR_CONDITIONS tables filled with the target grouped by threes.
    static std::string clear(const char* const (&table)[3], const Condition& record);
    // "ComboName" of entry `index` of the combo table, "" when there is none.
    static std::string comboName(int index);
};
