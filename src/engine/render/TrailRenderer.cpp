/*
 * Records where the object has been and draws a ribbon through those points, oldest first.
 * LateUpdate drops expired points and adds the current position; LocalRect and Draw bring the
 * stored world positions into the object's present space, so the trail stays put while the object
 * moves on.
 */
#include "engine/render/TrailRenderer.h"

#include "base/Json.h"
#include "engine/app/Time.h"
#include "engine/internal/Canvas.h"

void TrailRenderer::LateUpdate() {
    while (!m_points.empty() && Time::Now() - m_points.front().time > seconds)
        m_points.pop_front();
    const Vec2 here = Object()->Position().XY();
    // An object at rest adds no duplicates, which would give segments without a direction.
    if (m_points.empty() || m_points.back().world != here)
        m_points.push_back({here, Time::Now()});
}

Rect TrailRenderer::LocalRect() const {
    const Affine toLocal = Object()->LocalToWorld().Inverse();
    Rect extent;
    for (const Point& point : m_points)
        extent = extent.Union(Rect::Around(toLocal(point.world), {width, width}));
    return extent;
}

void TrailRenderer::Draw(Canvas& canvas) const {
    const Affine toLocal = Object()->LocalToWorld().Inverse();
    Vec2 lastSide;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 from = toLocal(m_points[i - 1].world);
        const Vec2 to = toLocal(m_points[i].world);
        // Falls from 1 for a new point to 0 at the age of `seconds`: with 0.4 seconds, an age of
        // 0.1 gives 0.75.
        const float freshness = Math::InverseLerp(seconds, 0, Time::Now() - m_points[i].time);
        const Vec2 side = (to - from).Normalized().Rotated(90) * (width * freshness / 2);
        // Starting from the previous segment's end offsets closes the joints at bends. The first
        // segment has a zero offset, so the tail begins as a tip.
        canvas.DrawSolid({from - lastSide, to - side, to + side, from + lastSide},
                         GetColor().WithAlpha(Alpha() * freshness));
        lastSide = side;
    }
}

void TrailRenderer::Configure(const Json& settings) {
    Renderer::Configure(settings);
    seconds = settings["seconds"].AsFloat(seconds);
    width = settings["width"].AsFloat(width);
}
