/*
 * Checks where text is broken into lines and where the lines land in their box, using made-up
 * metrics so that every expected number can be worked out by hand. The LineBreaker tests pass in a
 * measuring function, and the TextLayout tests hand build() a FixedRasterizer, both based on ten
 * units per code point. Cases sit in tables that one loop runs through. The last test lowers a
 * side limit shared by the whole process and has to restore it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/LineBreaker.h"
#include "engine/media/TextLayout.h"

using namespace engine;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "あ" is the
// three bytes E3 81 82, of which only E3 counts, so it is 10 wide just like "a".
size_t codepoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Every character 10 wide, lines 20 high, baselines 24 apart: layouts become exact.
class FixedRasterizer : public FontRasterizer {
public:
    std::optional<FontMetrics> metrics(const FontFace& face) override {
        // Any other file name acts as a font that cannot be found, which NoLayoutWithoutItsFont
        // relies on.
        if (face.file != "fixed") return std::nullopt;
        // Line height, then skip: two lines make 20 + 24 = 44, not 48.
        return FontMetrics{20, 24};
    }
    int measure(const FontFace& face, const std::string& line) override {
        // The outline is counted once per line on both ends, not per character: "abc" with an
        // outline of 3 is 30 + 6 = 36.
        return static_cast<int>(codepoints(line)) * 10 + 2 * face.outline;
    }
    // Layout needs only metrics and widths, so no pixels are produced.
    Image render(const FontFace&, const std::string&) override { return {}; }
};

// The width is in measured units, so 50 holds five characters; 0 turns wrapping off and leaves
// only the newlines to break at.
struct BreakCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

struct PhraseCase {
    std::vector<std::string> phrases;  // joined, the text; a line may start at each but the first
    float width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(LineBreaker, BreaksLatinByWordJapaneseByCharacterAndKeepsMarksAttached) {
    const auto measure = [](const std::string& s) { return static_cast<float>(codepoints(s) * 10); };
    // A line may be exactly as wide as the limit: "hello world" is 11 * 10 = 110 and fits, and the
    // space at the break is dropped. A word wider than the line is split by character, and an
    // empty text still gives one empty line.
    const BreakCase cases[] = {
        {"hello world foo", 110, {"hello world", "foo"}},
        {"hello world foo", 0, {"hello world foo"}},
        {"あいうえおかきく", 50, {"あいうえお", "かきく"}},
        // "。" never starts a line: it takes the character before it along.
        {"あいうえ。かき", 40, {"あいう", "え。かき"}},
        // "「" never ends one.
        {"あいう「え」", 40, {"あいう", "「え」"}},
        {"まだ動かせないよ!!", 80, {"まだ動かせない", "よ!!"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"スコアはhigh score", 90, {"スコアはhigh", "score"}},
        {"", 50, {""}},
    };
    for (const BreakCase& c : cases) {
        EXPECT_EQ(LineBreaker::breakLines(c.text, c.width, measure), c.lines) << c.text << " at " << c.width;
    }
}

// When an offered break is refused, the text around it is split by character under the same rules.
// For "あい" and "ーう" at 20, い moves down to stay with ー, giving あ, いー, う.
TEST(LineBreaker, BreaksBetweenPhrasesUnlessKinsokuForbidsAndSplitsOnlyPhrasesWiderThanTheLine) {
    const auto measure = [](const std::string& s) { return static_cast<float>(codepoints(s) * 10); };
    const PhraseCase cases[] = {
        // By character this would be 乗客を電車に詰 / め込もう！
        {{"乗客を", "電車に", "詰め込もう！"}, 70, {"乗客を電車に", "詰め込もう！"}},
        // A break offered before "ー" is not taken.
        {{"あい", "ーう"}, 20, {"あ", "いー", "う"}},
        // Nor one after "「".
        {{"あ「", "い」う"}, 30, {"あ", "「い」", "う"}},
        // Too wide for any line: split by kinsoku, the "。" kept with its character.
        {{"ありがとうございました。"}, 50, {"ありがとう", "ございまし", "た。"}},
        // Offsets count from the start of the whole text, not of its paragraph.
        {{"あい\n", "う", "えおか"}, 30, {"あい", "う", "えおか"}},
        {{"電車", "パズル ", "ツメコミ"}, 60, {"電車パズル", "ツメコミ"}},
        {{"ゲームクリア条件"}, 100, {"ゲームクリア条件"}},
    };
    for (const PhraseCase& c : cases) {
        std::string text;
        // Byte offsets into the joined text, in ascending order. 乗客を and 電車に take nine bytes each,
        // so the first case offers 9 and 18.
        LineBreaker::Offsets breaks;
        for (const std::string& phrase : c.phrases) {
            // The first phrase adds no offset, as the text starts there anyway. The newline counts
            // as a byte: "あい\n" puts the next phrase at 7.
            if (!text.empty()) breaks.push_back(text.size());
            text += phrase;
        }
        EXPECT_EQ(LineBreaker::breakLines(text, c.width, measure, &breaks), c.lines)
            << text << " at " << c.width;
    }
}

// The size is that of the whole box, while line positions are counted inside the outline's
// padding: with an outline of 3 the box grows to 36 x 26 but the line stays at 0, 0.
struct LayoutCase {
    const char* name;
    TextStyle style;
    const char* text;
    Size size;
    std::vector<TextLine> lines;
};

TEST(TextLayout, PlacesLinesInTheirBox) {
    // Builds a style that already names the known font, so each row states only what it changes.
    const auto style = [](auto change) {
        TextStyle s;
        s.fontFile = "fixed";
        change(s);
        return s;
    };
    const LayoutCase cases[] = {
        {"one line", style([](TextStyle&) {}), "abc", {30, 20}, {{"abc", 0, 0}}},
        {"outline pads every side", style([](TextStyle& s) { s.outlineWidth = 3; }), "abc", {36, 26},
         {{"abc", 0, 0}}},
        {"lines a font's line skip apart", style([](TextStyle&) {}), "ab\nabcd", {40, 44},
         {{"ab", 0, 0}, {"abcd", 0, 24}}},
        {"own line height", style([](TextStyle& s) { s.lineHeight = 30; }), "ab\nabcd", {40, 50},
         {{"ab", 0, 0}, {"abcd", 0, 30}}},
        {"centred", style([](TextStyle& s) { s.alignment = TextHAlignment::CENTER; }), "ab\nabcd", {40, 44},
         {{"ab", 10, 0}, {"abcd", 0, 24}}},
        {"right in a fixed box", style([](TextStyle& s) {
             // "ab" is 20 wide in a box of 100, so it starts at 100 - 20 = 80. The spare height
             // stays below the line.
             s.alignment = TextHAlignment::RIGHT;
             s.dimensions = {100, 60};
         }),
         "ab", {100, 60}, {{"ab", 80, 0}}},
        {"fixed width wraps", style([](TextStyle& s) { s.dimensions = {50, 0}; }), "あいうえおか", {50, 44},
         {{"あいうえお", 0, 0}, {"か", 0, 24}}},
        {"wrap width leaves the box at the longest line", style([](TextStyle& s) { s.wrapWidth = 45; }),
         "あいうえおか", {40, 44}, {{"あいうえ", 0, 0}, {"おか", 0, 24}}},
        {"wrapping counts the outline", style([](TextStyle& s) {
             // Five characters would measure 50 + 10 and overflow, so four go on the first line.
             // The height is 20 + 24 + 10 = 54.
             s.wrapWidth = 50;
             s.outlineWidth = 5;
         }),
         "あいうえお", {50, 54}, {{"あいうえ", 0, 0}, {"お", 0, 24}}},
        {"empty", style([](TextStyle&) {}), "", {0, 0}, {}},
    };
    FixedRasterizer rasterizer;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = TextLayout::build(c.style, c.text, rasterizer);
        // Even an empty text must yield a layout, with no lines and no size; only a missing font
        // yields none.
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->getSize(), c.size);
        // Stops here on a wrong count, since the loop below indexes both lists by the expected
        // one.
        ASSERT_EQ(layout->getLines().size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(layout->getLines()[i].text, c.lines[i].text);
            EXPECT_EQ(layout->getLines()[i].x, c.lines[i].x);
            EXPECT_EQ(layout->getLines()[i].y, c.lines[i].y);
        }
    }
}

// No metrics means no result at all, so callers can tell a missing font from an empty text.
TEST(TextLayout, NoLayoutWithoutItsFont) {
    FixedRasterizer rasterizer;
    TextStyle style;
    style.fontFile = "missing";
    EXPECT_FALSE(TextLayout::build(style, "abc", rasterizer));
}

// Texts from outside (a reply's pop-up, a data file's name) could ask for a texture of
// gigabytes: no side passes the limit, and what is cut ends in an ellipsis.
TEST(TextLayout, NoSideBeyondTheLimitAndACutTextEndsInAnEllipsis) {
    struct CutCase {
        const char* name;
        std::string text;
        Size dimensions;
        Size size;
        std::vector<std::string> lines;
    };
    // Under a limit of 100, six lines would need 20 + 5 * 24 = 140. Four need 92 and a fifth would
    // make 116, so four stay. Of fourteen letters nine stay, leaving ten units for the ellipsis.
    const CutCase cases[] = {
        {"a text that fits stays whole", "abcdefghij", {}, {100, 20}, {"abcdefghij"}},
        {"too many lines: those that fit, the last with the ellipsis", "a\nb\nc\nd\ne\nf", {}, {20, 92},
         {"a", "b", "c", "d…"}},
        {"a line too wide", "abcdefghijklmn", {}, {100, 20}, {"abcdefghi…"}},
        {"a box beyond the limit", "ab", {500, 500}, {100, 100}, {"ab"}},
    };
    FixedRasterizer rasterizer;
    // The limit is not part of the style: it holds for every layout built until it is set again.
    TextLayout::limitSide(100);
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.fontFile = "fixed";
        style.dimensions = c.dimensions;
        LogCapture log;
        const auto layout = TextLayout::build(style, c.text, rasterizer);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->getSize(), c.size);
        std::vector<std::string> lines;
        for (const TextLine& line : layout->getLines()) lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines);
        // The log line is expected only where text was lost. Shrinking the oversized box to 100 x
        // 100 drops no text, so that case expects none.
        EXPECT_EQ(log.contains("is cut to fit"), c.lines.back() != c.text && c.lines.back().ends_with("…"));
    }
    // Zero restores the default, without which later tests would lay out under a limit of 100.
    TextLayout::limitSide(0);
    EXPECT_EQ(TextLayout::sideLimit(), TextLayout::MAX_SIDE);
}
