#pragma once

// The linear map from camp grid coordinates to world coordinates. The camp makes one with the board's factors.
class ZoIsometric {
public:
    ZoIsometric(float a, float b, float c, float d);

    Vec2 GetPosition2D(float gx, float gy) const { return {A * gx + B * gy, C * gx + D * gy}; }
    // The depth repeats the world height, so that what lies lower on the screen is nearer the camera.
    Vec3 GetPosition3D(float gx, float gy) const {
        const Vec2 p = GetPosition2D(gx, gy);
        return {p.x, p.y, p.y};
    }
    std::string ToString() const;

    const float A;
    const float B;
    const float C;
    const float D;
    // The determinant of the projection made last.
    static inline float AD_minus_BC = 0;
};

struct ZoBoundsExtensions {
    // A point of the box's face, each coordinate drawn uniformly with both ends included.
    static Vec2 RandomPoint(const Bounds& box);
};
