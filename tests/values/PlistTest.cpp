/*
 * Tests the property list reader and writer: values survive a round trip through XML, foreign XML
 * and binary input is read, and broken or oversized input is refused with a reason. Small builders
 * produce the documents, including binary ones whose objects refer to each other or to themselves.
 * The refusals are gathered in one table and run by a single loop that looks for a fragment of the
 * error text. The limits come from PlistPrecheck, so the accepting tests follow them if they
 * change.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Plist.h"
#include "engine/core/PlistPrecheck.h"

using namespace engine;

namespace {

// Covers the cases most easily lost in text: both ends of the int range, floats that need many
// digits or an exponent, characters XML must escape, and empty containers inside others.
ValueMap everyType() {
    return ValueMap{
        {"zero", Value(0)},
        {"negative", Value(-42)},
        {"min", Value(INT_MIN)},
        {"max", Value(INT_MAX)},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"third", Value(1.0f / 3.0f)},
        {"tiny", Value(1.5e-7f)},
        {"big", Value(-3.4e38f)},
        {"empty", Value("")},
        {"japanese", Value("ツメコミ 山手線 <&> \"駅\"")},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})})},
        {"nested", Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value(-1)}})}})},
    };
}

// The body is placed inside a <plist> element, which itself counts as one level of nesting.
std::string xmlDocument(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>\n";
}

}  // namespace

TEST(Plist, XmlRoundTripKeepsEveryValueType) {
    const Value original(everyType());
    const std::string xml = plist::toXml(original);
    std::string error;
    const std::optional<Value> back = plist::parse(xml, &error);
    ASSERT_TRUE(back) << error;
    // The comparison is exact, so floats such as 1/3 have to be written with enough digits to come
    // back as the same value.
    EXPECT_EQ(*back, original);
    // Numbers must also keep their kind, so that an integer does not return as a float.
    EXPECT_EQ(back->asValueMap().at("min").getType(), Value::Type::Integer);
    EXPECT_EQ(back->asValueMap().at("third").getType(), Value::Type::Float);
}

TEST(Plist, NullValuesAreLeftOut) {
    const Value tree(ValueMap{{"kept", Value(1)}, {"gone", Value()}});
    const std::optional<Value> back = plist::parse(plist::toXml(tree));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Value(ValueMap{{"kept", Value(1)}}));
    // A null root has nothing to leave it out of, so it comes back as an empty map.
    EXPECT_EQ(plist::parse(plist::toXml(Value())), Value(ValueMap{}));
}

TEST(Plist, ReadsHandWrittenXml) {
    const std::string xml = xmlDocument(
        "<dict><key>Score</key><integer>-300</integer><key>Rate</key><real>0.25</real>"
        "<key>On</key><true/><key>Name</key><string>新宿</string>"
        "<key>Cells</key><array><integer>1</integer><integer>2</integer></array></dict>");
    // Uses the overload that takes bytes. Elsewhere the XML is passed as a string.
    const std::optional<Value> root = plist::parse(std::vector<uint8_t>(xml.begin(), xml.end()));
    ASSERT_TRUE(root);
    const ValueMap& map = root->asValueMap();
    EXPECT_EQ(map.at("Score"), Value(-300));
    EXPECT_EQ(map.at("Rate"), Value(0.25f));
    EXPECT_EQ(map.at("On"), Value(true));
    EXPECT_EQ(map.at("Name"), Value("新宿"));
    EXPECT_EQ(map.at("Cells"), Value(ValueVector{Value(1), Value(2)}));
}

TEST(Plist, ReadsBinaryFromAnotherWriter) {
    // {"n": -5, "s": "駅", "f": 1.5, "b": True, "a": [1, 2]} written by Python's plistlib.
    const std::vector<uint8_t> binary = {
        0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd5, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
        0x09, 0x0a, 0x0b, 0x0c, 0x51, 0x61, 0x51, 0x62, 0x51, 0x66, 0x51, 0x6e, 0x51, 0x73, 0xa2,
        0x07, 0x08, 0x10, 0x01, 0x10, 0x02, 0x09, 0x23, 0x3f, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x13, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfb, 0x61, 0x99, 0xc5, 0x08, 0x13,
        0x15, 0x17, 0x19, 0x1b, 0x1d, 0x20, 0x22, 0x24, 0x25, 0x2e, 0x37, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0d, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3a};
    std::string error;
    const std::optional<Value> root = plist::parse(binary, &error);
    ASSERT_TRUE(root) << error;
    // Floats can be compared exactly here because 1.5 has an exact binary form.
    EXPECT_EQ(*root, Value(ValueMap{{"n", Value(-5)},
                                    {"s", Value("駅")},
                                    {"f", Value(1.5f)},
                                    {"b", Value(true)},
                                    {"a", Value(ValueVector{Value(1), Value(2)})}}));
}

namespace {

// The bytes are a std::string so that they can hold zeros, and the reason need only occur
// somewhere in the error message.
struct Malformed {
    const char* name;
    std::string bytes;
    const char* reason;
};

// {"é\0b": 1} written by Python's plistlib: a UTF-16 key holding U+0000.
const unsigned char nulKey[] = {0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd1, 0x01, 0x02,
                                0x63, 0x00, 0xe9, 0x00, 0x00, 0x00, 0x62, 0x10, 0x01, 0x08, 0x0b,
                                0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14};

// The document is one level deeper than the argument, because xmlDocument() adds the <plist>
// element.
std::string nestedArrays(int depth) {
    std::string body;
    for (int i = 0; i < depth; ++i) body += "<array>";
    for (int i = 0; i < depth; ++i) body += "</array>";
    return xmlDocument(body);
}

// A binary list of `levels` arrays, each holding the next one `fan` times (the last holds
// nothing); or one array holding itself.
std::string binaryChain(uint32_t levels, uint32_t fan) {
    // Appends four bytes, highest first, as the binary format stores its numbers: 300000 becomes
    // 00 04 93 E0.
    auto be32 = [](std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
    };
    std::string out = "bplist00";
    std::vector<uint32_t> offsets;
    for (uint32_t i = 0; i < levels; ++i) {
        // The position is noted before the object is written. The first one is 8, just after the
        // header.
        offsets.push_back(static_cast<uint32_t>(out.size()));
        // The last array is empty and ends the chain. With a single level the array keeps its
        // references, which then point back to itself.
        const uint32_t refs = i + 1 < levels || levels == 1 ? fan : 0;
        // The high half of the byte marks an array and the low half holds its count. The fan must
        // stay below 15, because 15 there announces a separate length.
        out += static_cast<char>(0xa0 | refs);
        // References are object numbers and not positions, so all of them at one level name the
        // same next array.
        for (uint32_t r = 0; r < refs; ++r) be32(out, levels == 1 ? 0 : i + 1);
    }
    const uint32_t table = static_cast<uint32_t>(out.size());
    for (uint32_t offset : offsets) be32(out, offset);
    // The two fours are the byte widths of table offsets and references, matching be32(). Narrower
    // references could not number 300,000 objects.
    out += std::string(6, '\0') + "\x04\x04";
    // The trailer ends with the object count, the root's number and the position of the offset
    // table. They are 64-bit fields, so each is written as two halves.
    for (uint64_t v : {uint64_t{levels}, uint64_t{0}, uint64_t{table}}) {
        be32(out, static_cast<uint32_t>(v >> 32));
        be32(out, static_cast<uint32_t>(v));
    }
    return out;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Must stay above the table below, which copies it. Objects in one source file are initialised in
// the order they are defined.
const std::string validXml = xmlDocument("<dict><key>a</key><integer>1</integer></dict>");

// The integers lie one step outside the 32-bit range on either side. The chain of 41 arrays with a
// fan of 2 takes up few bytes, but its last level alone stands for 2^40 values, so file size
// cannot reveal it. The quoted slash comes right before the closing bracket, where it could pass
// for a self-closing tag.
const Malformed malformed[] = {
    {"empty", "", "empty input"},
    {"garbage", "\x01\x02 this is no property list \xff\xfe", "not a property list"},
    {"plain text", "hello", "not a property list"},
    {"truncated xml", validXml.substr(0, validXml.size() / 2), "not a property list"},
    {"unclosed dict", xmlDocument("<dict><key>a</key><integer>1</integer>"), "not a property list"},
    {"integer above 32 bits", xmlDocument("<integer>2147483648</integer>"),
     "2147483648 is out of 32-bit range"},
    {"integer below 32 bits", xmlDocument("<integer>-2147483649</integer>"),
     "-2147483649 is out of 32-bit range"},
    {"date element", xmlDocument("<date>2020-01-01T00:00:00Z</date>"), "unsupported"},
    {"data element", xmlDocument("<data>AAEC</data>"), "unsupported"},
    {"binary header only", "bplist00", "not a property list"},
    {"binary with junk", std::string("bplist00\xd1\x01\x02\x51\x61\x10", 14) + std::string(40, '\xff'),
     "not a property list"},
    {"utf-16 key with a nul", std::string(reinterpret_cast<const char*>(nulKey), sizeof nulKey), "U+0000"},
    {"nested too deep", nestedArrays(500), "nested deeper than 128"},
    {"nested 200,000 deep", nestedArrays(200000), "nested deeper than 128"},
    {"nested behind quoted slashes", xmlDocument(repeated("<array a=\"/\">", 200)), "nested deeper than 128"},
    {"binary nested 300,000 deep", binaryChain(300000, 1), "nested deeper than 128"},
    {"binary of 2^40 shared values", binaryChain(41, 2), "holds more than"},
    {"binary array holding itself", binaryChain(1, 1), "holds itself"},
    {"larger than the limit", validXml + std::string(PlistPrecheck::MAX_BYTES, ' '), "larger than"},
};

}  // namespace

TEST(Plist, NestingUpToTheLimitIsRead) {
    // The <plist> element is a level of its own.
    EXPECT_TRUE(plist::parse(nestedArrays(PlistPrecheck::MAX_DEPTH - 1)));
    // A binary list has no <plist> element, so here the arrays themselves may use the full depth.
    EXPECT_TRUE(plist::parse(binaryChain(PlistPrecheck::MAX_DEPTH, 1)));
    EXPECT_TRUE(plist::parse(binaryChain(16, 2)));  // 65,535 values from 16 shared objects
    // Tags inside a comment are not elements, so 500 of them must not count towards the depth.
    const std::string commented = xmlDocument("<!-- " + repeated("<array>", 500) + " --><dict/>");
    EXPECT_EQ(plist::parse(commented), Value(ValueMap{}));
}

TEST(Plist, MalformedInputGivesAReasonNotAValue) {
    for (const Malformed& m : malformed) {
        SCOPED_TRACE(m.name);
        // Starts empty for each case, so a refusal that gives no reason fails the search below.
        std::string error;
        EXPECT_FALSE(plist::parse(m.bytes, &error));
        EXPECT_NE(error.find(m.reason), std::string::npos) << error;
    }
}

TEST(Plist, WideIntegersCanSaturateInsteadOfRefusingTheList) {
    const std::string wide = xmlDocument(
        "<array><integer>2147483648</integer><integer>-99999999999</integer><integer>7</integer></array>");
    // By default one number out of range refuses the whole list.
    EXPECT_FALSE(plist::parse(wide));
    // Saturating moves each wide number to the nearer end of the int range and leaves 7 alone. The
    // null pointer shows that the error text is optional.
    EXPECT_EQ(plist::parse(wide, nullptr, plist::WideIntegers::Saturate),
              Value(ValueVector{Value(INT_MAX), Value(INT_MIN), Value(7)}));
}
