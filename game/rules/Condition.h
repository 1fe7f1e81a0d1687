#pragma once

// A clear or achievement condition of a station: what it asks and its target (for a combo,
// an index into the combo table). The type is kept as the file gives it: an unknown one is
// judged as the rules say.
struct Condition {
    enum Type { SCORE = 0, FIRST_RIDE_RATE = 1, FULL_CARS = 2, COMBO = 3 };

    int type = -1;
    int target = 0;
    bool operator==(const Condition&) const = default;
};
