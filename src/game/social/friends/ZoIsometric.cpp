/*
 * Keeps the four factors of a linear map with their determinant, prints them as text, and draws
 * uniform random points around a box's centre within its half-sizes.
 */
#include "game/social/friends/ZoIsometric.h"

#include "engine/app/Random.h"

ZoIsometric::ZoIsometric(float a, float b, float c, float d) : A(a), B(b), C(c), D(d) {
    AD_minus_BC = a * d - b * c;
}

std::string ZoIsometric::ToString() const {
    return Format("(A: {0}, B: {1}, C: {2}, D: {3})", A, B, C, D);
}

Vec2 ZoBoundsExtensions::RandomPoint(const Bounds& box) {
    const float x = Random::Range(box.center.x - box.extents.x, box.center.x + box.extents.x);
    const float y = Random::Range(box.center.y - box.extents.y, box.center.y + box.extents.y);
    return {x, y};
}
