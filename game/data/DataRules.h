#pragma once

#include <cstddef>
#include <string>

#include "game/data/IntegerRule.h"
#include "game/data/TextRule.h"

// The rules the game's data files keep. The launch check and the data checker both judge the
// files by these, so a file one accepts the other accepts too.
struct DataRules {
    // A car's cells must fit the 64 bits of its mask, and a 9:16 phone shows it whole.
    static constexpr IntegerRule CAR_WIDTH{"width", 1, 7};
    static constexpr IntegerRule CAR_HEIGHT{"height", 1, 6};
    // A round that lasts longer is a fault of the data, not a wish of a player.
    static constexpr IntegerRule TIME_LIMIT{"time_limit", 1, 3600};
    static constexpr IntegerRule PASSENGER_WIDTH{"width", 1, 7};
    static constexpr IntegerRule PASSENGER_HEIGHT{"height", 1, 6};
    // A negative or huge combo score would turn a round's score negative or overflow it.
    static constexpr IntegerRule COMBO_SCORE{"Score", 1, 100000};
    // Score, ride rate, full cars; a star may also ask for a combo.
    static constexpr IntegerRule CLEAR_TYPE{"condtions_type", 0, 2};
    static constexpr IntegerRule STAR_TYPE{"conditions_type", 0, 3};
    static constexpr TextRule STATION_NAME{"name", 16};
    static constexpr TextRule STATION_NAME_EN{"name_en", 32};
    static constexpr TextRule COMBO_NAME{"ComboName", 16};
    static constexpr TextRule DESCRIPTION{"description", 120};

    // The target a condition of a score, ride-rate or full-car type may ask; a combo's target
    // is an index of the combo table instead (see indexFault).
    static IntegerRule target(int type);
    // "" when `index` names one of the `size` entries of `table`, else what is wrong with it.
    static std::string indexFault(int index, size_t size, const std::string& table);
};
