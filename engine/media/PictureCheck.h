#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The check every picture file passes before a pixel of it is decoded: it is read only as
// the format its name says (PNG or JPEG, so an SVG or a GIF named .png is refused), and the
// size its header claims must fit a pixel budget, so a small file cannot make us allocate
// gigabytes; a PNG's image data must inflate to no more than that size declares, so it
// cannot cost seconds of inflating either. Pictures from the disk and downloaded ones go
// through here alike.
class PictureCheck {
public:
    enum class Format { Png, Jpeg };
    struct Header {
        Format format;
        int width;
        int height;
    };

    // 4096 x 4096 pixels (64 MB as RGBA): well above the largest picture the game draws.
    static constexpr int64_t DEFAULT_PIXEL_BUDGET = int64_t{4096} * 4096;

    // The format a name asks for (.png, .jpg or .jpeg, in any case), if any.
    static std::optional<Format> formatOfName(const std::string& name);
    // The header, when `bytes` are the picture `name` says and fit the budget; otherwise
    // nothing, with the reason in `error`.
    static std::optional<Header> check(const std::vector<uint8_t>& bytes, const std::string& name,
                                       std::string* error, int64_t pixelBudget = DEFAULT_PIXEL_BUDGET);

private:
    static std::optional<Header> readPng(const std::vector<uint8_t>& bytes, std::string* error);
    static std::optional<Header> readJpeg(const std::vector<uint8_t>& bytes, std::string* error);
};

}  // namespace engine
