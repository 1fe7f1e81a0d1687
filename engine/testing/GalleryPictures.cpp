/*
 * Draws the gallery's pictures pixel by pixel and writes them to a folder, together with the
 * settings of a particle burst. The window, bar, buttons and toggle share the rounded rectangle
 * helper; the arrow, digits and spark set their own pixels. writeAll draws all the pictures before
 * it writes the first, and stops at the first failure, leaving the files already written in place.
 */
#include "engine/testing/GalleryPictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FileUtils.h"
#include "engine/media/ImageCodec.h"

namespace engine {

namespace {
constexpr Color4B CLEAR{0, 0, 0, 0};

// The far edges are exclusive and the area is clipped to the image: from 2 to 6 fills pixels 2, 3,
// 4 and 5. A fractional edge takes in the whole pixel it cuts.
void fill(Image& image, float x0, float y0, float x1, float y1, Color4B color) {
    for (int y = std::max(0, int(y0)); y < std::min(image.height, int(std::ceil(y1))); ++y) {
        for (int x = std::max(0, int(x0)); x < std::min(image.width, int(std::ceil(x1))); ++x)
            image.set(x, y, color);
    }
}

// Distance from a point outside a rounded rectangle's inner box, so corners come out round.
float roundedDistance(int x, int y, int w, int h, float radius) {
    // The pixel's centre, pulled into the rectangle shrunk by radius on each side. clamp needs its
    // lower bound no greater than its upper, so radius may be at most half the width and half the
    // height; the toggle, 44 high with radius 22, is right at that limit.
    const float cx = std::clamp(x + 0.5f, radius, w - radius);
    const float cy = std::clamp(y + 0.5f, radius, h - radius);
    return std::hypot(x + 0.5f - cx, y + 0.5f - cy);
}

// A rounded rectangle with a border of `border` pixels.
Image rounded(int w, int h, float radius, float border, Color4B inside, Color4B edge) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float d = roundedDistance(x, y, w, h, radius);
            // For the window, radius 14 and border 6, halfway down the left side: x = 5 lies 8.5
            // from the inner box and is edge, x = 6 lies 7.5 away and is inside. The corner pixel,
            // 19.1 away, is clear. A border wider than the radius would leave no inside at all.
            image.set(x, y, d > radius ? CLEAR : d > radius - border ? edge : inside);
        }
    }
    return image;
}

// Alpha stays as it is. The clamp matters for factors above 1, since converting a float beyond 255
// to uint8_t is undefined.
Color4B scaled(Color4B c, float f) {
    auto channel = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}
}  // namespace

// Pointing right, brighter at the tip: flipping it shows at a glance.
Image GalleryPictures::arrow() {
    constexpr int size = 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dy = std::abs(y + 0.5f - size / 2.0f);
            const bool shaft = x < 36 && dy < 10;
            // The head narrows from 30.6 pixels either side of the middle at x = 30 to 0.9 at x =
            // 63. It overlaps the shaft, which ends at x = 35, so no gap shows.
            const bool head = x >= 30 && dy < (size - x) * 0.9f;
            if (shaft || head) image.set(x, y, scaled({240, 150, 40, 255}, 0.6f + 0.4f * x / size));
        }
    }
    return image;
}

Image GalleryPictures::window() { return rounded(48, 48, 14, 6, WINDOW_FILL, WINDOW_BORDER); }

Image GalleryPictures::bar() { return rounded(240, 28, 10, 3, BAR_FILL, scaled(BAR_FILL, 0.6f)); }

Image GalleryPictures::button(Color4B fill) { return rounded(150, 56, 18, 4, fill, scaled(fill, 0.55f)); }

