#pragma once

#include <gtest/gtest.h>

#include "engine/testing/TouchTargets.h"

// Every button and toggle under `root` takes a thumb's touch over its whole touch area,
// the nearer centre winning between neighbours.
inline void expectThumbSized(const engine::Node& root) {
    EXPECT_FALSE(engine::TouchTargets::pressable(root).empty()) << "nothing to press";
    const auto misses = engine::TouchTargets::misses(root);
    EXPECT_TRUE(misses.empty()) << engine::TouchTargets::describe(misses);
}
