#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {
class Label;
}

// A text of the windows: one line in the game's font and colour.
struct GameLabel {
    static engine::Label* create(const std::string& text, float size, const engine::Color4B& color);
};
