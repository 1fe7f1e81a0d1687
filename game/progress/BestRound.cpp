#include "game/progress/BestRound.h"

#include "engine/core/Log.h"
#include "game/play/RoundRecordText.h"
#include "game/progress/KeptFile.h"

using namespace engine;

namespace {

KeptFile fileOf(int line, int station) {
    return KeptFile(BestRound::fileName(line, station), RoundRecordText::MAX_BYTES,
                    [](const std::vector<uint8_t>& bytes, std::string& damage) -> std::optional<KeptFile::Progress> {
                        if (!RoundRecordText::read(std::string(bytes.begin(), bytes.end()), damage))
                            return std::nullopt;
                        return KeptFile::Progress{};
                    });
}

}  // namespace

std::string BestRound::fileName(int line, int station) {
    return "best-" + std::to_string(line) + "-" + std::to_string(station) + ".txt";
}

bool BestRound::keep(const RoundRecord& record) {
    const std::string text = RoundRecordText::write(record);
    if (record.moves.size() > RoundRecordText::MAX_MOVES || text.size() > RoundRecordText::MAX_BYTES) {
        log("best round: %zu moves in %zu bytes is more than a best round keeps", record.moves.size(),
            text.size());
        return false;
    }
    const KeptFile file = fileOf(record.line, record.station);
    if (file.write(text)) return true;
    log("best round: cannot write %s", file.path().c_str());
    return false;
}

std::optional<RoundRecord> BestRound::read(int line, int station, std::string& problem) {
    const KeptFile file = fileOf(line, station);
    const std::optional<std::vector<uint8_t>> bytes = file.read();
    if (!bytes) {
        problem = file.path() + ": no best round that reads";
        return std::nullopt;
    }
    std::optional<RoundRecord> record = RoundRecordText::read(std::string(bytes->begin(), bytes->end()), problem);
    if (record && (record->line != line || record->station != station)) {
        problem = file.path() + ": the round of another station";
        return std::nullopt;
    }
    return record;
}

bool BestRound::exists(int line, int station) { return fileOf(line, station).present(); }
