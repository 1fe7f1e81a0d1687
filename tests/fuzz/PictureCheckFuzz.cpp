// libFuzzer target: the picture check alone, on any bytes named as a PNG or a JPEG, under a
// pixel budget the input picks (small ones too, so refusals are tried): what it passes has
// pixels within that budget, and a PNG it passes inflates no further than its rows can hold.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/media/PictureCheck.h"

namespace {

using engine::PictureCheck;

// The bytes the PNG's image data (its IDAT chunks before IEND) inflates to, counted up to
// `cap` and no further.
uint64_t inflatedUpTo(const std::vector<uint8_t>& png, uint64_t cap) {
    std::vector<uint8_t> data;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | png[at + 2] << 8 | png[at + 3];
        if (length > png.size() - at - 12) break;
        // A decoder reads nothing after the end chunk.
        if (std::memcmp(&png[at + 4], "IEND", 4) == 0) break;
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) data.insert(data.end(), &png[at + 8], &png[at + 8 + length]);
        at += 12 + length;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) std::abort();
    std::vector<uint8_t> scratch(64 * 1024);
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK && stream.total_out <= cap) {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const uint64_t total = stream.total_out;
    inflateEnd(&stream);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const char* name = data[0] % 2 ? "fuzz.png" : "fuzz.jpg";
    const int64_t budget = data[1] == 0xff ? PictureCheck::DEFAULT_PIXEL_BUDGET : int64_t{data[1]} * data[1] * 64;
    const std::vector<uint8_t> bytes(data + 2, data + size);
    std::string error;
    const auto header = PictureCheck::check(bytes, name, &error, budget);
    if (!header) {
        if (error.empty()) std::abort();
        return 0;
    }
    const int64_t pixels = int64_t{header->width} * header->height;
    if (header->width <= 0 || header->height <= 0 || pixels > budget) std::abort();
    if (header->format != PictureCheck::formatOfName(name)) std::abort();
    // At most 8 bytes a pixel (16-bit RGBA), and for each row of up to seven interlace
    // passes a filter byte and a byte begun.
    const uint64_t rows = uint64_t(header->height) * (uint64_t(header->width) * 8 + 14);
    if (header->format == PictureCheck::Format::Png && inflatedUpTo(bytes, rows) > rows) std::abort();
    return 0;
}