// A pill with its knob on the right when on.
Image GalleryPictures::toggle(bool on) {
    Image image = rounded(84, 44, 22, 3, on ? Color4B{80, 190, 110, 255} : Color4B{150, 150, 150, 255},
                          {60, 60, 60, 255});
    // Each knob centre is 22 pixels from its end of the 84 pixel pill, which is also the radius of
    // the round ends. The knob's radius of 16 leaves an even rim of 6.
    const float knobX = on ? 62 : 22;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (std::hypot(x + 0.5f - knobX, y + 0.5f - 22) < 16) image.set(x, y, {255, 255, 255, 255});
        }
    }
    return image;
}

// Seven-segment digits, white, so a label's colour tints them.
Image GalleryPictures::digits() {
    // Segments a to g as rectangles of a cell.
    struct Segment {
        float x0, y0, x1, y1;
    };
    constexpr float w = DIGIT_WIDTH, h = DIGIT_HEIGHT, t = 4, m = h / 2;
    // The order matters: a segment's index is the number of the bit that lights it in the table
    // below. The rectangles stay 2 pixels inside the cell, so neighbouring digits do not touch.
    const Segment segments[7] = {{t, 2, w - t, 2 + t},
                                 {w - t - 2, 2, w - 2, m},
                                 {w - t - 2, m, w - 2, h - 2},
                                 {t, h - 2 - t, w - t, h - 2},
                                 {2, m, 2 + t, h - 2},
                                 {2, 2, 2 + t, m},
                                 {t, m - t / 2, w - t, m + t / 2}};
    constexpr unsigned lit[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    Image image(DIGIT_WIDTH * 10, DIGIT_HEIGHT);
    for (int digit = 0; digit < 10; ++digit) {
        for (int s = 0; s < 7; ++s) {
            if (!(lit[digit] >> s & 1)) continue;
            const Segment& g = segments[s];
            // Digit 3 starts at x = 72. The atlas finds a digit by this position, so cells have
            // one width and no gaps.
            const float left = static_cast<float>(digit * DIGIT_WIDTH);
            fill(image, left + g.x0, g.y0, left + g.x1, g.y1, {255, 255, 255, 255});
        }
    }
    return image;
}

// A soft round dot.
Image GalleryPictures::spark() {
    constexpr int size = 32;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // 0 at the centre and 1 at the middle of each side. In the corners it reaches about
            // 1.37, where the clamp below keeps alpha at 0 instead of negative.
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
            const auto alpha = static_cast<uint8_t>(255 * std::clamp(1 - d, 0.0f, 1.0f));
            image.set(x, y, {255, 255, 255, alpha});
        }
    }
    return image;
}

bool GalleryPictures::writeAll(const std::string& folder) {
    // GalleryScene loads most of these by name, and the burst below names spark.png, so a renamed
    // file must be renamed there too.
    const std::pair<const char*, Image> pictures[] = {
        {"arrow.png", arrow()},
        {"window.png", window()},
        {"bar.png", bar()},
        {"button.png", button(BUTTON_FILL)},
        {"button_off.png", button({140, 140, 150, 255})},
        {"toggle_off.png", toggle(false)},
        {"toggle_on.png", toggle(true)},
        {"digits.png", digits()},
        {"spark.png", spark()},
    };
    for (const auto& [name, image] : pictures) {
        if (!writeImage(image, folder + name)) return false;
    }
    // Written last, so a picture that fails also leaves the burst's settings unwritten.
    const ValueMap burst{{"count", 60},
                         {"duration", 0.1f},
                         {"life", 0.9f},
                         {"lifeVariance", 0.3f},
                         {"speed", 160},
                         {"speedVariance", 60},
                         {"angle", 90},
                         {"angleVariance", 180},
                         {"gravityY", -120},
                         {"startSize", 22},
                         {"endSize", 4},
                         {"startColor", ValueVector{1.0f, 0.8f, 0.3f, 1.0f}},
                         {"endColor", ValueVector{1.0f, 0.3f, 0.1f, 0.0f}},
                         {"additive", true},
                         {"texture", "spark.png"}};
    return FileUtils::getInstance()->writeValueMapToFile(burst, folder + "burst.plist");
}

}  // namespace engine
