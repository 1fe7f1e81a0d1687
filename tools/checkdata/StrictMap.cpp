/*
 * Wraps one parsed value as a dictionary and reports what is missing, of the wrong type or against
 * a rule while it is being read. The typed readers go through find, which does the lookup and the
 * type test; the rule overloads then add a test of the value. Callers get an empty result on
 * failure and need not report it again.
 */
#include "tools/checkdata/StrictMap.h"

namespace checkdata {

using engine::Value;

StrictMap::StrictMap(const Value& value, Place place, Faults& faults) : place_(std::move(place)), faults_(faults) {
    if (value.getType() == Value::Type::Map) {
        // Points into the caller's value, which must outlive this object.
        map_ = &value.asValueMap();
    } else {
        // Uses place_, since the parameter has been moved from.
        faults_.add(place_, "is not a dictionary");
    }
}

const Value* StrictMap::find(const std::string& key, Value::Type type, const char* kind) const {
    // Silent, because the constructor already reported the value; otherwise each key read would
    // add a fault.
    if (!map_) return nullptr;
    auto it = map_->find(key);
    if (it == map_->end()) {
        faults_.add(place_.atKey(key), "missing");
        return nullptr;
    }
    if (it->second.getType() != type) {
        faults_.add(place_.atKey(key), std::string("is not ") + kind);
        return nullptr;
    }
    return &it->second;
}

std::optional<int> StrictMap::integer(const std::string& key) const {
    const Value* v = find(key, Value::Type::Integer, "an integer");
    if (!v) return std::nullopt;
    return v->asInt();
}

std::optional<std::string> StrictMap::string(const std::string& key) const {
    const Value* v = find(key, Value::Type::String, "a string");
    if (!v) return std::nullopt;
    return v->asString();
}

bool StrictMap::keeps(const char* field, const std::string& fault) const {
    if (!fault.empty()) faults_.add(place_.atKey(field), fault);
    return fault.empty();
}

std::optional<int> StrictMap::integer(const IntegerRule& rule) const {
    std::optional<int> v = integer(rule.field);
    // A value that breaks its rule is dropped, so callers see it just like a missing one.
    if (v && !keeps(rule.field, rule.fault(*v))) v.reset();
    return v;
}

std::optional<std::string> StrictMap::string(const TextRule& rule) const {
    std::optional<std::string> v = string(rule.field);
    if (v && !keeps(rule.field, rule.fault(*v))) v.reset();
    return v;
}

const engine::ValueVector* StrictMap::array(const std::string& key) const {
    const Value* v = find(key, Value::Type::Vector, "an array");
    return v ? &v->asValueVector() : nullptr;
}

}  // namespace checkdata
