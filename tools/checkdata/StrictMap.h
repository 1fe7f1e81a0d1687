#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "game/data/IntegerRule.h"
#include "game/data/TextRule.h"
#include "tools/checkdata/Faults.h"

namespace checkdata {

// A dictionary read the way the game reads it: every key looked up by its exact name and
// of the kind the game expects. Each miss is reported once, at the key's place.
class StrictMap {
public:
    StrictMap(const engine::Value& value, Place place, Faults& faults);

    bool isMap() const { return map_ != nullptr; }
    const Place& place() const { return place_; }

    std::optional<int> integer(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
    // The field of `rule`, reported and dropped when it breaks the rule.
    std::optional<int> integer(const IntegerRule& rule) const;
    std::optional<std::string> string(const TextRule& rule) const;
    const engine::ValueVector* array(const std::string& key) const;

private:
    // Whether `field` keeps its rule: `fault` is empty, or reported.
    bool keeps(const char* field, const std::string& fault) const;
    const engine::Value* find(const std::string& key, engine::Value::Type type, const char* kind) const;

    const engine::ValueMap* map_ = nullptr;
    Place place_;
    Faults& faults_;
};

}  // namespace checkdata
