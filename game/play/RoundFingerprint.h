#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/ComboTable.h"
#include "game/play/RoundSetup.h"

// A hash of the data that decides a round beside its moves: the station's entry (its car,
// time, block table and conditions, not its names), the passengers its block sets can
// serve, the combo table and the block sets. A recording made on other data does not
// replay, and this tells so before a move is played.
struct RoundFingerprint {
    // nullopt, with `error` naming the file and the field, when the data cannot be read.
    static std::optional<uint64_t> of(const RoundSetup& setup, const ComboTable& combos, std::string& error);
};
