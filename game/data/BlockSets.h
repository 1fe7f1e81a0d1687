#pragma once

#include <vector>

// The fixed block sets a station's "block_table" indexes: those of the four lines and those of
// the training line. Each set lists passenger numbers of the catalogue.
struct BlockSets {
    static const std::vector<std::vector<int>> LINES;
    static const std::vector<std::vector<int>> TRAINING;
};
