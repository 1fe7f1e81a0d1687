/*
 * Turns a condition into words by using its type as the index of a printf pattern in the caller's
 * table and filling in its target. A type outside the table gives an empty string instead of a
 * read past its end.
 */
#include "game/ui/ConditionText.h"

#include <cstdio>

#include "game/data/ComboTable.h"
#include "game/ui/Config.h"

namespace {
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[512];
    // A result longer than 511 bytes is cut there, leaving room for the terminator.
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}
}  // namespace

std::string ConditionText::comboName(int index) {
    const Combo* combo = ComboTable::shared().at(index);
    return combo ? combo->name : "";
}

std::string ConditionText::achievement(const char* const (&table)[4], const Condition& record) {
    const int kind = record.type;
    // Scores read as they do in the header, grouped by threes; rates and car counts are small.
    if (kind == 0) return format(table[0], Config::numberFormat(record.target).c_str());
    // These two patterns receive an int, those of kinds 0 and 3 a string; the table's placeholders
    // must match.
    if (kind == 1 || kind == 2) return format(table[kind], record.target);
    if (kind == 3) return format(table[3], comboName(record.target).c_str());
    return "";
}

std::string ConditionText::clear(const char* const (&table)[3], const Condition& record) {
    const int kind = record.type;
    if (kind < 0 || kind > 2) return "";
    return format(table[kind], Config::numberFormat(record.target).c_str());
}
