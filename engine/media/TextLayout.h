#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/media/FontRasterizer.h"
#include "engine/media/LineBreaker.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

// How a block of text looks.
struct TextStyle {
    std::string fontFile;  // full path
    int fontSize = 12;
    Color4B textColor;
    int outlineWidth = 0;  // 0: no outline
    Color4B outlineColor{0, 0, 0, 255};
    bool glow = false;
    Color4B glowColor;
    TextHAlignment alignment = TextHAlignment::LEFT;
    float lineHeight = 0;  // baseline to baseline; 0: the font's own
    float wrapWidth = 0;   // 0: lines break at "\n" only
    Size dimensions;       // a fixed box; a zero side follows the text

    // The halo reaches this far beyond the glyphs.
    int glowRadius() const { return glow ? std::max(2, fontSize / 8) : 0; }
    // Room around each line's glyphs for the outline and the halo.
    int padding() const { return outlineWidth + glowRadius(); }
    FontFace fillFace() const { return {fontFile, fontSize, 0}; }
    FontFace outlineFace() const { return {fontFile, fontSize, outlineWidth}; }
};

// One line's place in the text box: the top left of its padded box, y downwards.
struct TextLine {
    std::string text;
    int x = 0, y = 0;
};

// Text broken into lines and placed in its box. No side of the box passes the texture
// limit: a longer text keeps the lines that fit, its last one ending in "…" (logged).
class TextLayout {
public:
    static constexpr int MAX_SIDE = 4096;
    // A renderer that takes smaller textures says so here; 0 goes back to MAX_SIDE.
    static void limitSide(int pixels);
    static int sideLimit();

    // Nothing when the font cannot be opened. `breaks` are the text's phrase breaks, if known.
    static std::optional<TextLayout> build(const TextStyle& style, const std::string& text,
                                           FontRasterizer& rasterizer,
                                           const LineBreaker::Offsets* breaks = nullptr);

    const Size& getSize() const { return size_; }
    const std::vector<TextLine>& getLines() const { return lines_; }

private:
    Size size_;
    std::vector<TextLine> lines_;
};

}  // namespace engine
