/*
 * Reads, samples and prints an integer range, borrowing RangeF for a midpoint that can fall
 * between integers: 2 to 5 gives 3.5.
 */
#include "game/core/random/RangeI.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/random/RangeF.h"

RangeI::RangeI(const std::string& json) {
    const std::vector<std::string> parts = Text::Split(json, ',');
    if (parts.size() <= 2)
        *this = {ConvertExtensions::Int(parts.front()), ConvertExtensions::Int(parts.back())};
}

float RangeI::Midpoint() const {
    return RangeF(static_cast<float>(Min), static_cast<float>(Max)).Midpoint();
}

int RangeI::GetValueAtPercentOfRange(float percent) const {
    // Only the offset is converted to an integer: for 10 to 20 at 0.5, the span of 10 gives 5, and
    // the result is 15.
    return Min + Math::ToInt(static_cast<float>(Max - Min) * percent);
}

int RangeI::Random() const {
    return GlobalValues::RandomInt(Min, Max);
}

std::string RangeI::ToString() const {
    return Format("RangeI: [{0}, {1}]", Min, Max);
}

std::string RangeI::ToReadableString() const {
    return Min == Max ? ToText(Min) : Format("{0}-{1}", Min, Max);
}
