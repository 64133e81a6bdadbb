/*
 * Gives the value types for positions, colours, boxes and 2D transforms. Each vector supplies its
 * own sum, difference, scaling and squared length, and inherits lengths, interpolation and
 * stepping from a base that casts itself back to the vector. Rectangles keep two corners while
 * boxes keep a centre and half sizes, so converting between them goes through the box's corners.
 * Transforms map points and rectangles and combine by multiplication, with the right one applied
 * first. Operations return new values, apart from the compound assignments and the growing of a
 * box.
 */
#pragma once

#include "base/Math.h"

#include <cstdint>

// The algebra that a vector derives from its own sum, difference, scaling and squared length, written once for both
// sizes of vector.
template <class V>
struct VectorAlgebra {
    // Lets the number stand on the left, as in `2 * v`; the vector's own operator covers only `v *
    // 2`.
    friend constexpr V operator*(float k, V v) { return v * k; }
    constexpr V& operator+=(V b) { return Self() = Self() + b; }
    constexpr V& operator-=(V b) { return Self() = Self() - b; }
    constexpr V& operator*=(float k) { return Self() = Self() * k; }
    // The defaulted comparison of a vector also compares its base, so this empty base needs one
    // too. It adds nothing to the result.
    constexpr bool operator==(const VectorAlgebra&) const = default;

    float Magnitude() const { return std::sqrt(Self().SqrMagnitude()); }
    // Zero stays zero.
    V Normalized() const { return Magnitude() > 1e-5f ? Self() / Magnitude() : V(); }

    static float Distance(V a, V b) { return (a - b).Magnitude(); }
    static constexpr V Lerp(V a, V b, float t) { return a + (b - a) * Math::Clamp01(t); }
    // Lands exactly on the target once it is within reach, so repeated steps neither overshoot nor
    // tremble around it: from 0 to 10 by 4 goes 4, 8, 10. A negative step moves away from the
    // target.
    static V MoveTowards(V from, V to, float maxStep) {
        return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
    }

private:
    // The cast holds only when V itself derives from `VectorAlgebra<V>`; naming another type there
    // would be undefined behaviour.
    constexpr V& Self() { return static_cast<V&>(*this); }
    constexpr const V& Self() const { return static_cast<const V&>(*this); }
};

struct Vec2 : VectorAlgebra<Vec2> {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes doubles so that float and double expressions can both stand in braces without a
    // narrowing error; the stored value is rounded to float.
    constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    // Compares exactly, without a tolerance, so results of different calculations may differ in
    // their last bits.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr Vec2 Scaled(Vec2 b) const { return {x * b.x, y * b.y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Turns counterclockwise where y points up: (1, 0) by 90 degrees becomes (0, 1), up to
    // rounding.
    Vec2 Rotated(float degrees) const {
        const float sin = std::sin(degrees * Math::kDegToRad);
        const float cos = std::cos(degrees * Math::kDegToRad);
        return {x * cos - y * sin, x * sin + y * cos};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

// A point of the flat world with its depth: a smaller z is nearer to the camera.
struct Vec3 : VectorAlgebra<Vec3> {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(double x, double y, double z = 0)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    // Not explicit, so a Vec2 passes wherever a Vec3 is expected and lands at depth 0 unless one
    // is given. The way back needs `XY()`.
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static constexpr Vec3 One() { return {1, 1, 1}; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec3 Scaled(Vec3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    // Depth counts here and so in the inherited `Magnitude`, `Distance` and `MoveTowards`. For a
    // distance in the plane, take `XY()` of both points first.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
};

// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    // Divides by 255 without clamping, so 255 becomes exactly 1 and larger numbers exceed it.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Reads red from the high byte down: 0xFF8000 gives 255, 128 and 0. Bits above the lowest 24
    // are masked off, so an alpha byte there is ignored and the colour is opaque.
    static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    // The alpha must be written out, since three arguments alone would give opaque black.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies channel by channel, alpha included, so white leaves a colour unchanged and two
    // half-transparent colours give an alpha of 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {Math::Lerp(x.r, y.r, t), Math::Lerp(x.g, y.g, t), Math::Lerp(x.b, y.b, t), Math::Lerp(x.a, y.a, t)};
    }
};

// An upright rectangle between two corners; y points up.
struct Rect {
    // Nothing enforces `min` <= `max`. A default rectangle is the single point (0, 0), so a
    // `Union` built up from it always takes in the origin; start from the first real rectangle
    // instead.
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // All four edges belong to the rectangle, so a point on the border of two neighbours is in
    // both. One of negative size contains no point.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching edges count as overlap, and the `Intersection` then has zero width or height.
    constexpr bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    constexpr Rect Union(const Rect& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
    // Of negative size where the two do not overlap.
    constexpr Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// An axis-aligned box, kept as its centre and half of its size.
struct Bounds {
    Vec3 center;
    // Half the size, whereas the constructor takes the full size: a size of (4, 2, 2) is stored as
    // (2, 1, 1).
    Vec3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vec3 center, Vec3 size) : center(center), extents(size / 2) {}
    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 Size() const { return extents * 2; }
    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Rect ToRect() const { return {Min().XY(), Max().XY()}; }
    constexpr bool Contains(Vec3 p) const { return ToRect().Contains(p.XY()) && p.z >= Min().z && p.z <= Max().z; }
    // Grows the box just enough to hold the point and moves the centre to suit. A default box is a
    // point at the origin, which therefore stays inside as the box grows.
    constexpr void Encapsulate(Vec3 p) {
        const Vec3 low = Min();
        const Vec3 high = Max();
        *this = FromMinMax({std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)},
                           {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)});
    }
    constexpr void Encapsulate(const Bounds& other) {
        // Two opposite corners are enough, because the others mix their coordinates.
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
};

// A 2D affine map: the images of the two unit vectors and of the origin.
struct Affine {
    // The defaults make the identity map.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Leaves out the origin, so moving the map does not change directions or offsets; points go
    // through the call operator.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    // The map that applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner axes are directions and the inner origin is a point, hence the two kinds of
        // mapping. Moving by (5, 0) after doubling takes (1, 0) to (2, 0) and then to (7, 0).
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    // A map that flattens the plane has no inverse; everything then goes to the origin.
    constexpr Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        // Needs the inverse axes already set, and is chosen so that the old origin returns to
        // zero: doubling with origin (6, 0) inverts to halving with origin (-3, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    // The upright rectangle around the image of `rect`.
    Rect Enclose(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // Each side adds up what both axes contribute, with absolute values so that turned or
        // mirrored axes cannot cancel out. A 4 by 2 rectangle turned by 90 degrees becomes 2 by 4.
        return Rect::Around((*this)(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                     std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};
