/*
 * Rates each fitting spot both ways round in one search. decide() keeps no state, so a mirrored
 * winner yields just the tap, and the next call places the turned passenger.
 */
#include "game/autoplay/HumanChooser.h"

#include <tuple>

#include "game/play/Round.h"

namespace {
// Keeps this stream apart from the round's, which starts from the same seed.
constexpr uint32_t STREAM_SALT = 0x9E3779B9u;
}  // namespace

HumanChooser::HumanChooser(uint32_t roundSeed) : pauses_(roundSeed ^ STREAM_SALT) {}

PlayerMove HumanChooser::decide(const CarModel& car, const CarModel::Shape& waiting) {
    struct Spot {
        int contact, row, column;
        bool mirrored;
        // Better: more contact, then lower, then further left, then no tap needed.
        bool beats(const Spot& other) const {
            return std::tuple(-contact, row, column, mirrored) <
                   std::tuple(-other.contact, other.row, other.column, other.mirrored);
        }
    };
    Spot best{-1, 0, 0, false};  // nowhere yet
    for (const bool mirrored : {false, true}) {
        const CarModel::Shape shape = mirrored ? CarModel::mirrored(waiting) : waiting;
        for (const CarModel::Placement& at : car.placements(shape)) {
            const Spot spot{car.contact(shape, at), at.row, at.column, mirrored};
            if (best.contact < 0 || spot.beats(best)) best = spot;
        }
    }
    if (best.contact >= 0) {
        if (best.mirrored) return {PlayerMove::Mirror};
        return {PlayerMove::Place, {best.column, best.row}};
    }
    // Doubling avoids rounding a half: of 36 cells, 18 taken give 36 >= 36 and the car goes, while
    // 17 give 34 and the passenger is thrown.
    return {2 * car.takenCount() >= car.cellCount() ? PlayerMove::SendCar : PlayerMove::Throw};
}

PlayerMove HumanChooser::choose(const Round& round) {
    return decide(round.car(), round.passenger(round.waiting()).shape());
}

float HumanChooser::pause() {
    // The top 24 bits fit a float exactly, so share stays below 1. A draw of 0x80000000 gives 0.5,
    // a pause of 1.25 s.
    const float share = static_cast<float>(pauses_() >> 8) / static_cast<float>(1u << 24);
    return SHORTEST_PAUSE + (LONGEST_PAUSE - SHORTEST_PAUSE) * share;
}
