/*
 * Finds a station's shipped recording by name and tests it in three steps: read it, compare its
 * station and stars, then replay it in full.
 */
#include "game/play/RoundProof.h"

#include "game/data/StageDataReader.h"
#include "game/play/RoundRecordFile.h"
#include "game/play/RoundReplay.h"

namespace {
constexpr std::string_view FOLDER = "data/", SUFFIX = "_stage.plist";
}  // namespace

std::string RoundProof::fileOf(int line, int station) {
    // With "data/yamanote_stage.plist" the folder and the ending come off, leaving "yamanote", so
    // station 3 gives "data/proofs/yamanote-3.txt".
    std::string name = StageDataReader::getStageFileName(line).substr(FOLDER.size());
    if (name.size() <= SUFFIX.size()) return "";
    name.resize(name.size() - SUFFIX.size());
    return std::string(FOLDER) + "proofs/" + name + "-" + std::to_string(station) + ".txt";
}

std::string RoundProof::problemOf(const std::string& path, int line, int station, const RoundReplay& replay) {
    std::string error;
    const auto record = RoundRecordFile::load(path, error);
    if (!record) return error;
    if (record->line != line || record->station != station) {
        return "is the recording of line " + std::to_string(record->line) + " station " +
               std::to_string(record->station);
    }
    if (!record->outcome().allStars()) return "its round does not win all three stars";
    // The stars above are only what the recording claims; the replay shows that the rules give
    // that same end.
    const ReplayVerdict verdict = replay.check(*record);
    return verdict.ok ? "" : verdict.reason;
}
