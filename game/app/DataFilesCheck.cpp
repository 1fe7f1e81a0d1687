/*
 * Reads the combo table, the passenger catalogue and the stage files in turn and returns the first
 * fault as text. The combos and the catalogue come first because later checks need them:
 * stationFault tests combo stars against the number of combos, and comboFault tests partners
 * against the size of the catalogue. An empty string means no fault, and every step returns as
 * soon as it has one.
 */
#include "game/app/DataFilesCheck.h"

#include <numeric>
#include <vector>

#include "game/data/ComboTable.h"
#include "game/data/DataFileReader.h"
#include "game/data/DataRules.h"
#include "game/data/StageDataReader.h"
#include "game/round/GameScene.h"

namespace {

// Every passenger of the catalogue that a car may hold; the catalogue's size, or nothing.
std::optional<size_t> readCatalogue(std::string& error) {
    DataFileReader reader(StageDataReader::CATALOGUE_FILE);
    const engine::ValueVector* catalogue = reader.rootArray();
    if (!catalogue) {
        error = reader.error();
        return std::nullopt;
    }
    // The list 0, 1, 2 and so on up to the last entry makes readUsable look at the whole
    // catalogue. No particular car is meant here, so the upper limits of width and height are
    // used; stationFault later repeats the reading with each station's own size.
    std::vector<int> everyone(catalogue->size());
    std::iota(everyone.begin(), everyone.end(), 0);
    if (!StageDataReader::readUsable(everyone, DataRules::CAR_WIDTH.high, DataRules::CAR_HEIGHT.high, error))
        return std::nullopt;
    return catalogue->size();
}

// Passes an empty fault through unchanged, so callers can wrap any result and test it once. A
// fault on the third combo reads: the file, "combo 2", the key, then the reason.
std::string fieldFault(const std::string& where, const char* field, const std::string& fault) {
    return fault.empty() ? "" : where + ": key \"" + field + "\": " + fault;
}

}  // namespace

std::string DataFilesCheck::firstFault() {
    const ComboTable combos = ComboTable::read(ComboTable::FILE);
    if (!combos.error().empty()) return combos.error();
    std::string error;
    const std::optional<size_t> passengers = readCatalogue(error);
    if (!passengers) return error;
    for (int area = 0; area < 4; ++area) {
        if (std::string fault = stationFault(StageDataReader::getStageFileName(area), false, combos);
            !fault.empty()) {
            return fault;
        }
    }
    if (std::string fault = stationFault(StageDataReader::TUTORIAL_FILE, true, combos); !fault.empty())
        return fault;
    // Reached only with a catalogue that was read, so the optional holds a value here.
    return comboFault(combos, *passengers);
}

// Both partners of each combo are passengers of the catalogue.
std::string DataFilesCheck::comboFault(const ComboTable& combos, size_t passengers) {
    for (size_t i = 0; i < combos.entries().size(); ++i) {
        const Combo& combo = combos.entries()[i];
        const std::string where = std::string(ComboTable::FILE) + ": combo " + std::to_string(i);
        for (const auto& [field, number] : {std::pair{"BlockA", combo.blockA}, std::pair{"BlockB", combo.blockB}}) {
            const std::string fault = fieldFault(
                where, field, DataRules::indexFault(number, passengers, StageDataReader::CATALOGUE_FILE));
            if (!fault.empty()) return fault;
        }
    }
    return "";
}

// Each station of a stage file, its stars' combos, and the passengers of each block set it
// draws (the training rounds keep their time and their passengers in code).
std::string DataFilesCheck::stationFault(const std::string& file, bool training, const ComboTable& combos) {
    // This reader serves to open the file and count its stations; the entries themselves are read
    // one by one through readEntry.
    DataFileReader reader(file);
    const engine::ValueVector* stations = reader.rootArray();
    if (!stations) return reader.error();
    const auto& sets = GameScene::BLOCKS_TABLE;
    std::string error;
    for (int stage = 0; stage < static_cast<int>(stations->size()); ++stage) {
        const auto entry = StageDataReader::readEntry(file, stage, !training, error);
        if (!entry) return error;
        const std::string where = file + ": station " + std::to_string(stage);
        for (size_t i = 0; i < entry->achievements.size(); ++i) {
            const Condition& star = entry->achievements[i];
            // Only a COMBO star's target is an index into the combo table. For other types the
            // target is not looked up, so the fault stays empty.
            const std::string fault =
                star.type != Condition::COMBO
                    ? ""
                    : fieldFault(where + " achievement " + std::to_string(i), "score",
                                 DataRules::indexFault(star.target, combos.entries().size(), ComboTable::FILE));
            if (!fault.empty()) return fault;
        }
        // Training stations get an empty list and skip the loop. The conditional yields a
        // temporary vector, which the range-based for keeps alive until it ends.
        for (const int set : training ? std::vector<int>{} : entry->blockTable) {
            // The index is judged before it is used: sets[set] below is reached only when
            // indexFault had nothing to say.
            const std::string fault =
                fieldFault(where, "block_table", DataRules::indexFault(set, sets.size(), "the block sets"));
            if (!fault.empty()) return fault;
            // Here the passengers are read against this station's width and height, so a set can
            // fail in one station and pass in a larger one.
            if (!StageDataReader::readUsable(sets[set], entry->width, entry->height, error)) return error;
        }
    }
    return "";
}
