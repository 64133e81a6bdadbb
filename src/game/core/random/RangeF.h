#pragma once

#include <cmath>
#include <string>

class SaveData_RangeF;

// A range of floats with both ends included. Nothing keeps the ends in order.
class RangeF {
public:
    constexpr RangeF() = default;
    constexpr RangeF(float min, float max) : Min(min), Max(max) {}
    // Reads a table cell: "2,5", or one number for both ends.
    explicit RangeF(const std::string& json);
    explicit RangeF(const Shared<SaveData_RangeF>& data);

    float Span() const { return std::abs(Max - Min); }
    float Midpoint() const { return GetValueAtPercentOfRange(0.5f); }
    float Random() const;
    // From the decoration's generator (`Globals::DecorRandom`).
    float DecorRandom() const;
    float GetValueAtPercentOfRange(float percent) const { return Min + (Max - Min) * percent; }
    float GetPercentOfRangeAtValue(float value) const { return (value - Min) / Span(); }
    void ClampMinAt(float clamp) { Min = clamp > Min ? clamp : Min; }
    bool Contains(float f) const { return Min <= f && f <= Max; }
    float ClampF(float f) const { return f < Min ? Min : (f > Max ? Max : f); }
    std::string ToString() const;
    Shared<SaveData_RangeF> GetSaveDataObject() const;

    float Min = 0;
    float Max = 0;
};
