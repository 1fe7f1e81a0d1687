/*
 * Reads the two tables of passenger sets and reports where they depart from the expected form.
 * Members are checked against the catalog, so that must be read first. Faulty input does not stop
 * the reading: bad members are left out and the rest is kept.
 */
#include "tools/checkdata/BlockSets.h"

#include "tools/checkdata/StrictMap.h"

namespace checkdata {

using engine::Value;

void BlockSets::read(const Value& root, const Catalog& catalog, Faults& faults) {
    // Cleared first, so a table missing from the new data ends up empty instead of keeping its
    // earlier sets.
    game_.clear();
    tutorial_.clear();
    const StrictMap tables(root, Place{FILE}, faults);
    if (const auto* list = tables.array("game")) game_ = readTable(*list, Place{FILE}.atKey("game"), GAME_SETS, catalog, faults);
    if (const auto* list = tables.array("tutorial")) {
        tutorial_ = readTable(*list, Place{FILE}.atKey("tutorial"), TUTORIAL_SETS, catalog, faults);
    }
}

std::vector<BlockSets::Set> BlockSets::readTable(const engine::ValueVector& list, const Place& place, int expected,
                                                 const Catalog& catalog, Faults& faults) const {
    if (static_cast<int>(list.size()) != expected) {
        faults.add(place, "has " + std::to_string(list.size()) + " sets, the round's table has " +
                              std::to_string(expected));
    }
    std::vector<Set> sets;
    for (size_t s = 0; s < list.size(); ++s) {
        const Place setPlace = place.atIndex(static_cast<int>(s));
        Set set;
        const auto& members = list[s].asValueVector();
        // A value of another type reads as an empty vector, so the loop below does nothing for it.
        if (list[s].getType() != Value::Type::Vector || members.empty()) faults.add(setPlace, "is not a list of passengers");
        for (size_t m = 0; m < members.size(); ++m) {
            int number = members[m].asInt();
            // The type is tested as well because asInt converts loosely: the string "12" would
            // read as 12.
            if (members[m].getType() != Value::Type::Integer || !catalog.isNumber(number)) {
                faults.add(setPlace.atIndex(static_cast<int>(m)), "is no passenger number");
            } else {
                set.push_back(number);
            }
        }
        // Added even when empty, so a set's index here stays its index in the data.
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace checkdata
