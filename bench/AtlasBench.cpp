// Atlas loading: the container (key check, MAC, AES-CTR, inflate) against inflating the
// same picture alone, in turns. Goal atlas-vs-inflate = open / inflate <= 1.2.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

#include "bench/Interleaved.h"
#include "engine/media/AtlasContainer.h"

using namespace engine;

namespace {

constexpr int SIDE = 1024;
const AtlasKey::Bytes KEY = AtlasKey::fromParts(0x01234567u, 0x89abcdefu, 0x0badf00du, 0xcafe1234u);

// Like a passenger atlas: flat-coloured blocks with outlines on a transparent ground.
Image atlasLikePicture() {
    Image image(SIDE, SIDE);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, SIDE - 80), size(20, 80), channel(0, 255);
    for (int n = 0; n < 400; ++n) {
        const int x0 = pos(rng), y0 = pos(rng), w = size(rng), h = size(rng);
        const Color4B fill(static_cast<uint8_t>(channel(rng)), static_cast<uint8_t>(channel(rng)),
                           static_cast<uint8_t>(channel(rng)), 255);
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const bool edge = x < x0 + 2 || y < y0 + 2 || x >= x0 + w - 2 || y >= y0 + h - 2;
                image.set(x, y, edge ? Color4B(30, 30, 30, 255) : fill);
            }
        }
    }
    return image;
}

const Image& picture() {
    static const Image image = atlasLikePicture();
    return image;
}

// The compressed pixels exactly as the container holds them (same zlib level, so the
// same bytes), inflated into a fresh picture.
std::vector<uint8_t> compressedPixels() {
    const auto& pixels = picture().pixels;
    uLongf size = compressBound(pixels.size());
    std::vector<uint8_t> compressed(size);
    compress2(compressed.data(), &size, pixels.data(), pixels.size(), Z_BEST_COMPRESSION);
    compressed.resize(size);
    return compressed;
}

void inflate(const std::vector<uint8_t>& compressed) {
    Image image(SIDE, SIDE);
    uLongf produced = image.pixels.size();
    uLong consumed = compressed.size();
    benchmark::DoNotOptimize(uncompress2(image.pixels.data(), &produced, compressed.data(), &consumed));
    benchmark::DoNotOptimize(image);
}

// Counters "open" (the whole container) and "inflate" (zlib alone), median ns each.
void AtlasOpenVsInflate(benchmark::State& state) {
    const auto sealed = AtlasContainer::seal(picture(), KEY);
    const auto compressed = compressedPixels();
    timeInterleaved(state, {"open", [&] { benchmark::DoNotOptimize(AtlasContainer::open(sealed, KEY)); }},
                    {"inflate", [&] { inflate(compressed); }});
}

}  // namespace

BENCHMARK(AtlasOpenVsInflate)->Unit(benchmark::kMillisecond);
