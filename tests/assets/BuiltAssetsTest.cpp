// Checks the files tools/build-assets writes into the build's asset folder, as the game and
// the host will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/assets/BuiltAssets.h"

namespace fs = std::filesystem;
using built_assets::readBytes;

namespace {

// folder() builds its path on the first call, so this reference is valid however the static
// objects of different files are initialised.
const fs::path& kAssets = built_assets::folder();

// Needs four bytes from at onwards; the callers check the size. Each of the upper bytes is widened
// before the shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int. 00 00
// 01 18 gives 280.
uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Width and height from a PNG's signature and IHDR chunk; {0, 0} when it is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& p) {
    const auto b = readBytes(p);
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the chunk length (4), its type (4), the width (4) and
    // the height (4). The size is tested first, so a missing file, read as no bytes, never reaches
    // the iterators.
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        return {0, 0};
    return {bigEndian32(b, 16), bigEndian32(b, 20)};
}

// Length in bytes of the MPEG-1/2 layer III frame whose header starts at `at`, 0 if none.
size_t mp3FrameLength(const std::vector<uint8_t>& b, size_t at) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return 0;
    const int version = (b[at + 1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (b[at + 1] >> 1) & 3;    // 1 is layer III
    const int bitrateIndex = b[at + 2] >> 4;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    // Refuses the reserved version, the other layers, the free-format and invalid bit rates and
    // the reserved sample rate; this also keeps the indexes inside the tables below.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static const int kbpsV1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kbpsV2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int rates[3] = {44100, 48000, 32000};
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them: 44100 becomes 22050 or 11025.
    const int rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int kbps = version == 3 ? kbpsV1[bitrateIndex] : kbpsV2[bitrateIndex];
    // The division rounds down before the padding byte is added. The header FF FB 90 00 means
    // MPEG-1, 128 kbps and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with padding.
    return size_t((version == 3 ? 144 : 72) * kbps * 1000 / rate + padding);
}

std::vector<fs::path> builtFiles(const std::string& extension) {
    std::vector<fs::path> out;
    // The directory iterator would throw on a missing folder; an empty list lets the caller's
    // count fail with its message.
    if (!fs::exists(kAssets)) return out;
    for (const auto& e : fs::recursive_directory_iterator(kAssets))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    return out;
}

}  // namespace

TEST(BuiltAssets, EveryFileTheGameNamesIsBuilt) {
    const auto paths = built_assets::manifest();
    for (const std::string& path : paths) EXPECT_TRUE(fs::exists(kAssets / path)) << path << " is not in " << kAssets;
    // An unreadable manifest gives an empty list, which the loop above would pass without a check.
    EXPECT_GT(paths.size(), 150u);
}

TEST(BuiltAssets, EveryMp3StartsWithChainedLayerThreeFrames) {
    const auto files = builtFiles(".mp3");
    ASSERT_GE(files.size(), 13u) << "five pieces of music and eight effects in " << kAssets;
    for (const auto& f : files) {
        const auto b = readBytes(f);
        size_t at = 0;
        if (b.size() >= 10 && std::string(b.begin(), b.begin() + 3) == "ID3")  // skip an ID3v2 tag
            at = 10 + (size_t(b[6] & 0x7f) << 21 | size_t(b[7] & 0x7f) << 14 | size_t(b[8] & 0x7f) << 7 | (b[9] & 0x7f));
        int frames = 0;
        // Each length leads to the next header, so a chance sync pattern is unlikely to pass eight
        // times. A file that ends early stops the chain.
        for (size_t len; frames < 8 && (len = mp3FrameLength(b, at)) > 0; at += len) ++frames;
        EXPECT_EQ(frames, 8) << f << ": not a chain of MP3 frames at byte " << at;
    }
}

TEST(BuiltAssets, PicturesWhoseSizeTheLayoutsCountOn) {
    struct Case {
        const char* path;
        uint32_t w, h;
        const char* why;
    };
    const Case cases[] = {
        {"fonts/number.png", 14 * 20, 30, "14 glyph cells of 20 x 30 from ',' to '9'"},
        {"window_waku.png", 180, 180, "nine-sliced with a 60-point border"},
    };
    for (const auto& c : cases) {
        // A missing or damaged picture comes back as 0 x 0 and fails both checks.
        const auto [w, h] = pngSize(kAssets / c.path);
        EXPECT_EQ(w, c.w) << c.path << ": " << c.why;
        EXPECT_EQ(h, c.h) << c.path << ": " << c.why;
    }
}
