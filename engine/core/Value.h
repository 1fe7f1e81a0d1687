#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A value tree node: what a property list holds.
class Value {
public:
    enum class Type { None, Integer, Float, Bool, String, Vector, Map };

    Value() = default;
    Value(int v) : data_(static_cast<int32_t>(v)) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(static_cast<float>(v)) {}
    Value(bool v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(ValueVector v) : data_(std::move(v)) {}
    Value(ValueMap v) : data_(std::move(v)) {}
    // Out of line: GCC 12 inlines the variant's copies and moves and then warns falsely
    // (maybe-uninitialized) in every caller.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }

    // Conversions follow the usual loose rules (a string "12" reads as 12, a float as its
    // truncation); a vector or map reads as 0 / false / "".
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;
    // Empty when the value is not of that type; the non-const forms make it an empty one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, int32_t, float, bool, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
