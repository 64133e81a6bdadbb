#pragma once

#include "base/Geometry.h"

#include <cstdint>

// A small generator whose sequence is the same on every machine.
class RandomSource {
public:
    constexpr explicit RandomSource(uint64_t seed = 1) : m_state(seed) {}

    uint64_t Next();
    // From 0 to 1.
    float Value();
    // Both bounds are included.
    float Range(float min, float max);
    // The upper bound is excluded; equal bounds give `min`.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();

private:
    uint64_t m_state;
};

// The game's shared generator. Effects that only decorate draw from `Random::Decor`, so they never change a run.
namespace Random {
// Seeds the shared generator and, from the same seed, the decoration's.
void Seed(uint64_t seed);
uint64_t Next();
float Value();
float Range(float min, float max);
int Range(int min, int max);
Vec2 InsideUnitCircle();

// Puts the shared sequence back as it was when this goes, for scenery that is made with the game's own objects.
class KeptSequence {
public:
    KeptSequence();
    ~KeptSequence();
    KeptSequence(const KeptSequence&) = delete;
    KeptSequence& operator=(const KeptSequence&) = delete;

private:
    RandomSource m_saved;
};

// The generator of what only decorates: floating texts, shakes, wiggles, fireworks, sounds. However often a panel or
// an effect draws from it, the shared sequence, and so every outcome of play, stays where it was.
namespace Decor {
float Value();
float Range(float min, float max);
int Range(int min, int max);
} // namespace Decor
} // namespace Random
