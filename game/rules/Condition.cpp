/*
 * Reads a condition's fields by key through one helper, which turns a missing key into -1 instead
 * of inserting it.
 */
#include "game/rules/Condition.h"

namespace {
int field(const ConditionRecord& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? -1 : it->second.asInt();
}
}  // namespace

int Condition::type(const ConditionRecord& record) { return field(record, "ConditionType"); }

int Condition::target(const ConditionRecord& record) { return field(record, "Score"); }
