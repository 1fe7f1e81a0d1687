/*
 * Turns a styled text into placed lines and a box size. The build asks for the font's metrics,
 * breaks the text, drops lines that pass the side limit, shortens lines that are too wide, and
 * only then aligns them, since alignment needs the final widths. The limit is shared by all
 * layouts, and changing it affects later builds only.
 */
#include "engine/media/TextLayout.h"

#include <cmath>
#include <functional>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* ELLIPSIS = "…";
int maxSide = TextLayout::MAX_SIDE;

// In a box of 200, a line of 150 starts at 25 when centred and at 50 when right-aligned.
int alignedX(TextHAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
        case TextHAlignment::CENTER: return (boxWidth - lineWidth) / 2;
        case TextHAlignment::RIGHT: return boxWidth - lineWidth;
        case TextHAlignment::LEFT: break;
    }
    return 0;
}

// In UTF-8 the bytes after a character's first have the top bits 10, so a cut before any other
// byte never splits a character.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The longest start of `line` that, with an ellipsis, is at most `room` wide; found by
// halving, since a text from outside may be hundreds of thousands of characters long.
std::string cutToFit(const std::string& line, int room, const std::function<int(const std::string&)>& width) {
    // ends[k - 1] is the byte length of the first k characters: "aé" is three bytes long and gives
    // 1 and 3.
    std::vector<size_t> ends;
    for (size_t i = 1; i <= line.size(); ++i) {
        if (i == line.size() || startsCharacter(line[i])) ends.push_back(i);
    }
    size_t low = 0, high = ends.size();  // low characters fit; more than high do not
    while (low < high) {
        // Rounded up so that mid is at least 1: rounded down, low 0 and high 1 would give 0 and
        // index before the start of ends.
        const size_t mid = (low + high + 1) / 2;
        if (width(line.substr(0, ends[mid - 1]) + ELLIPSIS) <= room) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    // When not even one character fits, the ellipsis stands alone.
    return line.substr(0, low > 0 ? ends[low - 1] : 0) + ELLIPSIS;
}

}  // namespace

void TextLayout::limitSide(int pixels) { maxSide = pixels > 0 ? std::min(pixels, MAX_SIDE) : MAX_SIDE; }

int TextLayout::sideLimit() { return maxSide; }

std::optional<TextLayout> TextLayout::build(const TextStyle& style, const std::string& text,
                                            FontRasterizer& rasterizer, const LineBreaker::Offsets* breaks) {
    // Asked before the check for empty text, so an unusable font gives nothing whatever the text
    // is.
    const std::optional<FontMetrics> metrics = rasterizer.metrics(style.fillFace());
    if (!metrics) return std::nullopt;
    TextLayout layout;
    if (text.empty()) return layout;

    const int pad = style.padding();
    const FontFace face = style.fillFace();
    const auto measure = [&](const std::string& line) {
        return static_cast<float>(rasterizer.measure(face, line));
    };
    const auto padded = [&](const std::string& line) { return rasterizer.measure(face, line) + 2 * pad; };
    // A fixed width wins over the wrap width; with neither the result is 0, which leaves wrapping
    // off.
    const float boxWidth = std::min(style.dimensions.width > 0 ? style.dimensions.width : style.wrapWidth,
                                    static_cast<float>(maxSide));
    // A box of 200 with padding 4 wraps at 192. The floor of 1 keeps a box narrower than its
    // padding from reaching 0 and so turning wrapping off.
    const float wrapAt = boxWidth > 0 ? std::max(1.0f, boxWidth - 2 * pad) : 0;
    std::vector<std::string> lines = LineBreaker::breakLines(text, wrapAt, measure, breaks);

    // No texture side beyond the limit: the lines that fit, the last one ending in "…".
    const int step =
        style.lineHeight > 0 ? static_cast<int>(std::lround(style.lineHeight)) : metrics->lineSkip;
    // With a limit of 4096, height 30, padding 3 and step 40 this is 4060 / 40 + 1 = 102 lines,
    // 4076 pixels high; one more would need 4116.
    const int linesRoom = std::max(1, (maxSide - metrics->height - 2 * pad) / std::max(1, step) + 1);
    bool cut = static_cast<int>(lines.size()) > linesRoom;
    if (cut) {
        lines.resize(linesRoom);
        lines.back() = cutToFit(lines.back(), maxSide, padded);
    }
    std::vector<int> widths;
    int widest = 0;
    for (std::string& line : lines) {
        int width = padded(line);
        if (width > maxSide) {
            cut = true;
            line = cutToFit(line, maxSide, padded);
            width = padded(line);
        }
        widths.push_back(width);
        widest = std::max(widest, width);
    }
    if (cut) log("Label: a text of %zu bytes is cut to fit a %d-pixel texture", text.size(), maxSide);
    // Without a fixed width the box shrinks to its widest line, even if wrapWidth allowed more.
    const int width = style.dimensions.width > 0 ? static_cast<int>(std::ceil(boxWidth)) : widest;
    for (size_t i = 0; i < lines.size(); ++i) {
        layout.lines_.push_back(
            {lines[i], alignedX(style.alignment, width, widths[i]), static_cast<int>(i) * step});
    }
    // The last line counts with its full height instead of a step: three lines with step 40,
    // height 30 and padding 3 make 116.
    const int height = static_cast<int>(lines.size() - 1) * step + metrics->height + 2 * pad;
    layout.size_ = {static_cast<float>(width),
                    style.dimensions.height > 0
                        ? std::min(style.dimensions.height, static_cast<float>(maxSide))
                        : static_cast<float>(height)};
    return layout;
}

}  // namespace engine
