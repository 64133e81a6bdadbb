/*
 * Draws numbers from a generator whose whole state is one 64-bit word, so copying the object
 * copies its place in the sequence. The free functions share one generator, Decor has a second,
 * and KeptSequence saves and restores the first by plain copies.
 */
#include "engine/app/Random.h"

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The shift leaves 24 bits, which a float holds exactly. Dividing by the largest of them makes
    // both 0 and 1 possible.
    constexpr uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest;
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    // In 64 bits, since the distance between two ints can overflow an int.
    const int64_t span = int64_t{max} - min;
    if (span == 0)
        return min;
    // Reversed bounds count down: Range(5, 2) has a span of -3 and gives 5, 4 or 3.
    const auto step = static_cast<int64_t>(Next() % std::abs(span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec2 RandomSource::InsideUnitCircle() {
    // The root spreads points evenly over the area instead of crowding them at the centre.
    const float radius = std::sqrt(Value());
    return Vec2(radius, 0).Rotated(Range(0.f, 360.f));
}

namespace Random {

static constinit RandomSource g_shared;
// Offset from the shared seed so that the two sequences never run side by side.
constexpr uint64_t kDecorSeedOffset = 0x5DEECE66DULL;
static constinit RandomSource g_decor(1 + kDecorSeedOffset);

void Seed(uint64_t seed) {
    g_shared = RandomSource(seed);
    g_decor = RandomSource(seed + kDecorSeedOffset);
}
uint64_t Next() {
    return g_shared.Next();
}
float Value() {
    return g_shared.Value();
}
float Range(float min, float max) {
    return g_shared.Range(min, max);
}
int Range(int min, int max) {
    return g_shared.Range(min, max);
}
Vec2 InsideUnitCircle() {
    return g_shared.InsideUnitCircle();
}

KeptSequence::KeptSequence() : m_saved(g_shared) {}
KeptSequence::~KeptSequence() {
    g_shared = m_saved;
}

namespace Decor {
float Value() {
    return g_decor.Value();
}
float Range(float min, float max) {
    return g_decor.Range(min, max);
}
int Range(int min, int max) {
    return g_decor.Range(min, max);
}
} // namespace Decor

} // namespace Random
