#pragma once

#include <string>

namespace engine {
class Node;
}

// A one-line message in a small window that goes by itself: shown at once, faded out and
// removed after a moment. It takes no touch, so the screen beneath still answers.
class ShortNotice {
public:
    static constexpr const char* NAME = "ShortNotice";
    static constexpr float SHOWN_SECONDS = 1.5f, FADE_SECONDS = 0.5f;

    // Adds it to `screen` at z `z`, centred on the visible area's x at height `y`, in
    // place of one still showing there.
    static void show(engine::Node& screen, const std::string& text, float y, int z);
};
