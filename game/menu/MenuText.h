#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// Labels and placing rules shared by the menu windows.
struct MenuText {
    static constexpr engine::Color4B NAVY{0, 0, 45, 255};
    static constexpr engine::Color4B GREY{51, 51, 51, 255};
    static constexpr engine::Color4B RED{217, 0, 0, 255};
    static constexpr engine::Color4B WHITE{255, 255, 255, 255};

    // A label in the game's font.
    static engine::Label* create(const std::string& text, float size, const engine::Color4B& color);
    // Puts a node with its left edge at x and its centre at y.
    static void placeLeft(engine::Node& node, float x, float y);
};
