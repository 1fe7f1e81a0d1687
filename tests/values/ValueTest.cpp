/*
 * Pins down how loosely a Value converts to other types and how strictly it compares. A table
 * gives the expected int, float, bool and string for each source value, and one test runs through
 * it. The other tests cover container access and the stored type.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Value.h"

using namespace engine;

namespace {

struct Conversion {
    Value value;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asString;
};

// Floats are cut toward zero (-2.75 gives -2) and 1e20 is clamped to INT_MAX. A string gives its
// leading number, so "3.5x" reads as 3 and 3.5. 16777217 is 2^24 + 1, which a float cannot hold:
// asFloat gives 16777216 while asInt stays exact.
const Conversion conversions[] = {
    {Value(-7), -7, -7.0f, true, "-7"},
    {Value(INT_MIN), INT_MIN, static_cast<float>(INT_MIN), true, "-2147483648"},
    {Value(2.75f), 2, 2.75f, true, "2.75"},
    {Value(-2.75f), -2, -2.75f, true, "-2.75"},
    {Value(1e20f), INT_MAX, 1e20f, true, "1e+20"},
    {Value(100.0f), 100, 100.0f, true, "100"},
    {Value(0.1f), 0, 0.1f, true, "0.1"},
    {Value(123.456f), 123, 123.456f, true, "123.456"},
    {Value(0.0001f), 0, 0.0001f, true, "1e-04"},
    {Value(0.0f), 0, 0.0f, false, "0"},
    {Value(true), 1, 1.0f, true, "true"},
    {Value(false), 0, 0.0f, false, "false"},
    {Value("12"), 12, 12.0f, true, "12"},
    {Value("16777217"), 16777217, 16777216.0f, true, "16777217"},
    {Value("3.5x"), 3, 3.5f, true, "3.5x"},
    {Value("0"), 0, 0.0f, false, "0"},
    {Value("false"), 0, 0.0f, false, "false"},
    {Value("nonsense"), 0, 0.0f, true, "nonsense"},
    {Value(""), 0, 0.0f, false, ""},
    {Value(ValueVector{Value(5)}), 0, 0.0f, false, ""},
    {Value(ValueMap{{"a", Value(5)}}), 0, 0.0f, false, ""},
    {Value(), 0, 0.0f, false, ""},
};

}  // namespace

TEST(Value, LooseConversionsOfEveryType) {
    for (const Conversion& c : conversions) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // The comparison is exact, with no tolerance.
        EXPECT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, ContainerAccessOfAnotherTypeIsEmpty) {
    // Being const, this value can be read as a container but not turned into one.
    const Value number(3);
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asValueMap().empty());

    // A default value can be filled in place.
    Value tree;
    // The empty value becomes a map, "list" is created in it as another empty value, and that one
    // becomes a vector.
    tree.asValueMap()["list"].asValueVector().push_back(Value(1));
    EXPECT_EQ(tree.getType(), Value::Type::Map);
    EXPECT_EQ(tree.asValueMap().at("list").asValueVector().at(0), Value(1));
}

TEST(Value, DoublesAreKeptAsFloatsAndTypesCompare) {
    EXPECT_EQ(Value(0.1).getType(), Value::Type::Float);
    // The double is rounded to the same float as 0.1f, so the two are equal.
    EXPECT_EQ(Value(0.1), Value(0.1f));
    // An integer and a float of the same amount are different values.
    EXPECT_NE(Value(1), Value(1.0f));
    EXPECT_NE(Value("1"), Value(1));
}
