#pragma once

#include <cmath>
#include <optional>
#include <string>

// Integer grid coordinates or an offset between them.
struct IntVector2 {
    int x = 0;
    int y = 0;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}
    // Fractions are cut off.
    constexpr IntVector2(float x, float y) : x(static_cast<int>(x)), y(static_cast<int>(y)) {}
    explicit IntVector2(Vec2 vector) : IntVector2(vector.x, vector.y) {}
    // A template, so that asking whether an optional can be made of this type does not ask it of itself.
    template <std::same_as<IntVector2> Self>
    explicit IntVector2(const std::optional<Self>& value) : IntVector2(value.value_or(zero())) {}

    static constexpr IntVector2 zero() { return {0, 0}; }
    static constexpr IntVector2 one() { return {1, 1}; }
    static int DistanceSquared(IntVector2 a, IntVector2 b);
    // Rounded up.
    static int Distance(IntVector2 a, IntVector2 b);

    float Length() const;
    float distance() const { return Length(); }
    // Replaces each component by its sign.
    IntVector2 NormalizeCeiled();
    Vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    int GetHashCode() const { return 16337 + 31 * x + y; }
    std::string ToString() const;

    constexpr IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
    constexpr IntVector2 operator-(IntVector2 other) const { return {x - other.x, y - other.y}; }
    constexpr IntVector2 operator*(IntVector2 other) const { return {x * other.x, y * other.y}; }
    constexpr IntVector2 operator*(int factor) const { return {x * factor, y * factor}; }
    IntVector2 operator/(int divisor) const;
    IntVector2 operator%(int divisor) const;
    constexpr bool operator==(const IntVector2&) const = default;
};
