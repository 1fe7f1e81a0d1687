#pragma once

#include <string>
#include <vector>

#include "game/rules/Condition.h"

// One station's entry of a stage file.
struct StageEntry {
    std::string name;
    std::string nameEn;
    int width = 0;
    int height = 0;
    int timeLimit = 0;
    std::vector<int> blockTable;
    std::vector<Condition> clearConditions;
    std::vector<Condition> achievements;
};
