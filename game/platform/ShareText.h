#pragma once

#include <cstddef>
#include <string>

// The texts the title and a result hand to the share dialogs. Each fits the dialogs' 255 bytes and
// is cut on a character boundary, however long the station's name.
class ShareText {
public:
    static constexpr std::size_t MAX_BYTES = 255;

    // The station, the score with separators and the game's hashtags; ends in a space.
    static std::string base(const std::string& stationName, int score);
    // The base text followed by the share link.
    static std::string linked(const std::string& stationName, int score);
    // The title's text for the game itself; ends in a space.
    static std::string title();
    // The title's text followed by the share link.
    static std::string titleLinked();
    // The longest head of `text` of at most maxBytes that ends on a UTF-8 boundary.
    static std::string cut(const std::string& text, std::size_t maxBytes = MAX_BYTES);
};
