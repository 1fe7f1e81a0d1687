#pragma once

#include <string>

// Number formatting shown to the player and the picture attached to shares.
class Config {
public:
    // Digits grouped by threes with ",".
    static std::string numberFormat(int value);
    static std::string getSnsFileName();
};
