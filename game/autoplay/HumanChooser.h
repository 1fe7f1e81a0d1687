#pragma once

#include <cstdint>
#include <random>

#include "game/autoplay/MoveChooser.h"
#include "game/rules/CarModel.h"

// A person's play, to tune the stations for people: it looks at the waiting passenger only
// and puts it, either way round, where it touches the most walls and passengers (ties: the
// lowest row, then the leftmost column, then as it stands). When it fits nowhere the car
// goes if at least half full, else the passenger is thrown away. Moves come 1.0 to 1.5 s
// apart, drawn from a stream of its own seeded by the round, so a round replays alike and
// the round's own draws are untouched.
class HumanChooser : public MoveChooser {
public:
    static constexpr float SHORTEST_PAUSE = 1.0f;
    static constexpr float LONGEST_PAUSE = 1.5f;

    explicit HumanChooser(uint32_t roundSeed);

    static PlayerMove decide(const CarModel& car, const CarModel::Shape& waiting);

    PlayerMove choose(const Round& round) override;
    float pause() override;

private:
    std::mt19937 pauses_;
};
