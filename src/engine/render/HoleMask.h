#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <vector>

// Darkens all that its camera sees, in its colour, except inside some quadrilaterals.
class HoleMask : public Renderer {
public:
    // World points in order around the hole.
    using Hole = std::array<Vec2, 4>;

    std::vector<Hole> holes;

    HoleMask();
    Rect LocalRect() const override;
    void Draw(Canvas& canvas) const override;
};
