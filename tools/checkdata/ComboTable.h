#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/Catalog.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

struct Combo {
    int blockA = 0;
    int blockB = 0;
    int score = 0;
    std::string name;
};

// The combo table "data/combo.plist"; achievements of type 3 name its entries by index.
class ComboTable {
public:
    static constexpr const char* FILE = "data/combo.plist";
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
