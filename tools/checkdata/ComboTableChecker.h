#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "game/data/ComboTable.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// The game's combo table read for the checker: every fault of every entry is reported, and
// entries that did not read keep their index (achievements of type 3 name entries by index).
class ComboTableChecker {
public:
    static constexpr const char* FILE = ComboTable::FILE;
    static constexpr int MIN_ENTRIES = 20;

    void read(const engine::Value& root, const Catalog& catalog, Faults& faults);

    bool isIndex(int index) const { return index >= 0 && index < static_cast<int>(entries_.size()); }
    // Nothing for an index outside the table or an entry that did not read.
    const Combo* find(int index) const;
    const std::vector<std::optional<Combo>>& entries() const { return entries_; }

private:
    std::optional<Combo> readEntry(const engine::Value& value, int index, const Catalog& catalog,
                                   Faults& faults) const;
    void checkPairsAreUnique(Faults& faults) const;
    void checkRequiredPairs(Faults& faults) const;
    bool hasPair(int a, int b) const;

    std::vector<std::optional<Combo>> entries_;
};

}  // namespace checkdata
