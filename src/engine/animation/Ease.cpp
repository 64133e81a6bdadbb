#include "engine/animation/Ease.h"

#include "base/Math.h"

#include <bit>
#include <limits>

namespace {

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [&](float middle, float floor) { return kSteepness * std::pow(t - middle / kSpan, 2.f) + floor; };
    if (t < 1 / kSpan)
        return arc(0, 0);
    if (t < 2 / kSpan)
        return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The ease-in form of each family, in the order of Ease. The other two forms are mirrored from it.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Math::kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Math::kPi / 0.3f); },
};

float EasedAfresh(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: return 1 - std::pow(1 - t, 3.f) * std::cos(t * 3.5f * Math::kPi);
    case Ease::Punch: return std::exp2(-10 * t) * std::sin(t * 2 * Math::kPi / 0.3f);
    default: break;
    }
    const auto [family, form] = std::div(static_cast<int>(ease) - static_cast<int>(Ease::InQuad), 3);
    const auto in = kEaseIn[family];
    if (form == 0)
        return in(t);
    if (form == 1)
        return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

// Tweens started together ask for the same ease at the same time one after another, some five hundred in each frame
// of a camp whose piles flash: the last answer is kept, and given again for the same ease and the same bits of time.
float Eased(Ease ease, float t) {
    static Ease lastEase = Ease::Linear;
    static uint32_t lastTime = std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN());
    static float lastEased = std::numeric_limits<float>::quiet_NaN();
    if (ease != lastEase || std::bit_cast<uint32_t>(t) != lastTime) {
        lastEase = ease;
        lastTime = std::bit_cast<uint32_t>(t);
        lastEased = EasedAfresh(ease, t);
    }
    return lastEased;
}
