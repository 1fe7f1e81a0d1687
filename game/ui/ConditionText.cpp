#include "game/ui/ConditionText.h"

#include <cstdio>

#include "game/data/ComboTable.h"
#include "game/ui/Config.h"

using namespace engine;

namespace {
int field(const ConditionRecord& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? -1 : it->second.asInt();
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}
}  // namespace

int ConditionText::type(const ConditionRecord& record) { return field(record, "ConditionType"); }

int ConditionText::target(const ConditionRecord& record) { return field(record, "Score"); }

std::string ConditionText::comboName(int index) {
    const Combo* combo = ComboTable::shared().at(index);
    return combo ? combo->name : "";
}

std::string ConditionText::achievement(const char* const (&table)[4], const ConditionRecord& record) {
    const int kind = type(record);
    if (kind >= 0 && kind <= 2) return format(table[kind], target(record));
    if (kind == 3) return format(table[3], comboName(target(record)).c_str());
    return "";
}

std::string ConditionText::clear(const char* const (&table)[3], const ConditionRecord& record) {
    const int kind = type(record);
    if (kind < 0 || kind > 2) return "";
    return format(table[kind], Config::numberFormat(target(record)).c_str());
}
