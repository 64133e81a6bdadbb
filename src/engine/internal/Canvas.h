#pragma once

#include "engine/internal/PictureData.h"
#include "engine/render/Graphic.h"

#include <array>
#include <optional>
#include <vector>

// Four corners on the screen, ready for the sprite shader. Positions and the clip are in pixels.
struct Quad {
    enum Flags : uint8_t { kDistanceField = 1, kRoundClip = 2 };

    // Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    // The part of the picture, from (0, 0) at its bottom left to (1, 1), for each corner.
    std::array<Vec2, 4> source;
    PictureData* picture = nullptr;
    Rect clip;
    // Multiplied by alpha.
    std::array<uint8_t, 4> color;
    // Hue shift, saturation, value and flash; for a distance field, its threshold and softness.
    std::array<uint8_t, 4> effect;
    uint8_t flags = 0;
};

// Turns what a graphic draws in its own space into quads. It needs no GL context.
class Canvas {
public:
    // What holds for all quads of one graphic.
    struct State {
        Affine toScreen;
        Affine worldToScreen;
        Rect clip;
        float alpha = 1;
        Shading shading;
        bool additive = false;
        bool roundClip = false;
    };

    State state;
    std::vector<Quad> quads;
    // Where set, each quad's corners before they are placed on the screen are added here too. Drawing whose quads
    // depend on their place otherwise than by their corners sets it to null.
    std::vector<std::array<Vec2, 4>>* unplacedCorners = nullptr;

    void DrawPicture(PictureData& picture, const Rect& rect, Color color, const Rect& source = {{0, 0}, {1, 1}});
    void DrawPicture(PictureData& picture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& source,
                     Color color);
    // Keeps the border's size, at `unitsPerPixel`, and stretches what lies between.
    void DrawSliced(PictureData& picture, const Rect& rect, Color color, float unitsPerPixel);
    void DrawSolid(const std::array<Vec2, 4>& corners, Color color);
    void DrawSolid(const Rect& rect, Color color);
    // `thickening` is a part of the field's reach, which is that many units long.
    void DrawField(PictureData& field, const Rect& rect, Color color, float thickening, float reach);

    // Both are in the graphic's space.
    void ClipTo(const Rect& rect);
    void ClipToEllipse(const Rect& rect);

    // A quad's colour and effect, as a picture drawn in `color` in that state has them.
    static void Tint(Quad& quad, const State& state, Color color);

    static std::array<Vec2, 4> CornersOf(const Rect& rect) {
        return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    }
};
