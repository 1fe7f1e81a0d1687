#pragma once

#include <string>

// Whether a recording plays back on the game's data to the end it recorded, and if not why.
struct ReplayVerdict {
    // What the player is told of a recording that does not play back.
    static constexpr const char* REFUSED_TEXT = "このリプレイは今のデータでは再生できません";

    bool ok = false;
    // "" when ok; else the first thing that does not hold (other data, a refused move, another end).
    std::string reason;
};
