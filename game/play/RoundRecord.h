#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/RoundMove.h"
#include "game/play/RoundOutcome.h"
#include "game/play/RoundSetup.h"

// A round as it was played: what decided it before its first move, each move the round
// took at its step of the round's own clock, and the summary line it ended with.
struct RoundRecord {
    struct Move {
        int step = 0;
        RoundMove move;
        bool operator==(const Move&) const = default;
    };

    // The fingerprint of the data the round was played on (RoundFingerprint).
    uint64_t fingerprint = 0;
    int line = 0;
    int station = 0;
    RoundItems items;
    int timeLimit = 0;
    uint32_t seed = 0;
    std::vector<Move> moves;
    // RoundSummary::line at time-up.
    std::string summary;

    // What the round line tells; every record the reader gives has one.
    RoundOutcome outcome() const { return RoundOutcome::read(summary).value_or(RoundOutcome{}); }

    bool operator==(const RoundRecord&) const = default;
};
