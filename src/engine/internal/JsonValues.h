#pragma once

#include "base/Geometry.h"
#include "base/Json.h"
#include "base/Parse.h"

// How template files write vectors and colours.

// [x, y], or one number for both.
inline Vec2 JsonVec2(const Json& value, Vec2 fallback = {}) {
    if (value.IsNumber())
        return {value.AsFloat(), value.AsFloat()};
    return {value[0].AsFloat(fallback.x), value[1].AsFloat(fallback.y)};
}

// "RRGGBB" or "RRGGBBAA".
inline std::optional<Color> HexColor(std::string_view text) {
    const std::optional<uint32_t> bits = Parse::Hex(text);
    if (bits && text.size() == 6)
        return Color::Hex(*bits);
    if (bits && text.size() == 8)
        return Color::Hex(*bits >> 8).WithAlpha((*bits & 255) / 255.f);
    return std::nullopt;
}

inline Color JsonColor(const Json& value, Color fallback = {}) {
    return HexColor(value.AsString()).value_or(fallback);
}
