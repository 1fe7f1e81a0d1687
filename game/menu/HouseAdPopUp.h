#pragma once

#include <string>

namespace engine {
class Node;
}

// The title's notice of a new app of the maker: shown once per version, which is saved
// before the window opens so that it never shows twice.
class HouseAdPopUp {
public:
    static constexpr float WIDTH = 505, HEIGHT = 300;

    // Opens the notice on `title` when the reply brought one the player has not seen.
    static void openIfNew(engine::Node& title, int tag);
    // The notice's text with every backslash-n shown as a line break.
    static std::string displayText(const std::string& text);
};
