/*
 * Stores one recorded round for each station and gives it back only when it reads in full and
 * belongs to that station. Writing and reading both go through a KeptFile that judges the bytes
 * with the recording's own reader, so the limits of RoundRecordText hold here too. The exported
 * copy is made from the round read back, under a dated name beside the kept file.
 */
#include "game/progress/BestRound.h"

#include <ctime>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/play/RoundRecordText.h"
#include "game/progress/KeptFile.h"

using namespace engine;

namespace {

// "best-LINE-STATION", the name of the station's files without their ending.
std::string stemOf(int line, int station) { return "best-" + std::to_string(line) + "-" + std::to_string(station); }

// A new KeptFile for each call; the station's file name is what ties the calls together.
KeptFile fileOf(int line, int station) {
    return KeptFile(BestRound::fileName(line, station), RoundRecordText::MAX_BYTES,
                    [](const std::vector<uint8_t>& bytes, std::string& damage) -> std::optional<KeptFile::Progress> {
                        // Only the reader's verdict counts here: the parsed record is thrown away,
                        // and a fault is told through `damage`.
                        if (!RoundRecordText::read(std::string(bytes.begin(), bytes.end()), damage))
                            return std::nullopt;
                        // Every round that reads gives the same empty progress, so it does not
                        // tell a better round from a worse one.
                        return KeptFile::Progress{};
                    });
}

}  // namespace

std::string BestRound::fileName(int line, int station) {
    return stemOf(line, station) + ".txt";
}

bool BestRound::keep(const RoundRecord& record) {
    const std::string text = RoundRecordText::write(record);
    // These are the reader's own limits, tested before the write so that a round too long to read
    // back does not take the file's place.
    if (record.moves.size() > RoundRecordText::MAX_MOVES || text.size() > RoundRecordText::MAX_BYTES) {
        log("best round: %zu moves in %zu bytes is more than a best round keeps", record.moves.size(),
            text.size());
        return false;
    }
    // No score is compared: the caller decides that this round is the best one.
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
    // A file put under another station's name still reads well, so its header is compared with the
    // station asked for.
    if (record && (record->line != line || record->station != station)) {
        problem = file.path() + ": the round of another station";
        return std::nullopt;
    }
    return record;
}

std::optional<std::string> BestRound::exportCopy(int line, int station, std::string& problem) {
    const std::optional<RoundRecord> record = read(line, station, problem);
    if (!record) return std::nullopt;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[16];
    // Eight digits and the terminator fit. A second export on the same UTC day goes to the same
    // path.
    std::strftime(date, sizeof date, "%Y%m%d", &utc);
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + stemOf(line, station) + "-" + date + ".txt";
    if (!files->writeStringToFile(RoundRecordText::write(*record), path)) {
        problem = path + ": cannot be written";
        return std::nullopt;
    }
    return path;
}

bool BestRound::exists(int line, int station) { return fileOf(line, station).present(); }
