/*
 * Checks how four 32-bit parts form one 16-byte key. The parts live in static state shared by the
 * whole test program, so the first test clears it before and after use.
 */
#include <gtest/gtest.h>

#include "engine/media/AtlasKey.h"

using namespace engine;

TEST(AtlasKey, IsOnlyThereOnceAllFourPartsAreSet) {
    AtlasKey::clear();
    for (int part = 0; part < 3; ++part) {
        AtlasKey::setKeyPart(part, 0x11111111u * static_cast<uint32_t>(part + 1));
        EXPECT_FALSE(AtlasKey::get()) << "after part " << part;
    }
    AtlasKey::setKeyPart(7, 1);  // no such part: ignored
    EXPECT_FALSE(AtlasKey::get());
    AtlasKey::setKeyPart(3, 0x44444444u);
    ASSERT_TRUE(AtlasKey::get());
    EXPECT_EQ(*AtlasKey::get(), AtlasKey::fromParts(0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u));
    AtlasKey::clear();
    EXPECT_FALSE(AtlasKey::get());
}

TEST(AtlasKey, PartsReadInOrderAsTheKeysHexDigits) {
    // Each part gives its highest byte first: 0x5a3c9e17 becomes 5a, 3c, 9e, 17.
    const AtlasKey::Bytes expected = {0x5a, 0x3c, 0x9e, 0x17, 0xb4, 0xd2, 0x0f, 0x68,
                                      0x0e, 0x7a, 0x61, 0xc3, 0x9f, 0x15, 0xd8, 0x4b};
    EXPECT_EQ(AtlasKey::fromParts(0x5a3c9e17u, 0xb4d20f68u, 0x0e7a61c3u, 0x9f15d84bu), expected);
}
