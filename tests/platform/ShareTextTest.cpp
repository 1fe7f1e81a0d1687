/*
 * Checks the text that is shared for a score: a station name, the score with thousands separators
 * and a fixed tail, with or without a link, held to 255 bytes of UTF-8. Helpers build the uncut
 * text on their own and size names to the byte, so that the limit falls inside, at the end of or
 * just past a character. A table gives exact cuts, a sweep covers many name lengths, and the last
 * test moves the limit into the link.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/platform/PlatformSettings.h"
#include "game/platform/ShareText.h"

namespace {

// The order of these definitions matters: CUT_CASES below reads TAIL, EKI and TRAIN while it is
// initialised, and the variables of one file are initialised from top to bottom.
const std::string TAIL = "獲得!!【zavedod】電車パズル ツメコミ #電車あるある #遅延 #アプリ ";
const std::string LINK = PlatformSettings::SHARE_LINK;
const std::string EKI = "駅";   // 3 bytes
const std::string TRAIN = "🚃";  // 4 bytes

std::string repeat(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// The base text of a score of 0, before any cut.
std::string uncut(const std::string& name) { return name + "で0" + TAIL; }

// A name that makes the uncut base `bytes` long.
std::string asciiNameForBase(size_t bytes) { return std::string(bytes - uncut("").size(), 'a'); }

// Goes from lead byte to lead byte: the lead gives a length of 1 to 4, and the bytes after it must
// have the form 10xxxxxx. A text cut inside "駅" fails because three bytes no longer fit; one that
// starts with a continuation byte gets length 0 and fails too.
bool isWholeUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

TEST(ShareTextTest, AScoreOfTenThousand) {
    const std::string base = "渋谷で10,000獲得!!【zavedod】電車パズル ツメコミ #電車あるある #遅延 #アプリ ";
    EXPECT_EQ(ShareText::base("渋谷", 10000), base);
    EXPECT_EQ(ShareText::linked("渋谷", 10000), base + LINK);
    EXPECT_EQ(LINK.substr(LINK.size() - 16), "/tsumekomiTrain/");
}

// The name must not serve as a format string: "%s%d" has to come out unchanged.
TEST(ShareTextTest, AStationNameWithFormatCharactersIsTakenAsText) {
    EXPECT_EQ(ShareText::base("%s%d", 0), uncut("%s%d"));
}

// 85 times 3 bytes fill the 255 exactly, while 63 times 4 give 252, since a 64th would reach 256.
struct CutCase {
    const char* label;
    std::string name;
    std::string base;
};

// Each cut keeps the longest head that ends on a whole character within 255 bytes.
const CutCase CUT_CASES[] = {
    {"long Japanese name", repeat(EKI, 100), repeat(EKI, 85)},
    {"emoji name", repeat(TRAIN, 70), repeat(TRAIN, 63)},
    {"3-byte character across the limit", std::string(254, 'a') + EKI, std::string(254, 'a')},
    {"4-byte character across the limit", std::string(253, 'a') + TRAIN, std::string(253, 'a')},
    {"4-byte character ending on the limit", std::string(251, 'a') + TRAIN, std::string(251, 'a') + TRAIN},
    {"exactly 255 bytes", asciiNameForBase(255), uncut(asciiNameForBase(255))},
    {"256 bytes", asciiNameForBase(256), uncut(asciiNameForBase(256)).substr(0, 255)},
};

TEST(ShareTextTest, LongNamesAreCutOnACharacterBoundary) {
    for (const CutCase& row : CUT_CASES) {
        SCOPED_TRACE(row.label);
        const std::string base = ShareText::base(row.name, 0);
        EXPECT_EQ(base, row.base);
        const std::string linked = ShareText::linked(row.name, 0);
        EXPECT_LE(linked.size(), ShareText::MAX_BYTES);
        EXPECT_TRUE(isWholeUtf8(linked));
        EXPECT_EQ(linked.substr(0, base.size()), base);
    }
}

// The cut can fall inside the fixed text's own wide characters too.
TEST(ShareTextTest, EveryNameLengthGivesWholeCharactersWithinTheLimit) {
    for (const std::string& piece : {EKI, TRAIN, std::string("a")}) {
        for (size_t count = 0; count < 90; ++count) {
            const std::string name = repeat(piece, count);
            // The part after the name is 101 bytes, so cuts start at 52 times EKI and at 39 times
            // TRAIN (257 bytes each), while 89 times "a" still fits.
            const std::string full = name + "で1,234,567" + TAIL;
            const std::string base = ShareText::base(name, 1234567);
            SCOPED_TRACE(name);
            if (full.size() <= ShareText::MAX_BYTES) {
                ASSERT_EQ(base, full);
                continue;
            }
            ASSERT_EQ(full.substr(0, base.size()), base);
            ASSERT_TRUE(isWholeUtf8(base));
            ASSERT_LE(base.size(), ShareText::MAX_BYTES);
            ASSERT_GT(base.size(), ShareText::MAX_BYTES - 4);  // short of it by less than a character
        }
    }
}

TEST(ShareTextTest, TheLinkFitsOrIsCutAtTheLimit) {
    // Base and link together make 255 bytes here and 256 below, which costs the link its last
    // byte. asciiNameForBase() subtracts unsigned sizes, so the length asked for must not be below
    // that of uncut("").
    const std::string fits = asciiNameForBase(255 - LINK.size());
    EXPECT_EQ(ShareText::linked(fits, 0), uncut(fits) + LINK);
    const std::string over = asciiNameForBase(256 - LINK.size());
    EXPECT_EQ(ShareText::linked(over, 0), uncut(over) + LINK.substr(0, LINK.size() - 1));
}

}  // namespace
