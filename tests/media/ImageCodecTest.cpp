#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "tests/support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ImageCodecTest : public testing::Test {
protected:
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
            for (int x = 0; x < 16; ++x) image.set(x, y, colors[(y / 4) * 2 + x / 8]);
        }
        return image;
    }

    TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

}  // namespace

TEST_F(ImageCodecTest, PngKeepsEveryPixelAndAlpha) {
    const Image image = quarters();
    const fs::path path = dir_ / "q.png";
    ASSERT_TRUE(writeImage(image, path.string()));
    const auto decoded = decodeImage(readFile(path));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 8);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST_F(ImageCodecTest, JpegByItsExtensionIsCloseAndOpaque) {
    const fs::path path = dir_ / "q.JPG";
    ASSERT_TRUE(writeImage(quarters(), path.string()));
    const auto bytes = readFile(path);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xff);  // JPEG start-of-image marker, not PNG
    EXPECT_EQ(bytes[1], 0xd8);
    const auto decoded = decodeImage(bytes);
    ASSERT_TRUE(decoded);
    const Color4B red = decoded->at(3, 2);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);
    EXPECT_EQ(decoded->at(12, 6).a, 255);
}

TEST_F(ImageCodecTest, BadInputLogsAndFails) {
    LogCapture log;
    EXPECT_FALSE(writeImage(quarters(), (dir_ / "q.bmp").string()));
    EXPECT_FALSE(writeImage(Image(), (dir_ / "e.png").string()));
    EXPECT_FALSE(writeImage(quarters(), (dir_ / "no-such-dir" / "q.png").string()));
    EXPECT_FALSE(decodeImage({}));
    EXPECT_FALSE(decodeImage({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    EXPECT_EQ(log.count("image: cannot"), 5);
    EXPECT_FALSE(fs::exists(dir_ / "q.bmp"));
}
