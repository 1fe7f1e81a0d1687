/*
 * Turns stage files and the passenger catalogue into plain structs, or into one error text. Both
 * station readers open the file, take its root array and go through readStation, which gathers the
 * fields, block table and conditions of one entry. readUsable walks the catalogue for the numbers
 * of a block set and leaves out those too big for the car. The helpers mostly return early without
 * a message of their own: the DataFileReader remembers that it failed, and the caller copies its
 * error out before giving up the result.
 */
#include "game/data/StageDataReader.h"

#include <algorithm>
#include <set>

#include "game/data/DataFileReader.h"
#include "game/data/DataRules.h"

using engine::ValueMap;
using engine::ValueVector;

namespace {
// The area number is the index here, so reordering the names would hand one line the stations of
// another.
const char* const STAGE_FILES[4] = {"yamanote_stage.plist", "saikyo_stage.plist", "chuo_stage.plist",
                                    "sobu_stage.plist"};

// Condition dictionaries of the rule `type` become {"ConditionType", "Score"}; the target of a
// combo is an index of the combo table, which the launch check holds against that table.
bool readConditions(DataFileReader& reader, const ValueMap& station, const std::string& listKey,
                    const IntegerRule& type, const std::string& where, std::vector<Condition>& out) {
    const ValueVector* list = reader.array(station, listKey);
    if (!list) return false;
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
        const ValueMap* item = reader.entry(*list, i, where + " " + listKey);
        if (!item) return false;
        // The kind has to be known first, because it decides how the target is read.
        auto kind = reader.integer(*item, type);
        if (!kind) return false;
        // A combo's target is read by its bare key, without an IntegerRule; every other kind is
        // held to the rule that DataRules::target picks for it.
        auto target = *kind == Condition::COMBO ? reader.integer(*item, "score")
                                                : reader.integer(*item, DataRules::target(*kind));
        if (!target) return false;
        out.push_back(Condition{*kind, *target});
    }
    return true;
}

// "" or what makes the round unplayable: no passengers to draw, no way to clear it.
std::string unplayable(const StageEntry& entry) {
    // Achievements are not looked at: a station without them can still be played and cleared.
    if (entry.blockTable.empty()) return "key \"block_table\" is empty";
    if (entry.clearConditions.empty()) return "key \"clear_conditions\" is empty";
    return "";
}
// "" or what is wrong with a passenger's cells: the pieces of the game are drawn, placed and
// planned from them.
std::string cellFault(const PassengerKind& kind) {
    if (kind.blockXs.empty()) return "key \"blocks\" lists no cell";
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < kind.blockXs.size(); ++i) {
        // One index serves both lists, because readUsable adds x and y of a cell together and so
        // keeps them equally long.
        const int x = kind.blockXs[i], y = kind.blockYs[i];
        const std::string cell =
            "cell " + std::to_string(i) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        // Cells count from 0: in a 2 x 1 box (0, 0) and (1, 0) are inside, while (2, 0) is a
        // fault.
        if (x < 0 || x >= kind.width || y < 0 || y >= kind.height) {
            return cell + " lies outside the " + std::to_string(kind.width) + " x " +
                   std::to_string(kind.height) + " box";
        }
        // The set refuses a pair it already holds, and `second` is then false.
        if (!seen.insert({x, y}).second) return cell + " is listed twice";
    }
    return "";
}
}  // namespace

std::string StageDataReader::getStageFileName(int area) {
    // Testing the bounds first keeps an area such as -1 or 4 from reading outside the array.
    return std::string("data/") + (area >= 0 && area < 4 ? STAGE_FILES[area] : "");
}

namespace {
// One station of a stage file read strictly: every fault names the file, the station and the key.
std::optional<StageEntry> readStation(DataFileReader& reader, const ValueVector& stations, int stage,
                                      bool needsTimeLimit, std::string& error) {
    StageEntry entry;
    const std::string& file = reader.file();
    const std::string where = "station " + std::to_string(stage);
    const ValueMap* station = reader.entry(stations, stage, "station");
    if (station) {
        auto name = reader.string(*station, DataRules::STATION_NAME);
        auto nameEn = reader.string(*station, DataRules::STATION_NAME_EN);
        auto width = reader.integer(*station, DataRules::CAR_WIDTH);
        auto height = reader.integer(*station, DataRules::CAR_HEIGHT);
        // A file without time limits gets 0 here, so that an empty optional below still means a
        // failed read.
        auto time = needsTimeLimit ? reader.integer(*station, DataRules::TIME_LIMIT) : std::optional<int>(0);
        const ValueVector* table = reader.array(*station, "block_table");
        if (name && nameEn && width && height && time && table) {
            entry = {*name, *nameEn, *width, *height, *time, {}, {}, {}};
            for (int i = 0; i < static_cast<int>(table->size()); ++i) {
                const engine::Value& value = (*table)[i];
                // These are bare elements of an array, not keyed fields, so their type is tested
                // here and the error is written without the reader.
                if (value.getType() != engine::Value::Type::Integer) {
                    error =
                        file + ": " + where + ": key \"block_table\" holds a value that is not an integer";
                    return std::nullopt;
                }
                entry.blockTable.push_back(value.asInt());
            }
            // The && skips the achievements once the clear conditions have failed. The result
            // itself is dropped, since reader.failed() is asked below.
            readConditions(reader, *station, "clear_conditions", DataRules::CLEAR_TYPE, where,
                           entry.clearConditions) &&
                readConditions(reader, *station, "achievement", DataRules::STAR_TYPE, where, entry.achievements);
        }
    }
    // A failed read also leaves lists empty, so emptiness counts as the problem only when the
    // reader is content; otherwise its own, more exact error is reported.
    if (const std::string problem = unplayable(entry); !reader.failed() && !problem.empty()) {
        error = file + ": " + where + ": " + problem;
        return std::nullopt;
    }
    if (reader.failed()) {
        error = reader.error();
        return std::nullopt;
    }
    return entry;
}

// The file's stations; nullptr, with the reader's error, when it is missing or no array.
const ValueVector* stationsOf(DataFileReader& reader, std::string& error) {
    const ValueVector* stations = reader.rootArray();
    if (!stations) error = reader.error();
    return stations;
}
}  // namespace

