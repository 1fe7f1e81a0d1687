/*
 * Decides from a picture's name and bytes whether it may go on to decoding, without building an
 * image. The extension picks the header reader, the size found there is held against the pixel
 * budget, and a PNG's image data is then inflated to see that it stays within what its header
 * implies. That costly step comes last, so it runs only for a size already accepted. No state
 * outlives a call; a refusal is nullopt, with the reason in `error` if the caller passed one.
 */
#include "engine/media/PictureCheck.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Reads at most four bytes; the caller makes sure they exist. 0x01 0x02 gives 258.
uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

std::optional<PictureCheck::Header> fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

// The JPEG markers that start a frame and carry its size (not DHT C4, JPG C8, DAC CC).
bool isFrameMarker(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, with no length after them.
bool isStandalone(uint8_t marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8); }

// The bytes a PNG's image data inflates to, by its header: each row of each pass (seven
// passes when interlaced) with its filter byte. 0 for a colour type or depth PNG lacks.
uint64_t declaredPngData(uint64_t width, uint64_t height, int depth, int colourType, bool interlaced) {
    const int channels = colourType == 0 || colourType == 3 ? 1
                         : colourType == 2                  ? 3
                         : colourType == 4                  ? 2
                         : colourType == 6                  ? 4
                                                            : 0;
    if (channels == 0 || depth < 1 || depth > 16) return 0;
    // Bits are rounded up to whole bytes, plus the filter byte: 10 RGB pixels at depth 8 take 240
    // bits, so 30 + 1 = 31 bytes a row. A pass without pixels has no rows and so no filter bytes.
    const auto pass = [&](uint64_t w, uint64_t h) {
        return w && h ? h * ((w * depth * channels + 7) / 8 + 1) : 0;
    };
    if (!interlaced) return pass(width, height);
    // For each pass: first column, first row, column step, row step.
    constexpr int ADAM7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                 {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& [x, y, dx, dy] : ADAM7) {
        // Columns or rows a pass touches, rounded up: size 5, start 4, step 8 gives (5 - 4 + 7) /
        // 8 = 1. The guard keeps the unsigned subtraction from wrapping when the picture ends
        // before the start.
        const auto count = [](uint64_t size, int start, int step) {
            return size > static_cast<uint64_t>(start) ? (size - start + step - 1) / step : 0;
        };
        total += pass(count(width, x, dx), count(height, y, dy));
    }
    return total;
}

// Inflates the IDAT chunks into a scratch buffer, counting: "" when the stream stays within
// `declared` bytes, else why not. A small file could otherwise inflate to gigabytes.
std::string inflateWithin(const std::vector<uint8_t>& bytes, uint64_t declared) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "cannot inflate";
    // Only the count matters here; the decoder checks the stream's checksum itself.
    inflateValidate(&stream, 0);
    // Overwritten on every round, so memory use stays the same however much comes out.
    std::vector<uint8_t> scratch(64 * 1024);
    std::string fault;
    int result = Z_OK;
    // Starts behind the signature. Each chunk has 12 bytes around its data (length, type,
    // checksum), so a 13-byte IHDR at 8 puts the next chunk at 33.
    for (size_t at = 8; fault.empty() && result != Z_STREAM_END && at + 12 <= bytes.size();) {
        const uint32_t length = bigEndian(&bytes[at], 4);
        // Cannot wrap, since the loop condition guarantees at + 12 bytes.
        if (length > bytes.size() - at - 12) break;  // cut short: the decoder says so
        const bool data = std::memcmp(&bytes[at + 4], "IDAT", 4) == 0;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) break;
        stream.next_in = const_cast<uint8_t*>(&bytes[at + 8]);
        // Other chunks offer no input and are stepped over. The z_stream carries on from one IDAT
        // to the next, because together they form one stream.
        stream.avail_in = data ? length : 0;
        while (stream.avail_in > 0 && result != Z_STREAM_END) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            result = inflate(&stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                fault = "the PNG's image data is damaged";
                break;
            }
            // total_out counts across all chunks, and the test follows every round, so at most one
            // scratch buffer is inflated past the limit.
            if (stream.total_out > declared) {
                fault = "the PNG's image data inflates beyond the " + std::to_string(declared) +
                        " bytes its header declares";
                break;
            }
        }
        at += 12 + length;
    }
    inflateEnd(&stream);
    return fault;
}

}  // namespace

