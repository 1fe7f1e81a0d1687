#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/play/RoundRecord.h"

// A recorded round as a small text file:
//   tsumekomi-round 1 data=HASH line=L station=S items=time,score,rare time=SECONDS seed=N
//   STEP MOVE            (one line per move, steps never going back; RoundMoveText)
//   round line=L stage=S ...   (the summary line, last)
// Items are "-" when none was bought. The reader takes nothing else: the first fault
// names its line.
struct RoundRecordText {
    static constexpr int VERSION = 1;
    static constexpr size_t MAX_BYTES = 64 * 1024;
    static constexpr size_t MAX_MOVES = 2000;

    static std::string write(const RoundRecord& record);
    // nullopt, with `error` as "line N: what is wrong", when the text is no recording.
    static std::optional<RoundRecord> read(const std::string& text, std::string& error);
    // "move N (STEP MOVE)", for a reason that names the record's move at `index`.
    static std::string nameOf(size_t index, const RoundRecord::Move& move);
};
