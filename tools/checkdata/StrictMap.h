#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"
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
    // The integer, reported and dropped when it lies outside [low, high].
    std::optional<int> integerIn(const std::string& key, int low, int high) const;
    std::optional<std::string> string(const std::string& key) const;
    const engine::ValueVector* array(const std::string& key) const;

private:
    const engine::Value* find(const std::string& key, engine::Value::Type type, const char* kind) const;

    const engine::ValueMap* map_ = nullptr;
    Place place_;
    Faults& faults_;
};

}  // namespace checkdata
