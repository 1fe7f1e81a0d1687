#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/PassengerKind.h"
#include "game/data/StageEntry.h"

// Reads the stage files and the passenger catalogue strictly; a malformed file yields an
// error naming file, entry and key instead of a half-read round.
class StageDataReader {
public:
    static constexpr const char* CATALOGUE_FILE = "data/blocks.plist";
    static constexpr const char* TUTORIAL_FILE = "data/tutorial_stage.plist";

    // "data/<line>_stage.plist" for areas 0 to 3, "data/" for any other value.
    static std::string getStageFileName(int area);
    static std::optional<StageEntry> readEntry(const std::string& file, int stage, bool needsTimeLimit,
                                               std::string& error);
    // Every station of a stage file, read as strictly as one.
    static std::optional<std::vector<StageEntry>> readLine(const std::string& file, bool needsTimeLimit,
                                                           std::string& error);
    // The members of a block set that fit a car, by ascending passenger number.
    static std::optional<std::vector<PassengerKind>> readUsable(const std::vector<int>& members, int carWidth,
                                                                int carHeight, std::string& error);
};
