/*
 * Converts a tagged value to the type a caller asks for by switching on the variant's index.
 * getType casts that index straight to Type, so the enum and the variant's alternatives must stay
 * in the same order. Scalars convert to one another; containers are reached by reference, and a
 * const read of the wrong kind gets a shared empty one.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

const ValueVector emptyVector;
const ValueMap emptyMap;

// The shortest text that reads back as the same float, fixed or scientific, whichever is
// shorter (fixed on a tie). Built on printf: the web build's C++ library has no floating to_chars.
std::string shortestText(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    char scientific[32];
    // Tries up to 9 significant digits; 9 are enough for every float, so that last form needs no
    // read-back test.
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    char fixed[64];
    // 1500 matches at two digits as 1.5e+03, exponent 3, so it needs no decimals and "1500" wins;
    // 1e20 stays "1e+20", as its fixed form has 21 digits.
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), value);
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

// Truncates like a cast, but saturates instead of being undefined out of range.
int32_t truncateToInt(double v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

int Value::asInt() const {
    switch (getType()) {
        case Type::Integer:
            return std::get<int32_t>(data_);
        case Type::Float:
            return truncateToInt(std::get<float>(data_));
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::String:
            // strtod keeps whole numbers that a float would round: "16777217" stays exact. Text
            // with no leading number gives 0.
            return truncateToInt(std::strtod(std::get<std::string>(data_).c_str(), nullptr));
        default:
            return 0;
    }
}

float Value::asFloat() const {
    switch (getType()) {
        case Type::Integer:
            // Integers beyond 2^24 may round: 16777217 becomes 16777216.
            return static_cast<float>(std::get<int32_t>(data_));
        case Type::Float:
            return std::get<float>(data_);
        case Type::Bool:
            return std::get<bool>(data_) ? 1.0f : 0.0f;
        case Type::String:
            return std::strtof(std::get<std::string>(data_).c_str(), nullptr);
        default:
            return 0;
    }
}

bool Value::asBool() const {
    switch (getType()) {
        case Type::Integer:
            return std::get<int32_t>(data_) != 0;
        case Type::Float:
            return std::get<float>(data_) != 0;
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::String: {
            const std::string& s = std::get<std::string>(data_);
            // Just these three texts are false, so "0.0" and "no" read as true.
            return !s.empty() && s != "0" && s != "false";
        }
        default:
            return false;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Integer:
            return std::to_string(std::get<int32_t>(data_));
        case Type::Float:
            return shortestText(std::get<float>(data_));
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const {
    const auto* v = std::get_if<ValueVector>(&data_);
    return v ? *v : emptyVector;
}

const ValueMap& Value::asValueMap() const {
    const auto* m = std::get_if<ValueMap>(&data_);
    return m ? *m : emptyMap;
}

ValueVector& Value::asValueVector() {
    // The overload follows constness, so even a read through a non-const Value of another type
    // discards its content.
    if (getType() != Type::Vector) data_ = ValueVector{};
    return std::get<ValueVector>(data_);
}

ValueMap& Value::asValueMap() {
    if (getType() != Type::Map) data_ = ValueMap{};
    return std::get<ValueMap>(data_);
}

}  // namespace engine
