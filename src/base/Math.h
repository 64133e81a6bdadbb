/*
 * Stateless helpers for interpolating, rounding and wrapping numbers. The interpolations limit
 * their position through `Clamp01`, except `LerpUnclamped`, and the conversions to int share the
 * range check in `ToInt`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Math {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// Unlike std::clamp, bounds in the wrong order are allowed: the lower one wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Descending ends work: from 10 to 0, the value 2 gives -8 /
    // -10 = 0.8.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}
// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

// Truncates. What does not fit, and NaN, gives the smallest int.
constexpr int ToInt(double value) {
    // The range is tested first because casting a double that does not fit is undefined. NaN fails
    // both comparisons.
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : std::numeric_limits<int>::min();
}
// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
inline float Repeat(float value, float length) {
    // `floor` makes negatives wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp catches
    // rounding just outside the range.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
inline float PingPong(float value, float length) {
    // For 5 with length 3: 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative, so only zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

} // namespace Math
