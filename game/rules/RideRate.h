#pragma once

// The share of a car's cells that are occupied, in percent, floored in single precision:
// the division first, each step rounded to float (53 of 100 is 52).
struct RideRate {
    static int of(int occupied, int cells) {
        if (cells <= 0) return 0;
        const float share = static_cast<float>(occupied) / static_cast<float>(cells);
        const float percent = share * 100.0f;
        return static_cast<int>(percent);
    }
};
