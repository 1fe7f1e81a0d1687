/*
 * Colour values with 8-bit or float channels, and a product for tinting. Color4B is where the
 * forms meet: it takes a Color3B implicitly, opaque by default, but a Color4F only explicitly,
 * since that conversion loses precision.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};
// Defined outside the struct because Color3B is still incomplete inside its own body.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// Channels from 0 to 1 (line colours are given this way).
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4F&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit constexpr Color4B(const Color4F& c)
        : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
    constexpr bool operator==(const Color4B&) const = default;

private:
    // The clamp keeps the cast within uint8_t's range, and the added half rounds to nearest: 0.5
    // gives 127.5 + 0.5 = 128.
    static constexpr uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
};

// Channel by channel, as one tint laid over another.
constexpr Color4B operator*(const Color4B& x, const Color4B& y) {
    // The product is computed as int, then truncated: 255 leaves the other channel unchanged, and
    // 128 with 128 gives 16384 / 255 = 64.
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
}

}  // namespace engine
