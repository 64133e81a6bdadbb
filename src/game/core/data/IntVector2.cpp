/*
 * Computes distances, signs and divisions of integer grid vectors. Both distance functions work on
 * the difference of their arguments, so their order does not matter.
 */
#include "game/core/data/IntVector2.h"

namespace {

int CheckedDivisor(int divisor) {
    if (divisor == 0)
        throw Error("Attempted to divide by zero.");
    return divisor;
}

} // namespace

int IntVector2::DistanceSquared(IntVector2 a, IntVector2 b) {
    const IntVector2 squares = (a - b) * (a - b);
    return squares.x + squares.y;
}

int IntVector2::Distance(IntVector2 a, IntVector2 b) {
    // From (0,0) to (1,1) the length is about 1.41, which gives 2.
    return Math::CeilToInt((a - b).Length());
}

float IntVector2::Length() const {
    return std::sqrt(static_cast<float>(DistanceSquared(*this, zero())));
}

IntVector2 IntVector2::NormalizeCeiled() {
    // Changes this vector as well as returning it: (5,-3) becomes (1,-1).
    return *this = {std::clamp(x, -1, 1), std::clamp(y, -1, 1)};
}

std::string IntVector2::ToString() const {
    return Format("[{0},{1}]", x, y);
}

IntVector2 IntVector2::operator/(int divisor) const {
    // Braces evaluate from left to right, so the check on x also guards the division of y.
    return {x / CheckedDivisor(divisor), y / divisor};
}

IntVector2 IntVector2::operator%(int divisor) const {
    return {x % CheckedDivisor(divisor), y % divisor};
}
