/*
 * Checks that pictures survive being written and read back, and that doubtful ones are refused
 * with a reason. Most tests start from one small picture of four flat colours, encode it into a
 * temporary folder and decode the bytes under a chosen file name. The name matters as much as the
 * bytes, since its extension selects the format for both directions. For the refusals, two helpers
 * rewrite the size in a valid file's header, leaving the compressed data as it was.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/PictureCheck.h"
#include "tests/support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ImageCodecTest : public testing::Test {
protected:
    // A file that can't be opened gives an empty vector, not an error.
    static std::vector<uint8_t> readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Four flat quarters: red, green, blue, half-transparent white.
    static Image quarters() {
        Image image(16, 8);
        const Color4B colors[4] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
        for (int y = 0; y < 8; ++y) {
            // Row half times two plus column half picks the colour: (3, 2) gives 0, red, and (12,
            // 6) gives 1 * 2 + 1 = 3, the half-transparent white.
            for (int x = 0; x < 16; ++x) image.set(x, y, colors[(y / 4) * 2 + x / 8]);
        }
        return image;
    }

    // The same picture with another size in its PNG header (and a CRC to match).
    static std::vector<uint8_t> pngClaiming(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
        // In a PNG the width stands at byte 16 and the height at byte 20, both with the highest
        // byte first: 100000 is written as 00 01 86 a0.
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
            png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
        }
        // The CRC covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
        // stored at 29. Without a matching one, a refusal could be due to the checksum instead of
        // the size.
        const uLong crc = crc32(0, &png[12], 17);
        for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        return png;
    }
    // The same for the first frame header of a JPEG.
    static std::vector<uint8_t> jpegClaiming(std::vector<uint8_t> jpeg, uint16_t width, uint16_t height) {
        // Looks for the baseline frame marker ff c0, starting after the two-byte start marker. The
        // height comes before the width here, at 5 and 7 bytes past the marker. The bound keeps
        // the last byte written inside the vector; a file without this marker is returned
        // unchanged.
        for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
            if (jpeg[at] != 0xff || jpeg[at + 1] != 0xc0) continue;
            jpeg[at + 5] = height >> 8, jpeg[at + 6] = height & 0xff;
            jpeg[at + 7] = width >> 8, jpeg[at + 8] = width & 0xff;
            break;
        }
        return jpeg;
    }
    // Goes through a real file because writeImage writes to a path; the extension of the name
    // decides whether PNG or JPEG bytes come back.
    std::vector<uint8_t> encoded(const std::string& name) const {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(writeImage(quarters(), path));
        return readFile(path);
    }

    // Declared before dir_, which is initialised from it. Each test gets its own folder, so file
    // names can repeat between tests.
    TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

}  // namespace

TEST_F(ImageCodecTest, PngKeepsEveryPixelAndAlpha) {
    const Image image = quarters();
    const fs::path path = dir_ / "q.png";
    ASSERT_TRUE(writeImage(image, path.string()));
    const auto decoded = decodeImage(readFile(path), path.string());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    // Exact equality also covers the white at alpha 128, which would come back darker if its
    // colour had been multiplied by its alpha.
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST_F(ImageCodecTest, JpegByItsExtensionIsCloseAndOpaque) {
    const fs::path path = dir_ / "q.JPG";
    ASSERT_TRUE(writeImage(quarters(), path.string()));
    const auto bytes = readFile(path);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xff);  // JPEG start-of-image marker, not PNG
    EXPECT_EQ(bytes[1], 0xd8);
    const auto decoded = decodeImage(bytes, path.string());
    ASSERT_TRUE(decoded);
    // JPEG is lossy, so the colour is compared with bounds, at a pixel well inside the red
    // quarter.
    const Color4B red = decoded->at(3, 2);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    // This pixel was half transparent in the source; JPEG stores no alpha, so it comes back
    // opaque.
    EXPECT_EQ(decoded->at(12, 6).a, 255);
}

TEST_F(ImageCodecTest, BadInputLogsAndFails) {
    LogCapture log;
    EXPECT_FALSE(writeImage(quarters(), (dir_ / "q.bmp").string()));
    EXPECT_FALSE(writeImage(Image(), (dir_ / "e.png").string()));
    EXPECT_FALSE(writeImage(quarters(), (dir_ / "no-such-dir" / "q.png").string()));
    EXPECT_FALSE(decodeImage({}, "e.png"));
    EXPECT_FALSE(decodeImage({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "n.png"));
    // The two counts add up to the five failing calls above, so none of them fails silently or
    // logs twice.
    EXPECT_EQ(log.count("image: cannot"), 4);
    EXPECT_EQ(log.count("FileUtils: cannot write"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "q.bmp"));
}

TEST_F(ImageCodecTest, APictureDecodesOnlyAsItsNameSaysAndWithinTheBudget) {
    const std::vector<uint8_t> png = encoded("q.png"), jpeg = encoded("q.jpg");
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\">"
        "<rect width=\"16\" height=\"8\" fill=\"red\"/></svg>";
    // The 260 bytes are what 4 rows of 16 RGBA pixels need: 4 * (16 * 4 + 1), with one filter byte
    // a row. The data still holds all 8 rows, 520 bytes. The claim of 100000 x 100000 is
    // 10000000000 pixels, more than 32 bits can hold, so it also tries the arithmetic of the
    // check.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string name;
        const char* refusal;  // "" when it decodes
    } cases[] = {
        {"a PNG", png, "a.png", ""},
        {"a JPEG, any case of its name", jpeg, "a.JPeG", ""},
        {"a PNG named as a JPEG", png, "a.jpg", "not a JPEG picture"},
        {"a JPEG named as a PNG", jpeg, "a.png", "not a PNG picture"},
        {"an SVG named as a PNG", {svg.begin(), svg.end()}, "a.png", "not a PNG picture"},
        {"a picture of no known name", png, "a.svg", "must end in .png, .jpg or .jpeg"},
        {"a PNG claiming 100000 x 100000", pngClaiming(png, 100000, 100000), "a.png", "more than"},
        {"a PNG claiming no pixels", pngClaiming(png, 0, 8), "a.png", "no pixels"},
        // A small file whose data would inflate past its rows: gigabytes for a hostile one.
        {"a PNG whose data inflates past what its header declares", pngClaiming(png, 16, 4), "a.png",
         "inflates beyond the 260 bytes its header declares"},
        {"a JPEG claiming 60000 x 60000", jpegClaiming(jpeg, 60000, 60000), "a.jpg", "more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto decoded = decodeImage(c.bytes, c.name, &error);
        // An empty refusal means the row must decode. The search below passes for such rows
        // whatever the error says, so this line is their real test.
        EXPECT_EQ(decoded.has_value(), !*c.refusal) << error;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    }
}

TEST_F(ImageCodecTest, TheCheckReadsTheSizeAHeaderClaimsAgainstAnyBudget) {
    const std::vector<uint8_t> png = encoded("q.png"), jpeg = encoded("q.jpg");
    for (const auto& [bytes, name] : {std::pair{png, "q.png"}, {jpeg, "q.jpg"}}) {
        SCOPED_TRACE(name);
        // The budget is inclusive: 16 x 8 is 128 pixels, which passes at 128 and is refused below
        // at 127. Passing null for the error is allowed.
        const auto header = PictureCheck::check(bytes, name, nullptr, 16 * 8);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->width, 16);
        EXPECT_EQ(header->height, 8);
        std::string error;
        EXPECT_FALSE(PictureCheck::check(bytes, name, &error, 16 * 8 - 1));
        EXPECT_NE(error.find("claims 16 x 8 pixels"), std::string::npos) << error;
    }
}

TEST_F(ImageCodecTest, WritingReplacesALinkInsteadOfFollowingIt) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim) << "precious";
    const fs::path shot = dir_ / "start.png";
    fs::create_symlink(victim, shot);
    // Opening the link for writing would have replaced the text of victim.txt with the picture.
    // The checks below want a regular file at the link's place, a picture that decodes, and the
    // old text untouched.
    ASSERT_TRUE(writeImage(quarters(), shot.string()));
    EXPECT_FALSE(fs::is_symlink(shot));
    EXPECT_TRUE(decodeImage(readFile(shot), shot.string()));
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
}
