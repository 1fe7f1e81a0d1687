#pragma once

#include <cstddef>
#include <string>

// A text field of a data file and the most characters it may hold: a longer text would make a
// label too large to draw.
struct TextRule {
    const char* field;
    size_t maxCharacters;

    // "" when `text` keeps the rule, else what is wrong with it.
    std::string fault(const std::string& text) const;
};
