#pragma once

#include <optional>
#include <string>

#include "game/play/RoundRecord.h"

// A recording on disk: read no further than the reader's bound, then read strictly.
struct RoundRecordFile {
    // nullopt, with `error` saying why (cannot be opened, or the reader's fault line).
    static std::optional<RoundRecord> load(const std::string& path, std::string& error);
};
