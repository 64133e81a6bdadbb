/*
 * Covers what the camera sees by cutting it into upright strips at the x of each hole corner, so
 * that a hole's edges run straight across a strip or miss it. Draw then climbs each strip from the
 * bottom, filling up to the next gap that GapsIn reports and resuming from that gap's top.
 */
#include "engine/render/HoleMask.h"

#include "engine/app/Application.h"
#include "engine/internal/Canvas.h"

namespace {

// A line across an upright strip of the screen, as its heights at the strip's left (x) and right (y) side.
using Crossing = Vec2;

// The lower and upper edge of each hole within a strip that has no corner inside it, from the bottom up.
std::vector<std::pair<Crossing, Crossing>> GapsIn(const std::vector<HoleMask::Hole>& holes, float left, float right) {
    // Twice the height at the strip's middle, which is enough to order crossings.
    const auto height = [](Crossing crossing) { return crossing.x + crossing.y; };
    std::vector<std::pair<Crossing, Crossing>> gaps;
    for (const HoleMask::Hole& hole : holes) {
        std::vector<Crossing> edges;
        for (size_t i = 0; i < hole.size(); ++i) {
            const Vec2 a = hole[i];
            const Vec2 b = hole[(i + 1) % hole.size()];
            const auto at = [&](float x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
            // Upright edges never pass, as left < right, so `at` cannot divide by zero. A diamond
            // (0,1), (1,0), (2,1), (1,2) gives (1,0) and (1,2) for the strip 0 to 1.
            if (std::min(a.x, b.x) <= left && std::max(a.x, b.x) >= right)
                edges.emplace_back(at(left), at(right));
        }
        if (edges.size() >= 2)
            gaps.emplace_back(std::ranges::min(edges, {}, height), std::ranges::max(edges, {}, height));
    }
    std::ranges::sort(gaps, {}, [&](const auto& gap) { return height(gap.first); });
    return gaps;
}

} // namespace

HoleMask::HoleMask() {
    SetColor({0, 0, 0, 0.6f});
}

Rect HoleMask::LocalRect() const {
    return Rect::Around({}, {1e6, 1e6});
}

void HoleMask::Draw(Canvas& canvas) const {
    // Hole corners are world points, so the quads must skip the object's own transform.
    canvas.state.toScreen = canvas.state.worldToScreen;
    Rect area = canvas.state.toScreen.Inverse().Enclose(Screen::SafeArea());
    std::set<float> cuts{area.min.x, area.max.x};
    for (const Hole& hole : holes) {
        for (const Vec2 corner : hole) {
            cuts.insert(corner.x);
            area = area.Union({corner, corner});
        }
    }
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        const float left = *cut;
        const float right = *std::next(cut);
        Crossing floor(area.min.y, area.min.y);
        const auto fillUpTo = [&](Crossing top) {
            if (top.x + top.y > floor.x + floor.y)
                canvas.DrawSolid({Vec2(left, floor.x), Vec2(right, floor.y), Vec2(right, top.y), Vec2(left, top.x)},
                                 GetColor());
        };
        for (const auto& [bottom, top] : GapsIn(holes, left, right)) {
            fillUpTo(bottom);
            // Only ever rises, so a hole lying inside a taller one does not pull the fill back
            // down.
            floor = {std::max(floor.x, top.x), std::max(floor.y, top.y)};
        }
        fillUpTo({area.max.y, area.max.y});
    }
}
