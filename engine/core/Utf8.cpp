#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {

size_t utf8Characters(const std::string& text) {
    // Every byte but a continuation byte starts a character.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace engine
