/*
 * Checks station entries one at a time and turns each that has a readable car size into a Station,
 * sending what breaks a rule to the shared Faults. Both public entry points go through checkFile
 * with a different Kind, which picks the block sets to look in and whether a time limit is read.
 * Within an entry the order matters: the car size is needed for the block table, and the block
 * table and the score to clear are needed for the stars. Names are compared last, once the whole
 * list is read. A fault seldom stops the run, so one pass reports as much as it can.
 */
#include "tools/checkdata/StageChecker.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "game/data/DataRules.h"
#include "tools/checkdata/GameFacts.h"
#include "tools/checkdata/StrictMap.h"

namespace checkdata {

using engine::Value;

namespace {

constexpr int ACHIEVEMENTS = 3;
// For this star type the "score" field holds an index into the combo table, not an amount to
// reach.
constexpr int COMBO_TYPE = 3;
constexpr int SCORE_TYPE = 0;
// A first star that is a score asks at least this much more than a score to clear, or
// clearing the station wins it too.
constexpr int STAR_ONE_MARGIN_PERCENT = 10;
constexpr const char* STATION_SUFFIX = " 駅";

std::string carSize(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

}  // namespace

StageChecker::StageChecker(const Catalog& catalog, const BlockSets& sets, const ComboTableChecker& combos, Faults& faults)
    : catalog_(catalog), sets_(sets), combos_(combos), faults_(faults) {}

// Line stations draw from the game's block sets and must have a time limit.
std::vector<Station> StageChecker::checkLine(const Value& root, const std::string& file, int stations) {
    return checkFile(root, file, stations, Kind{sets_.game(), true});
}

// Training stations draw from the tutorial's own block sets, and their time limit is not read, so
// a missing one is no fault.
std::vector<Station> StageChecker::checkTutorial(const Value& root, const std::string& file, int stations) {
    return checkFile(root, file, stations, Kind{sets_.tutorial(), false});
}

std::vector<Station> StageChecker::checkFile(const Value& root, const std::string& file, int stations,
                                             const Kind& kind) {
    if (root.getType() != Value::Type::Vector) {
        faults_.add(Place{file}, "the root is not an array");
        return {};
    }
    const auto& list = root.asValueVector();
    // A wrong count is reported but the entries present are still checked.
    if (static_cast<int>(list.size()) != stations) {
        faults_.add(Place{file}, "has " + std::to_string(list.size()) + " stations; the line map has " +
                                     std::to_string(stations));
    }
    std::vector<Station> read;
    for (size_t i = 0; i < list.size(); ++i) {
        // The index counts entries in the file, not stations kept, so places stay right after an
        // entry is dropped: if entry 2 does not read, the next one is still entry 3.
        if (auto station = checkEntry(list[i], Place{file}.atEntry(static_cast<int>(i)), kind)) {
            read.push_back(std::move(*station));
        }
    }
    checkNamesAreUnique(read);
    return read;
}

// Returns nothing when the entry is no dictionary or its car size does not read. In the second
// case the name, clear conditions and stars are still checked, so their faults come out in the
// same run.
std::optional<Station> StageChecker::checkEntry(const Value& value, const Place& place, const Kind& kind) {
    const StrictMap entry(value, place, faults_);
    if (!entry.isMap()) return std::nullopt;
    checkName(entry);
    auto columns = entry.integer(DataRules::CAR_WIDTH);
    auto rows = entry.integer(DataRules::CAR_HEIGHT);
    // The value is dropped; reading it is what reports a missing or bad time limit.
    if (kind.needsTime) entry.integer(DataRules::TIME_LIMIT);
    std::optional<Station> station;
    if (columns && rows) {
        station = Station{place, entry.string("name").value_or(""), *columns, *rows,
                          checkBlockTable(entry, *columns, *rows, kind)};
    }
    const std::optional<int> scoreToClear = checkClearConditions(entry);
    // Without a station the pointer is null, and the combo stars go unchecked because they need
    // the car size and block table.
    checkAchievements(entry, station ? &*station : nullptr, kind, scoreToClear);
    return station;
}

void StageChecker::checkName(const StrictMap& entry) {
    if (auto name = entry.string(DataRules::STATION_NAME)) {
        const std::string suffix = STATION_SUFFIX;
        // Sizes are in bytes. The strict > demands something before the suffix, so " 駅" alone is
        // refused. "東京 駅" leaves the stem "東京" and passes, while "東 京 駅" leaves "東 京", whose space
        // is reported.
        const bool hasSuffix = name->size() > suffix.size() && name->ends_with(suffix);
        const std::string stem = hasSuffix ? name->substr(0, name->size() - suffix.size()) : "";
        if (!hasSuffix || stem.find(' ') != std::string::npos) {
            faults_.add(entry.place().atKey("name"), "\"" + *name + "\" is not written \"<駅名> 駅\"");
        }
    }
    if (auto en = entry.string(DataRules::STATION_NAME_EN)) {
        // The range from space to '~' is printable ASCII, so digits and punctuation pass too,
        // while an accented letter or an empty name does not.
        const bool latin = !en->empty() && std::ranges::all_of(*en, [](char c) { return c >= ' ' && c <= '~'; });
        if (!latin) faults_.add(entry.place().atKey("name_en"), "\"" + *en + "\" is not in Latin letters");
    }
}

// Returns just the entries that are valid indices into kind.sets, which lets checkComboStar index
// the sets without checking again. Duplicates and file order are kept.
std::vector<int> StageChecker::checkBlockTable(const StrictMap& entry, int columns, int rows, const Kind& kind) {
    std::vector<int> table;
    const auto* list = entry.array("block_table");
    if (!list) return table;
    const Place place = entry.place().atKey("block_table");
    if (list->empty()) faults_.add(place, "has no block set to draw");
    for (size_t i = 0; i < list->size(); ++i) {
        const Place at = place.atIndex(static_cast<int>(i));
        const int s = (*list)[i].asInt();
        if ((*list)[i].getType() != Value::Type::Integer) {
            faults_.add(at, "is not an integer");
            continue;
        }
        if (const std::string fault = DataRules::indexFault(s, kind.sets.size(), "the block sets"); !fault.empty()) {
            faults_.add(at, fault);
            continue;
        }
        // Kept even if the fit test below fails, so the combo stars are still checked against this
        // set.
        table.push_back(s);
        // One fitting passenger is enough. Numbers the catalogue does not know count as not
        // fitting, so an empty set is reported as well.
        const bool fits = std::ranges::any_of(kind.sets[s], [&](int n) {
            const Passenger* p = catalog_.find(n);
            return p && p->shape.fitsIn(columns, rows);
        });
        if (!fits) {
            faults_.add(at, "block set " + std::to_string(s) + " has no passenger that fits the " +
                                carSize(columns, rows) + " car");
        }
    }
    return table;
}

// Gives the score target that star 1 is compared with, or nothing if no condition is a readable
// score. With several score conditions the last one counts.
std::optional<int> StageChecker::checkClearConditions(const StrictMap& entry) {
    const auto* list = entry.array("clear_conditions");
    if (!list) return std::nullopt;
    std::optional<int> scoreToClear;
    const Place place = entry.place().atKey("clear_conditions");
    if (list->empty()) faults_.add(place, "is empty, so the station can never be cleared");
    for (size_t i = 0; i < list->size(); ++i) {
        const StrictMap condition((*list)[i], place.atIndex(static_cast<int>(i)), faults_);
        auto type = condition.integer(DataRules::CLEAR_TYPE);
        auto target = condition.integer("score");
        if (type) checkTarget(*type, target, condition.place().atKey("score"));
        // An empty type compares unequal to SCORE_TYPE, so a condition whose type did not read is
        // passed over here.
        if (type == SCORE_TYPE && target) scoreToClear = target;
    }
    return scoreToClear;
}

void StageChecker::checkAchievements(const StrictMap& entry, const Station* station, const Kind& kind,
                                     std::optional<int> scoreToClear) {
    const auto* list = entry.array("achievement");
    if (!list) return;
    const Place place = entry.place().atKey("achievement");
    if (list->size() != ACHIEVEMENTS) {
        faults_.add(place, "has " + std::to_string(list->size()) + " achievements, the stars need " +
                               std::to_string(ACHIEVEMENTS));
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const StrictMap star((*list)[i], place.atIndex(static_cast<int>(i)), faults_);
        auto type = star.integer(DataRules::STAR_TYPE);
        auto target = star.integer("score");
        // StrictMap has already reported whichever of the two did not read.
        if (!type || !target) continue;
        // Multiplying both sides by 100 keeps the comparison in whole numbers, and 64 bits keep
        // the products from overflowing. With 1000 to clear the limit is 1000 * 110 = 110000: a
        // star at 1099 gives 109900 and is reported, one at 1100 passes.
        if (i == 0 && *type == SCORE_TYPE && scoreToClear &&
            int64_t{*target} * 100 < int64_t{*scoreToClear} * (100 + STAR_ONE_MARGIN_PERCENT)) {
            faults_.add(star.place().atKey("score"), std::to_string(*target) + " is less than " +
                                                         std::to_string(STAR_ONE_MARGIN_PERCENT) +
                                                         " % above the score to clear, " +
                                                         std::to_string(*scoreToClear));
        }
        if (*type != COMBO_TYPE) {
            checkTarget(*type, target, star.place().atKey("score"));
        } else if (station) {
            checkComboStar(*target, star.place().atKey("score"), *station, kind);
        }
    }
}

void StageChecker::checkTarget(int type, std::optional<int> target, const Place& place) {
    if (!target) return;
    if (const std::string fault = DataRules::target(type).fault(*target); !fault.empty()) faults_.add(place, fault);
}

// A combo star is winnable if both passengers are in each block set the station lists and can
// stand as neighbours in its car. The index is tested first because the lookups below rely on it.
void StageChecker::checkComboStar(int index, const Place& place, const Station& station, const Kind& kind) {
    if (!combos_.isIndex(index)) {
        faults_.add(place, DataRules::indexFault(index, combos_.entries().size(), ComboTableChecker::FILE));
        return;
    }
    const Combo* combo = combos_.find(index);
    const Passenger* a = catalog_.find(combo ? combo->blockA : -1);
    const Passenger* b = catalog_.find(combo ? combo->blockB : -1);
    if (!a || !b) return;  // already reported with the combo table or the catalogue
    const std::string what = "combo " + std::to_string(index) + " (" + combo->name + ")";
    // Each listed set is tested, since one lacking either passenger would give a round where the
    // star is out of reach. Each such set gets its own fault.
    for (int s : station.blockTable) {
        const auto& set = kind.sets[s];
        if (std::ranges::find(set, a->number) == set.end() || std::ranges::find(set, b->number) == set.end()) {
            faults_.add(place, what + " needs passengers " + std::to_string(a->number) + " and " +
                                   std::to_string(b->number) + ", not both in block set " + std::to_string(s));
        }
    }
    if (!Shape::canStandSideBySide(a->shape, b->shape, station.columns, station.rows)) {
        faults_.add(place, what + " cannot stand side by side in the " + carSize(station.columns, station.rows) +
                               " car");
    }
}

// Compares the stations that were read. Later duplicates all point to the first holder: the same
// name at entries 1, 4 and 6 gives two faults, both naming entry 1.
void StageChecker::checkNamesAreUnique(const std::vector<Station>& stations) {
    std::map<std::string, int> first;
    for (const Station& s : stations) {
        auto [it, fresh] = first.emplace(s.name, s.place.entry);
        // Empty names stand for ones that did not read, so they are not reported as duplicates of
        // each other.
        if (!fresh && !s.name.empty()) {
            faults_.add(s.place.atKey("name"), "\"" + s.name + "\" is also entry " + std::to_string(it->second));
        }
    }
}

}  // namespace checkdata
