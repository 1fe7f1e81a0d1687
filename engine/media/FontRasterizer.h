#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/media/Image.h"

namespace engine {

// One font at one size: a TrueType/OpenType file (face 0 of a collection) and an
// outline width in pixels (0 for the plain glyphs).
struct FontFace {
    std::string file;  // full path
    int size = 12;     // pixels per em; one pixel is one design point
    int outline = 0;
    bool operator<(const FontFace& o) const {
        return std::tie(file, size, outline) < std::tie(o.file, o.size, o.outline);
    }
};

struct FontMetrics {
    int height = 0;    // one line's box, outline excluded
    int lineSkip = 0;  // baseline to baseline
};

// Turns one line of UTF-8 text into pixels. The system one is the backend's (SDL_ttf);
// tests may put another in front of it.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Nothing when the font cannot be opened.
    virtual std::optional<FontMetrics> metrics(const FontFace& face) = 0;
    // Width of the rendered line, the outline on both sides included.
    virtual int measure(const FontFace& face, const std::string& line) = 0;
    // White pixels, glyph coverage in alpha; an outlined face renders the outline's shape,
    // (text width + 2 outline) x (height + 2 outline). Empty for an empty line.
    virtual Image render(const FontFace& face, const std::string& line) = 0;

    static FontRasterizer& getInstance();
    // Draws all text through `rasterizer` until reset with nullptr (not owned).
    static void setInstance(FontRasterizer* rasterizer);
};

// The backend's rasteriser.
std::unique_ptr<FontRasterizer> createSystemFontRasterizer();

}  // namespace engine
