/*
 * Holds a picture as one flat pixel buffer with access by coordinate; a new image of a given size
 * starts fully transparent.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// RGBA pixels, 8 bits a channel, not premultiplied, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    Color4B at(int x, int y) const {
        // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. x and y must lie
        // inside the image, as nothing checks them.
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Color4B c) {
        uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
};

}  // namespace engine
