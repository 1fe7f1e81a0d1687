#pragma once

// One thing a player does to the round. Drops name the cell of the passenger's lower-left
// corner; the others need only the passenger.
struct RoundMove {
    enum class Kind { Start, Lift, Drop, PutBack, Mirror, Throw, SendCar };

    Kind kind;
    int passenger = -1;
    int column = 0;
    int row = 0;
    bool operator==(const RoundMove&) const = default;
};
