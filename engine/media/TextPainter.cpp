/*
 * Paints a laid-out text from back to front. For each line paint blends the outline and then the
 * fill onto one canvas; with a glow it blurs the finished canvas's alpha into a halo and lays the
 * sharp text over that. Glyph images go through blendOver, which skips pixels outside the target,
 * so text reaching past a fixed box is cut off.
 */
#include "engine/media/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Treats 255 as one: 200 scaled by 128 gives 100, rounded down. The product is formed in int, so
// it does not wrap at 255.
uint8_t scale(int value, int by) { return static_cast<uint8_t>(value * by / 255); }

// Straight-alpha "over" of `source` (tinted) onto `target` with its top left at (x, y).
void blendOver(Image& target, const Image& source, int x, int y, Color4B tint) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width) continue;
            const Color4B s = source.at(sx, sy);
            const float sa = scale(s.a, tint.a) / 255.0f;
            // Nothing to draw, and skipping it keeps `a` above zero for the division in mix.
            if (sa <= 0) continue;
            const Color4B d = target.at(tx, ty);
            // What the target still contributes through the source. With sa 0.5 over an opaque
            // pixel, da is 0.5 and a is 1, so a channel of 200 over 100 becomes 150.
            const float da = d.a / 255.0f * (1 - sa);
            const float a = sa + da;
            const auto mix = [&](uint8_t sc, uint8_t dc) {
                // Dividing by `a` keeps the colour free of alpha: on a fully transparent target da
                // is 0 and the source colour comes out unchanged.
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da) / a));
            };
            target.set(tx, ty, {mix(scale(s.r, tint.r), d.r), mix(scale(s.g, tint.g), d.g),
                                mix(scale(s.b, tint.b), d.b), static_cast<uint8_t>(std::lround(a * 255))});
        }
    }
}

// One pass of a box blur of the alpha channel along x (dx = 1) or y (dy = 1).
std::vector<float> boxBlur(const std::vector<float>& alpha, int width, int height, int radius, int dx, int dy) {
    // A separate buffer, because later sums still need the unblurred neighbours.
    std::vector<float> out(alpha.size(), 0);
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int px = x + k * dx, py = y + k * dy;
                // Pixels beyond the edge count as zero while the divisor stays the same, so the
                // blur fades there. With radius 2 and alpha 255 throughout, an edge pixel sums 3
                // of 5 samples and gets 153.
                if (px >= 0 && px < width && py >= 0 && py < height) sum += alpha[py * width + px];
            }
            out[y * width + x] = sum * share;
        }
    }
    return out;
}

// A soft copy of the glyphs' shape in the glow colour.
Image halo(const Image& text, int radius, Color4B color) {
    std::vector<float> alpha(static_cast<size_t>(text.width) * text.height);
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) alpha[y * text.width + x] = text.at(x, y).a;
    }
    // A pass along x followed by one along y equals a square box blur at less cost; the second
    // round smooths the falloff.
    for (int pass = 0; pass < 2; ++pass) {
        alpha = boxBlur(alpha, text.width, text.height, radius, 1, 0);
        alpha = boxBlur(alpha, text.width, text.height, radius, 0, 1);
    }
    Image out(text.width, text.height);
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            // Doubled so that the halo stays visible once spread out.
            const float a = std::min(255.0f, alpha[y * text.width + x] * 2) * color.a / 255;
            // The cap at 255 comes before the colour's own alpha: a blurred 150 doubles to 300, is
            // cut to 255, and with a colour alpha of 128 ends as 128.
            out.set(x, y, {color.r, color.g, color.b, static_cast<uint8_t>(a)});
        }
    }
    return out;
}

}  // namespace

Image TextPainter::paint(const TextStyle& style, const TextLayout& layout, FontRasterizer& rasterizer) {
    const int width = static_cast<int>(std::ceil(layout.getSize().width));
    const int height = static_cast<int>(std::ceil(layout.getSize().height));
    // An empty text has a layout without size and gives an empty image.
    if (width <= 0 || height <= 0) return {};
    Image text(width, height);
    const int glow = style.glowRadius();
    for (const TextLine& line : layout.getLines()) {
        // The outline goes first so that the fill covers its middle. It is shifted by the glow
        // alone, the fill by glow plus outline width: with 3 and 2, by 3 and 5 pixels.
        if (style.outlineWidth > 0) {
            blendOver(text, rasterizer.render(style.outlineFace(), line.text), line.x + glow, line.y + glow,
                      style.outlineColor);
        }
        const int inset = style.padding();
        blendOver(text, rasterizer.render(style.fillFace(), line.text), line.x + inset, line.y + inset,
                  style.textColor);
    }
    if (!style.glow) return text;
    // Made from the finished text, so the halo surrounds the outline too.
    Image glowing = halo(text, glow, style.glowColor);
    blendOver(glowing, text, 0, 0, Color4B());
    return glowing;
}

}  // namespace engine
