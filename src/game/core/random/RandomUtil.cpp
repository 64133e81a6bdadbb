/*
 * Keeps the one generator behind this class's draws, created and seeded on the first call.
 */
#include "game/core/random/RandomUtil.h"

#include "game/core/logging/LogUtils.h"

namespace Oxa {

float RandomUtil::RandomFloat() {
    // Seeded from the engine's generator, so that a run can be repeated.
    static RandomSource s_randomNumberGenerator(::Random::Next());
    return s_randomNumberGenerator.Value();
}

int RandomUtil::RandomInt(int min, int max) {
    // The added 0.9999 gives max a share of its own: for 1 to 3 the draw runs from 1 to 3.9999, so
    // dropping the fraction can give 3.
    const int drawn = Math::ToInt(Random(static_cast<float>(min), static_cast<float>(max) + 0.9999f));
    if (drawn > max)
        LogUtils::ErrorMessage("Error in RandomInt()");
    return std::min(drawn, max);
}

void RandomUtil::LogNothingPicked() {
    LogUtils::ErrorMessage("Didn't randomly pick any items in Dictionary in Globals::RandomElementWeighted(). This "
                           "should be impossible.");
}

} // namespace Oxa
