/*
 * Splits a recorded line into words and reads numbers from them, refusing any spelling but the
 * plain one.
 */
#include "game/play/RecordWords.h"

std::vector<std::string> RecordWords::split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t end; (end = text.find(separator, begin)) != std::string::npos; begin = end + 1) {
        parts.push_back(text.substr(begin, end - begin));
    }
    // The rest is added even when empty: "a," gives "a" and "", and "" gives one empty part.
    parts.push_back(text.substr(begin));
    return parts;
}

std::optional<int64_t> RecordWords::number(const std::string& text, int64_t max) {
    // Ten digits reach at most 9,999,999,999, so the int64_t sum below cannot overflow. "0"
    // passes, "07" does not.
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}
