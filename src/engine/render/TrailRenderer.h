#pragma once

#include "engine/render/Renderer.h"

#include <deque>

// A ribbon that follows its object and thins out behind it.
class TrailRenderer : public Renderer {
public:
    float seconds = 0.4f;
    float width = 0.15f;

    void Clear() { m_points.clear(); }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    Rect LocalRect() const override;
    void Draw(Canvas& canvas) const override;
    void Configure(const Json& settings) override;

private:
    struct Point {
        Vec2 world;
        float time = 0;
    };

    std::deque<Point> m_points;
};
