/*
 * Reads the combo table, the passenger catalogue, the four area stage files and the tutorial file
 * in turn, and stops at the first error text. The checks use the readers' own messages, except for
 * a block set number out of range, which is worded here.
 */
#include "game/app/DataFilesCheck.h"

#include <numeric>
#include <vector>

#include "game/data/ComboTable.h"
#include "game/data/DataFileReader.h"
#include "game/data/StageDataReader.h"
#include "game/round/GameScene.h"

namespace {

// Every passenger of the catalogue that a car may hold.
std::string catalogueFault() {
    DataFileReader reader(StageDataReader::CATALOGUE_FILE);
    const engine::ValueVector* catalogue = reader.rootArray();
    if (!catalogue) return reader.error();
    std::vector<int> everyone(catalogue->size());
    // Numbers the entries from 0, so a catalogue of three gives {0, 1, 2}. With the largest car
    // size as the limit, the call is made for its error text alone and its result is dropped.
    std::iota(everyone.begin(), everyone.end(), 0);
    std::string error;
    StageDataReader::readUsable(everyone, StageDataReader::MAX_CAR_WIDTH, StageDataReader::MAX_CAR_HEIGHT,
                                error);
    return error;
}

}  // namespace

std::string DataFilesCheck::firstFault() {
    // The error is copied into a string of its own, because the table it is asked from is gone at
    // the end of the statement.
    if (const std::string error = ComboTable::read(ComboTable::FILE).error(); !error.empty()) return error;
    if (const std::string error = catalogueFault(); !error.empty()) return error;
    for (int area = 0; area < 4; ++area) {
        if (const std::string error = stationFault(StageDataReader::getStageFileName(area), false);
            !error.empty()) {
            return error;
        }
    }
    return stationFault(StageDataReader::TUTORIAL_FILE, true);
}

// Each station of a stage file, and the passengers of each block set it draws (the training
// rounds keep their time and their passengers in code).
std::string DataFilesCheck::stationFault(const std::string& file, bool training) {
    DataFileReader reader(file);
    const engine::ValueVector* stations = reader.rootArray();
    if (!stations) return reader.error();
    const auto& sets = GameScene::BLOCKS_TABLE;
    std::string error;
    for (int stage = 0; stage < static_cast<int>(stations->size()); ++stage) {
        // Training entries are read with the third argument false, and the loop below then gets an
        // empty list, so no block sets are looked up for them.
        const auto entry = StageDataReader::readEntry(file, stage, !training, error);
        if (!entry) return error;
        for (const int set : training ? std::vector<int>{} : entry->blockTable) {
            // Must come before the lookup below, since sets[set] does no check of its own. With n
            // sets, 0 to n - 1 are valid.
            if (set < 0 || set >= static_cast<int>(sets.size())) {
                return file + ": station " + std::to_string(stage) +
                       ": key \"block_table\" names block set " + std::to_string(set) +
                       ", which does not exist";
            }
            if (!StageDataReader::readUsable(sets[set], entry->width, entry->height, error)) return error;
        }
    }
    return "";
}
