/*
 * Draws from one shared seeded generator when there is one, otherwise from system randomness.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::optional<std::mt19937> seeded;
std::mt19937& platform() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::seed(uint32_t value) { seeded.emplace(value); }

void Random::unseed() { seeded.reset(); }

bool Random::isSeeded() { return seeded.has_value(); }

uint32_t Random::deviceSeed() {
    // Takes the next number of the stream rand uses, so each call shifts later draws.
    if (seeded) return (*seeded)();
    return std::random_device{}();
}

int32_t Random::rand() {
    std::mt19937& generator = seeded ? *seeded : platform();
    return static_cast<int32_t>(generator() >> 1);
}

}  // namespace engine
