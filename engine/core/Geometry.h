/*
 * Value types for points, sizes, rectangles and affine transforms, used to place nodes and test
 * touches. Rectangles are kept as origin and size, with the far edges worked out on demand.
 * Transforms chain by multiplication, carry points through apply, and go back through inverse.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares the floats exactly, without a tolerance, as do the other types here.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr Vec2 getCentre() const { return {getMidX(), getMidY()}; }
    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        // With a negative width or height no point passes; a zero-sized rectangle still contains
        // its own origin.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching rectangles intersect.
    constexpr bool intersectsRect(const Rect& r) const {
        // Two rectangles are apart just when a gap separates them on x or on y, so the test looks
        // for a gap and negates it.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults are the identity, which is what an empty {} gives in identity() and inverse().
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`.
    constexpr AffineTransform operator*(const AffineTransform& m) const {
        // The right-hand side acts first. translation({10, 0}) times a scale of 2 takes (1, 1) to
        // (2, 2) and then to (12, 2); swapped, the offset is scaled too and the result is (22, 2).
        return {a * m.a + c * m.b,         b * m.a + d * m.b,         a * m.c + c * m.d,
                b * m.c + d * m.d,         a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // A transform that flattens the plane, such as a scale of 0, has no inverse and gives the
    // identity instead. The new offset is the old one sent back through the inverted matrix and
    // negated: scale 2 with offset 10 becomes scale 0.5 with offset -5.
    AffineTransform inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool operator==(const AffineTransform&) const = default;
    // Axis-aligned box of a rectangle under this transform.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, since a rotation can make any of them the extreme one. A
        // quarter turn clockwise takes a 4 by 2 box at the origin to x 0 to 2 and y -4 to 0.
        const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
