#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/testing/TextContrast.h"
#include "engine/testing/TouchTargets.h"

// Every button and toggle under `root` takes a thumb's touch over its whole touch area,
// the nearer centre winning between neighbours.
inline void expectThumbSized(const engine::Node& root) {
    EXPECT_FALSE(engine::TouchTargets::pressable(root).empty()) << "nothing to press";
    const auto misses = engine::TouchTargets::misses(root);
    EXPECT_TRUE(misses.empty()) << engine::TouchTargets::describe(misses);
}

// Every text under `root` stands out from what it is drawn on. Measured on the 9:16 phone
// only: a frame is drawn for each text, and the colours do not change with the shape.
inline void expectReadable(engine::Node& root, engine::ScenarioDriver& driver) {
    if (engine::Director::getInstance()->getFrameSize() != engine::Size(540, 960)) return;
    const auto failing = engine::TextContrast::failing(root, driver);
    EXPECT_TRUE(failing.empty()) << engine::TextContrast::describe(failing);
}
