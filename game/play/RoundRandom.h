#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// The round's own random stream, seeded once when the round is set up: the supply's draws
// follow from that seed alone, whatever else the process draws meanwhile.
class RoundRandom {
public:
    explicit RoundRandom(uint32_t seed) : generator_(seed) {}

    // A uniform choice: the list shuffled, its first element the chosen one.
    template <class T>
    void shuffle(std::vector<T>& list) {
        std::shuffle(list.begin(), list.end(), generator_);
    }
    // A roll of 1 to 100.
    int percent() { return static_cast<int>((generator_() >> 1) % 100) + 1; }

private:
    std::mt19937 generator_;
};
