#pragma once

#include <optional>
#include <string>

#include "game/play/Round.h"

// Sets a round up from its setup: reads the station's entry, draws its block set from the
// round's own stream and reads the passengers of that set that fit the car.
struct RoundBuilder {
    // nullopt, with `error` naming the file and the field, when the data cannot be read.
    static std::optional<Round> build(const RoundSetup& setup, const ComboTable& combos,
                                      const RoundScript* script, std::string& error);
};
