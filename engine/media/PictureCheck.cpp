/*
 * Decides from a picture's name and header whether it may be decoded. check picks the format by
 * extension, lets that format's reader find the size, then holds either result to the same limits.
 * Failures go through fail, which writes the reason and returns nothing, so check passes on a
 * reader's refusal without touching its message.
 */
#include "engine/media/PictureCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    // The caller makes sure that `bytes` bytes, at most 4, can be read at p. The bytes 01 02 give
    // 1 << 8 | 2 = 258.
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

}  // namespace

std::optional<PictureCheck::Format> PictureCheck::formatOfName(const std::string& name) {
    const auto dot = name.find_last_of('.');
    // A slash after the last dot means the dot belongs to a folder: "a.b/c" has no extension.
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
    // Multiplied in 64 bits, since 65535 x 65535 already overflows an int. A picture of exactly
    // the budget passes.
    if (int64_t{header->width} * header->height > pixelBudget) {
        return fail(error, "the picture claims " + std::to_string(header->width) + " x " +
                               std::to_string(header->height) + " pixels, more than " +
                               std::to_string(pixelBudget));
    }
    return header;
}

// The signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<PictureCheck::Header> PictureCheck::readPng(const std::vector<uint8_t>& bytes,
                                                          std::string* error) {
    // The size is tested first because the comparisons and reads below reach up to byte 23: 8 of
    // signature, 4 of length, 4 of type, 8 of size.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), PNG_SIGNATURE, 8) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return fail(error, "not a PNG picture, as its name says");
    }
    const uint32_t width = bigEndian(&bytes[16], 4), height = bigEndian(&bytes[20], 4);
    // Larger values would turn negative in the cast to int. Zero gets through here and is refused
    // by check.
    if (width > INT32_MAX || height > INT32_MAX) return fail(error, "the PNG header is damaged");
    return Header{Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

// Segments after the start marker, up to the first frame header: its height, then width.
std::optional<PictureCheck::Header> PictureCheck::readJpeg(const std::vector<uint8_t>& bytes,
                                                           std::string* error) {
    if (bytes.size() < 3 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[2] != 0xff) {
        return fail(error, "not a JPEG picture, as its name says");
    }
    // Skips the start marker, so `at` stands on the 0xff of the next one.
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xff) break;
        const uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xff) {  // fill byte
            // `at` is already past both bytes; one step back lets the second 0xff open the next
            // marker. In FF FF C0 the marker read is C0.
            --at;
            continue;
        }
        if (isStandalone(marker)) continue;
        // At the end of the image or the start of its scan data no frame header has come. The last
        // test guards the two length bytes read next.
        if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) break;
        const uint32_t length = bigEndian(&bytes[at], 2);
        if (isFrameMarker(marker)) {
            // The seven bytes are length (2), precision (1), height (2) and width (2). 00 11 08 00
            // 64 00 C8 reads as 200 wide and 100 high.
            if (length < 7 || at + 7 > bytes.size()) break;
            return Header{Format::Jpeg, static_cast<int>(bigEndian(&bytes[at + 5], 2)),
                          static_cast<int>(bigEndian(&bytes[at + 3], 2))};
        }
        // The length counts its own two bytes, so a smaller one is damaged. A length that leads
        // past the end just ends the loop.
        if (length < 2) break;
        at += length;
    }
    return fail(error, "the JPEG picture has no readable frame header");
}

}  // namespace engine
