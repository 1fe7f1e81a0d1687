/*
 * Measures a text in UTF-8 characters, not bytes; a text of exactly maxCharacters still passes.
 */
#include "game/data/TextRule.h"

#include "engine/core/Utf8.h"

std::string TextRule::fault(const std::string& text) const {
    const size_t characters = engine::utf8Characters(text);
    if (characters <= maxCharacters) return "";
    return "holds " + std::to_string(characters) + " characters, more than " + std::to_string(maxCharacters);
}
