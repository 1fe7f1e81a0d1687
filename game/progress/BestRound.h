#pragma once

#include <optional>
#include <string>

#include "game/play/RoundRecord.h"

// The player's best round of each station, kept as a recorded round in the writable folder
// the way the saves are kept: written safely, the previous one kept as its copy, a damaged
// one kept aside and never deleted.
class BestRound {
public:
    // "best-LINE-STATION.txt".
    static std::string fileName(int line, int station);
    // False, with a log line, when the record is too large to keep or cannot be written.
    static bool keep(const RoundRecord& record);
    // Nothing, with `problem` saying why, when the station has none or it does not read.
    static std::optional<RoundRecord> read(int line, int station, std::string& problem);
    // Writes a copy of the station's best round beside it as best-LINE-STATION-DATE.txt (the
    // UTC date), to go with a bug report; its full path, or nothing with `problem`.
    static std::optional<std::string> exportCopy(int line, int station, std::string& problem);
    // Whether the station has a best round file, even one that may not read.
    static bool exists(int line, int station);
};