std::optional<StageEntry> StageDataReader::readEntry(const std::string& file, int stage, bool needsTimeLimit,
                                                     std::string& error) {
    DataFileReader reader(file);
    const ValueVector* stations = stationsOf(reader, error);
    if (!stations) return std::nullopt;
    return readStation(reader, *stations, stage, needsTimeLimit, error);
}

std::optional<std::vector<StageEntry>> StageDataReader::readLine(const std::string& file, bool needsTimeLimit,
                                                                 std::string& error) {
    DataFileReader reader(file);
    const ValueVector* stations = stationsOf(reader, error);
    if (!stations) return std::nullopt;
    std::vector<StageEntry> line;
    // An array without stations gives an empty line, not a failure.
    for (int stage = 0; stage < static_cast<int>(stations->size()); ++stage) {
        auto entry = readStation(reader, *stations, stage, needsTimeLimit, error);
        // One bad station fails the whole line, and the stations read before it are dropped.
        if (!entry) return std::nullopt;
        line.push_back(std::move(*entry));
    }
    return line;
}

std::optional<std::vector<PassengerKind>> StageDataReader::readUsable(const std::vector<int>& members,
                                                                      int carWidth, int carHeight,
                                                                      std::string& error) {
    DataFileReader reader(CATALOGUE_FILE);
    const ValueVector* catalogue = reader.rootArray();
    std::vector<PassengerKind> usable;
    // Walking the catalogue instead of `members` gives the ascending order and takes a repeated
    // number once: {7, 2, 2} yields 2, then 7. The size test ends the walk early when as many
    // kinds as members are found.
    for (int n = 0; catalogue && n < static_cast<int>(catalogue->size()) && usable.size() < members.size();
         ++n) {
        if (std::find(members.begin(), members.end(), n) == members.end()) continue;
        const ValueMap* entry = reader.entry(*catalogue, n, "passenger");
        if (!entry) break;
        auto width = reader.integer(*entry, DataRules::PASSENGER_WIDTH);
        auto height = reader.integer(*entry, DataRules::PASSENGER_HEIGHT);
        auto image = reader.string(*entry, "image_filename");
        const ValueVector* cells = reader.array(*entry, "blocks");
        if (!width || !height || !image || !cells) break;
        // The size is tested before the cells are read, so a passenger too large for the car is
        // skipped without a look at its cells.
        if (*width > carWidth || *height > carHeight) continue;
        PassengerKind kind{n, *width, *height, {}, {}, *image};
        for (int i = 0; i < static_cast<int>(cells->size()); ++i) {
            const ValueMap* cell = reader.entry(*cells, i, "passenger " + std::to_string(n) + " cell");
            auto x = cell ? reader.integer(*cell, "width") : std::nullopt;
            auto y = cell ? reader.integer(*cell, "height") : std::nullopt;
            // This leaves only the loop over the cells; the failed() test below ends the one over
            // the catalogue.
            if (!x || !y) break;
            kind.blockXs.push_back(*x);
            kind.blockYs.push_back(*y);
        }
        // A half-read cell list would be blamed for the wrong thing, so cellFault is asked only
        // when the reader has not failed.
        const std::string fault = reader.failed() ? "" : cellFault(kind);
        if (!fault.empty()) reader.fail("passenger " + std::to_string(n), fault);
        if (reader.failed()) break;
        usable.push_back(std::move(kind));
    }
    // The walk above never meets a number the catalogue lacks, so such members are looked for
    // here. With 30 passengers, 29 passes and 30 is reported; without a catalogue there is no size
    // to compare with.
    for (const int member : members) {
        if (catalogue && (member < 0 || member >= static_cast<int>(catalogue->size()))) {
            reader.fail("", "the block set names passenger " + std::to_string(member) + ", which it lacks");
        }
    }
    if (reader.failed()) {
        error = reader.error();
        return std::nullopt;
    }
    // Reached without a fault when every member is wider or higher than the car, or when `members`
    // is empty.
    if (usable.empty()) {
        error = std::string(CATALOGUE_FILE) + ": no passenger of the drawn block set fits the car";
        return std::nullopt;
    }
    return usable;
}