std::optional<PictureCheck::Format> PictureCheck::formatOfName(const std::string& name) {
    const auto dot = name.find_last_of('.');
    // A slash after the last dot means the dot belongs to a folder: "v1.2/cover" has no extension.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) return std::nullopt;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return Format::Png;
    if (ext == "jpg" || ext == "jpeg") return Format::Jpeg;
    return std::nullopt;
}

std::optional<PictureCheck::Header> PictureCheck::check(const std::vector<uint8_t>& bytes,
                                                        const std::string& name, std::string* error,
                                                        int64_t pixelBudget) {
    const std::optional<Format> format = formatOfName(name);
    if (!format) return fail(error, "a picture's name must end in .png, .jpg or .jpeg");
    const std::optional<Header> header =
        *format == Format::Png ? readPng(bytes, error) : readJpeg(bytes, error);
    if (!header) return std::nullopt;
    if (header->width <= 0 || header->height <= 0) return fail(error, "the picture has no pixels");
    // Widened before multiplying: 65535 x 65535 is 4294836225, too much for a 32-bit int.
    if (int64_t{header->width} * header->height > pixelBudget) {
        return fail(error, "the picture claims " + std::to_string(header->width) + " x " +
                               std::to_string(header->height) + " pixels, more than " +
                               std::to_string(pixelBudget));
    }
    if (*format == Format::Png) {
        // Bytes 24, 25 and 28 are IHDR's depth, colour type and interlace method. readPng accepts
        // nothing under 33 bytes, so they exist.
        const uint64_t declared =
            declaredPngData(header->width, header->height, bytes[24], bytes[25], bytes[28] != 0);
        if (declared == 0) return fail(error, "the PNG header is damaged");
        if (std::string fault = inflateWithin(bytes, declared); !fault.empty()) return fail(error, fault);
    }
    return header;
}

// The signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<PictureCheck::Header> PictureCheck::readPng(const std::vector<uint8_t>& bytes,
                                                          std::string* error) {
    if (bytes.size() < 24 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return fail(error, "not a PNG picture, as its name says");
    }
    const uint32_t width = bigEndian(&bytes[16], 4), height = bigEndian(&bytes[20], 4);
    // 33 bytes are the signature and the whole IHDR chunk, 8 + 25. The upper bound lets both sizes
    // fit the int fields of Header.
    if (width > INT32_MAX || height > INT32_MAX || bytes.size() < 33)
        return fail(error, "the PNG header is damaged");
    return Header{Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

// Segments after the start marker, up to the first frame header: its height, then width.
std::optional<PictureCheck::Header> PictureCheck::readJpeg(const std::vector<uint8_t>& bytes,
                                                           std::string* error) {
    if (bytes.size() < 3 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[2] != 0xff) {
        return fail(error, "not a JPEG picture, as its name says");
    }
    // At the 0xff of the first marker after the start marker.
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xff) break;
        const uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xff) {  // fill byte
            // Steps back so that the second 0xff can open the marker: for ff ff c0 at 2, `at` goes
            // to 4, then 3, where ff c0 is read.
            --at;
            continue;
        }
        if (isStandalone(marker)) continue;
        // At the end of the image or the start of its scan data, no frame header has been met, so
        // the size is unknown.
        if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) break;
        const uint32_t length = bigEndian(&bytes[at], 2);
        if (isFrameMarker(marker)) {
            // Seven bytes reach through the width: length 2, precision 1, height 2, width 2.
            if (length < 7 || at + 7 > bytes.size()) break;
            return Header{Format::Jpeg, static_cast<int>(bigEndian(&bytes[at + 5], 2)),
                          static_cast<int>(bigEndian(&bytes[at + 3], 2))};
        }
        // The length counts its own two bytes, so a smaller one is malformed. Adding it to `at`
        // lands on the next marker, or past the end, where the loop stops.
        if (length < 2) break;
        at += length;
    }
    return fail(error, "the JPEG picture has no readable frame header");
}

}  // namespace engine
