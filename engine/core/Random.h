#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The game's random sources. Unseeded, they draw from the system's non-deterministic
// source; once seeded (for a reproducible run), every draw follows from the seed.
class Random {
public:
    static void seed(uint32_t seed);
    static void unseed();
    static bool isSeeded();
    // A seed for a fresh generator (what a random_device would give).
    static uint32_t deviceSeed();
    // The platform's 32-bit random source, 0 to 2^31 - 1.
    static int32_t rand();
};

}  // namespace engine
