#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The words of a recording's lines, read strictly: a text written by the game reads back,
// anything written otherwise does not.
struct RecordWords {
    // The parts between the separators, empty ones included.
    static std::vector<std::string> split(const std::string& text, char separator);
    // Plain digits only (no sign, no leading zero, at most ten), up to `max`.
    static std::optional<int64_t> number(const std::string& text, int64_t max);
};
