/*
 * Seals small in-memory pictures into a byte vector, opens them again and compares the result,
 * with the key passed in on each call. The failure tests alter the sealed bytes between the two
 * steps and expect a refusal, most of them through a table of small editing functions. Their
 * offsets follow the header layout, so a change to that layout has to be matched here.
 */
#include <gtest/gtest.h>

#include "engine/media/AtlasContainer.h"

using namespace engine;

namespace {

const AtlasKey::Bytes TEST_KEY = AtlasKey::fromParts(0x01234567u, 0x89abcdefu, 0x0badf00du, 0xcafe1234u);
// Differs from TEST_KEY in the lowest bit of the last part, so the tests cover a wrong key that is
// as close as it can be.
const AtlasKey::Bytes OTHER_KEY = AtlasKey::fromParts(0x01234567u, 0x89abcdefu, 0x0badf00du, 0xcafe1235u);

Image gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The casts wrap modulo 256: at (36, 20) the colour is 252, 4, 48, 219, because 20 *
            // 13 is 260. Alpha varies too, so a lost channel shows up in a comparison.
            image.set(x, y,
                      Color4B(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
                              static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(255 - x)));
        }
    }
    return image;
}

// Writes the lowest byte first: put32(b, 8, 15) gives 0f 00 00 00 at bytes 8 to 11. The vector is
// not grown, so offset + 4 must not exceed its size.
void put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(AtlasContainer, RoundTripKeepsEveryPixelAndIsReproducible) {
    const Image image = gradient(37, 21);
    const auto sealed = AtlasContainer::seal(image, TEST_KEY);
    ASSERT_GT(sealed.size(), AtlasContainer::HEADER_SIZE);
    std::string error;
    const auto opened = AtlasContainer::open(sealed, TEST_KEY, &error);
    ASSERT_TRUE(opened) << error;
    EXPECT_EQ(opened->width, 37);
    EXPECT_EQ(opened->height, 21);
    EXPECT_EQ(opened->pixels, image.pixels);
    // Equal input must give equal bytes, so nothing in the container may be drawn at random or
    // taken from the clock.
    EXPECT_EQ(AtlasContainer::seal(image, TEST_KEY), sealed);
}

TEST(AtlasContainer, PixelsAreNotStoredInTheClear) {
    // A flat picture deflates to a short, very regular stream; encrypted it must not be.
    Image flat(64, 64);
    const auto sealed = AtlasContainer::seal(flat, TEST_KEY);
    const auto sealedOther = AtlasContainer::seal(flat, OTHER_KEY);
    ASSERT_EQ(sealed.size(), sealedOther.size());
    size_t same = 0;
    // Plain deflated data would be the same under both keys. Two unrelated byte streams agree in
    // about 1 of 256 places, so a limit of a quarter leaves ample room for chance.
    for (size_t i = AtlasContainer::HEADER_SIZE; i < sealed.size(); ++i) same += sealed[i] == sealedOther[i];
    EXPECT_LT(same, (sealed.size() - AtlasContainer::HEADER_SIZE) / 4);
}

TEST(AtlasContainer, RefusesImagesItCannotStore) {
    EXPECT_TRUE(AtlasContainer::seal(Image(), TEST_KEY).empty());
    EXPECT_TRUE(AtlasContainer::seal(Image(AtlasContainer::MAX_SIDE + 1, 1), TEST_KEY).empty());
}

struct BadContainer {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* reason;
    bool otherKey = false;
};

class AtlasContainerRefuses : public testing::TestWithParam<BadContainer> {};

TEST_P(AtlasContainerRefuses, WithAReason) {
    auto bytes = AtlasContainer::seal(gradient(16, 16), TEST_KEY);
    GetParam().damage(bytes);
    std::string error;
    EXPECT_FALSE(AtlasContainer::open(bytes, GetParam().otherKey ? OTHER_KEY : TEST_KEY, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Width 15 is a plausible size for a 16 x 16 picture's header, so it is expected to fail as
// damage, while huge and zero sizes must be reported as bad sizes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasContainerRefuses,
    testing::Values(
        BadContainer{"WrongKey", [](auto&) {}, "wrong atlas key", true},
        BadContainer{"FlippedPayloadByte", [](auto& b) { b[b.size() / 2 + 30] ^= 0x01; }, "damaged"},
        BadContainer{"FlippedIvByte", [](auto& b) { b[30] ^= 0x80; }, "damaged"},
        BadContainer{"FlippedTagByte", [](auto& b) { b[45] ^= 0x10; }, "damaged"},
        BadContainer{"OtherWidth", [](auto& b) { put32(b, 8, 15); }, "damaged"},
        BadContainer{"TruncatedPayload", [](auto& b) { b.pop_back(); }, "truncated"},
        BadContainer{"TruncatedHeader", [](auto& b) { b.resize(20); }, "truncated"},
        BadContainer{"ZeroLength", [](auto& b) { b.clear(); }, "truncated"},
        BadContainer{"TrailingByte", [](auto& b) { b.push_back(0); }, "damaged"},
        BadContainer{"HugeDeclaredPayload", [](auto& b) { put32(b, 16, 0xffffffffu); }, "bad payload size"},
        BadContainer{"ZeroPayload", [](auto& b) { put32(b, 16, 0); }, "bad payload size"},
        BadContainer{"HugeDeclaredWidth", [](auto& b) { put32(b, 8, 0x7fffffffu); }, "bad picture size"},
        BadContainer{"ZeroHeight", [](auto& b) { put32(b, 12, 0); }, "bad picture size"},
        BadContainer{"OtherMagic", [](auto& b) { b[0] = 'P'; }, "not an atlas container"},
        BadContainer{"NewerVersion", [](auto& b) { b[4] = 2; }, "unsupported"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtlasContainer, EverySingleByteFlipIsRefused) {
    const auto sealed = AtlasContainer::seal(gradient(4, 3), TEST_KEY);
    for (size_t i = 0; i < sealed.size(); ++i) {
        for (uint8_t bit : {0x01, 0x80}) {
            auto bytes = sealed;
            bytes[i] ^= bit;
            EXPECT_FALSE(AtlasContainer::open(bytes, TEST_KEY)) << "byte " << i << " bit " << int(bit);
        }
    }
}
