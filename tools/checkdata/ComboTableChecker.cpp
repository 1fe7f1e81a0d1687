/*
 * Reads the combo array into slots that keep each entry's index, then checks the table as a whole
 * for repeated pairs and for pairs the game relies on. `read` needs a catalogue that has already
 * been read, because passenger numbers are judged by its size. An entry that fails leaves an empty
 * slot, which the checks of the whole table step over.
 */
#include "tools/checkdata/ComboTableChecker.h"

#include <algorithm>

#include "game/data/DataRules.h"
#include "tools/checkdata/StrictMap.h"

namespace checkdata {

using engine::Value;

void ComboTableChecker::read(const Value& root, const Catalog& catalog, Faults& faults) {
    entries_.clear();
    if (root.getType() != Value::Type::Vector) {
        faults.add(Place{FILE}, "the root is not an array");
        return;
    }
    const auto& list = root.asValueVector();
    if (static_cast<int>(list.size()) < MIN_ENTRIES) {
        faults.add(Place{FILE}, "has " + std::to_string(list.size()) + " combos, fewer than " +
                                    std::to_string(MIN_ENTRIES));
    }
    for (size_t i = 0; i < list.size(); ++i)
        entries_.push_back(readEntry(list[i], static_cast<int>(i), catalog, faults));
    checkPairsAreUnique(faults);
    checkRequiredPairs(faults);
}

const Combo* ComboTableChecker::find(int index) const {
    if (!isIndex(index) || !entries_[index]) return nullptr;
    return &*entries_[index];
}

std::optional<Combo> ComboTableChecker::readEntry(const Value& value, int index, const Catalog& catalog,
                                                  Faults& faults) const {
    const StrictMap entry(value, Place{FILE}.atEntry(index), faults);
    if (!entry.isMap()) return std::nullopt;
    auto a = entry.integer("BlockA");
    auto b = entry.integer("BlockB");
    auto score = entry.integer(DataRules::COMBO_SCORE);
    auto name = entry.string(DataRules::COMBO_NAME);
    // From here on `ok` can only turn false, so the later tests add their faults without hiding
    // one another, and the four values are dereferenced only when all are present.
    bool ok = a && b && score && name;
    for (auto [key, number] : {std::pair{"BlockA", a}, std::pair{"BlockB", b}}) {
        // `isNumber` tests the range alone. With 28 catalogue entries 0 to 27 pass, even where
        // that passenger's own entry did not read, so one bad passenger does not also fail the
        // combos that name it.
        if (number && !catalog.isNumber(*number)) {
            faults.add(entry.place().atKey(key),
                       DataRules::indexFault(*number, catalog.entries().size(), Catalog::FILE));
            ok = false;
        }
    }
    if (name && name->empty()) {
        faults.add(entry.place().atKey("ComboName"), "is empty");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return Combo{*a, *b, *score, *name};
}

void ComboTableChecker::checkPairsAreUnique(Faults& faults) const {
    // The first entry that matches a pair wins, so a repeated pair could never form.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]) continue;
        // Looks back at earlier entries only and stops at the first match, so a repeat gets one
        // fault. If entries 2, 5 and 7 hold the same pair, 5 and 7 both name entry 2.
        for (size_t j = 0; j < i; ++j) {
            if (entries_[j] && entries_[j]->pairs(entries_[i]->blockA, entries_[i]->blockB)) {
                faults.add(Place{FILE}.atEntry(static_cast<int>(i)),
                           "repeats the pair of entry " + std::to_string(j) + " and can never form");
                break;
            }
        }
    }
}

// Empty slots never match, so a required pair whose entry did not read is reported as absent too,
// besides that entry's own fault.
bool ComboTableChecker::hasPair(int a, int b) const {
    return std::ranges::any_of(entries_, [&](const auto& c) { return c && c->pairs(a, b); });
}

void ComboTableChecker::checkRequiredPairs(Faults& faults) const {
    // The training round teaches the delinquents' combo; the texts promise the Buddha and
    // the angel; one passenger forms a combo with its own kind.
    if (!hasPair(4, 8)) faults.add(Place{FILE}, "has no combo of the two delinquents (4 and 8)");
    if (!hasPair(0, 2))
        faults.add(Place{FILE}, "has no combo of the sleeping Buddha and the angel (0 and 2)");
    // The test for an empty slot has to precede the comparison. A table with no readable entry
    // therefore gets this fault as well.
    if (std::ranges::none_of(entries_, [](const auto& c) { return c && c->blockA == c->blockB; })) {
        faults.add(Place{FILE}, "has no combo of a passenger with its own kind");
    }
}

}  // namespace checkdata
