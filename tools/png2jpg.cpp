// Turns the asset builder's PNG renders into the JPEG files the game names (rsvg-convert
// writes PNG only), through the engine's own image codec.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/media/ImageCodec.h"

namespace {

// JPEG has no alpha: flatten onto white so stray transparency never turns black.
void flattenOnWhite(engine::Image& image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const int a = image.pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) image.pixels[i + c] = uint8_t((image.pixels[i + c] * a + 255 * (255 - a)) / 255);
        image.pixels[i + 3] = 255;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png2jpg IN.png OUT.jpg\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto image = engine::decodeImage(bytes, argv[1]);
    if (!image) {
        std::fprintf(stderr, "png2jpg: cannot read %s\n", argv[1]);
        return 1;
    }
    flattenOnWhite(*image);
    if (!engine::writeImage(*image, argv[2])) {
        std::fprintf(stderr, "png2jpg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
