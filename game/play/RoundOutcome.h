#pragma once

#include <array>
#include <optional>
#include <string>

// What a round ended with, as its round line tells it: the station, the score, the clear
// and each star.
struct RoundOutcome {
    int line = 0;
    int station = 0;
    int score = 0;
    bool cleared = false;
    std::array<bool, 3> stars{};

    bool allStars() const { return stars[0] && stars[1] && stars[2]; }
    bool operator==(const RoundOutcome&) const = default;

    // nullopt when the text is no round line (RoundSummary::line).
    static std::optional<RoundOutcome> read(const std::string& roundLine);
};
