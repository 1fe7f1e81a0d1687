#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

// Property lists (XML or binary) to and from value trees, through libplist.
namespace plist {

// What an integer beyond 32 bits does: refuses the whole list, or becomes the nearest
// 32-bit value (a save keeps the rest of its progress when one number is out of range).
enum class WideIntegers { Refuse, Saturate };

// The root value, or nothing (with a reason) when the bytes are no property list.
std::optional<Value> parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                           WideIntegers wide = WideIntegers::Refuse);
std::optional<Value> parse(const std::string& text, std::string* error = nullptr,
                           WideIntegers wide = WideIntegers::Refuse);
// XML property list text. Null values have no plist form and are left out (a null root
// writes an empty dictionary).
std::string toXml(const Value& root);

}  // namespace plist
}  // namespace engine
