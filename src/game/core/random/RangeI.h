#pragma once

#include <string>

// A range of integers. Nothing keeps the ends in order.
class RangeI {
public:
    constexpr RangeI() = default;
    constexpr RangeI(int min, int max) : Min(min), Max(max) {}
    // Reads a table cell: "2,5", or one number for both ends.
    explicit RangeI(const std::string& json);

    float Midpoint() const;
    int GetValueAtPercentOfRange(float percent) const;
    // `Max` is outside the range here, though `Random` can give it.
    bool Contains(int val) const { return Min <= val && val < Max; }
    int Random() const;
    std::string ToString() const;
    // "2-5", or "4" when the ends are equal.
    std::string ToReadableString() const;

    int Min = 0;
    int Max = 0;
};
