#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// The fixed block-set tables of the round (`BlockSets::LINES`) and of the training
// round (`BlockSets::TRAINING`), written down in "data/block_sets.plist":
// {"game": [[passenger, ...], ...], "tutorial": [[...], [...]]}.
class BlockSets {
public:
    static constexpr const char* FILE = "data/block_sets.plist";
    static constexpr int GAME_SETS = 25;
    static constexpr int TUTORIAL_SETS = 2;

    using Set = std::vector<int>;

    void read(const engine::Value& root, const Catalog& catalog, Faults& faults);

    const std::vector<Set>& game() const { return game_; }
    const std::vector<Set>& tutorial() const { return tutorial_; }

private:
    std::vector<Set> readTable(const engine::ValueVector& list, const Place& place, int expected,
                               const Catalog& catalog, Faults& faults) const;

    std::vector<Set> game_;
    std::vector<Set> tutorial_;
};

}  // namespace checkdata
