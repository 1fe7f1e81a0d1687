#pragma once

#include <optional>
#include <string>

#include "game/play/RoundEvent.h"
#include "game/play/RoundMove.h"

// A move as one short line of words, as recordings and tests write it:
// "start", "lift ID", "drop ID COLUMN ROW", "putback ID", "mirror ID", "throw ID", "send".
struct RoundMoveText {
    // Far above any round's passengers and cars; larger numbers are refused as typos.
    static constexpr int MAX_PASSENGER = 99999;
    static constexpr int MAX_CELL = 9;

    static std::string write(const RoundMove& move);
    // nullopt for anything but exactly those words, single spaces between them.
    static std::optional<RoundMove> read(const std::string& text);
    // Why a move was refused, in a few words ("no fit", "car away").
    static const char* reason(Refusal refusal);
};
