#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "game/data/BlockSets.h"
#include "game/data/StageDataReader.h"
#include "game/play/RoundProof.h"
#include "game/play/RoundReplay.h"
#include "tools/checkdata/GameFacts.h"

// Every station's shipped proof plays back through the round's rules to all three stars on
// the built data: a change to the data that breaks one names the station.
TEST(ShippedProofs, EveryStationsProofWinsAllThreeStars) {
    const std::string assets = TSUMEKOMI_BINARY_DIR "/assets/";
    engine::FileUtils::getInstance()->setSearchPaths({assets});
    const ComboTable combos = ComboTable::read(ComboTable::FILE);
    const RoundReplay replay(combos, BlockSets::LINES);
    for (int line = 0; line < static_cast<int>(checkdata::facts::LINES.size()); ++line) {
        const std::string stageFile = StageDataReader::getStageFileName(line);
        for (int station = 0; station < checkdata::facts::LINES[static_cast<size_t>(line)].stations; ++station) {
            std::string error;
            const auto entry = StageDataReader::readEntry(stageFile, station, true, error);
            const std::string file = RoundProof::fileOf(line, station);
            EXPECT_EQ(RoundProof::problemOf(assets + file, line, station, replay), "")
                << file << " (" << (entry ? entry->name : error) << ")";
        }
    }
    engine::FileUtils::getInstance()->setSearchPaths({});
}
