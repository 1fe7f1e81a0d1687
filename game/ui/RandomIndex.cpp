/*
 * Reduces random numbers to small indices, testing n first so that the modulo never divides by
 * zero.
 */
#include "game/ui/RandomIndex.h"

#include "engine/core/Random.h"

int RandomIndex::below(int n) { return n > 0 ? engine::Random::rand() % n : -1; }

int RandomIndex::ofFour() { return engine::Random::rand() & 3; }
