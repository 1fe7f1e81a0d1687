#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/nodes/MenuItemSprite.h"

// A small text button drawn as a rounded bar, for controls that have no picture of their
// own; pressed it shrinks to 0.95, disabled it greys.
struct PillButton {
    static constexpr float HEIGHT = 52;

    static engine::MenuItemSprite* create(const std::string& text, float width, const engine::Color4B& colour,
                                          engine::MenuItem::Callback callback);
    // Marks the button as the chosen one of its row, or not.
    static void choose(engine::MenuItemSprite& button, bool chosen);
};
