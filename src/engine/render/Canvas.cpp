/*
 * Turns pictures, sliced borders, solid shapes and distance fields into screen-space quads
 * appended to one list. Each draw ends in the DrawPicture that takes corners, which reads the
 * transform, clip, alpha and shading from the shared state, so a change of state affects only
 * later draws. Clips and distance fields make a quad depend on the pose in more than its corners,
 * so they drop the corner recording that DrawList uses to move kept quads without drawing them
 * again.
 */
#include "engine/internal/Canvas.h"

namespace {

uint8_t ToByte(float fraction) {
    // Adding a half rounds to the nearest step, so 0.5 gives 128; clamping first keeps the cast in
    // range.
    return static_cast<uint8_t>(Math::Clamp01(fraction) * 255 + 0.5f);
}

} // namespace

void Canvas::DrawPicture(PictureData& picture, const Rect& rect, Color color, const Rect& source) {
    if (!picture.hull || source != Rect{{0, 0}, {1, 1}})
        return DrawPicture(picture, CornersOf(rect), CornersOf(source), color);
    std::array<Vec2, 4> corners;
    // The hull's points are fractions of the picture and serve as both corners and source, so the
    // trimmed shape shows the picture undistorted.
    for (int i = 0; i < 4; ++i)
        corners[i] = rect.min + (rect.max - rect.min).Scaled((*picture.hull)[i]);
    DrawPicture(picture, corners, *picture.hull, color);
}

void Canvas::DrawPicture(PictureData& picture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& source,
                         Color color) {
    const Affine& toScreen = state.toScreen;
    if (unplacedCorners)
        unplacedCorners->push_back(corners);
    Quad& quad = quads.emplace_back();
    quad.corners = {toScreen(corners[0]), toScreen(corners[1]), toScreen(corners[2]), toScreen(corners[3])};
    quad.source = source;
    quad.picture = &picture;
    quad.clip = state.clip;
    Tint(quad, state, color);
    quad.flags = static_cast<uint8_t>(state.roundClip ? Quad::kRoundClip : 0);
}

// DrawList also calls this alone on kept quads, so it must write all that follows from colour and
// nothing that follows from the pose.
void Canvas::Tint(Quad& quad, const State& state, Color color) {
    const float alpha = Math::Clamp01(color.a * state.alpha);
    const Shading& shading = state.shading;
    quad.color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                  ToByte(state.additive ? 0 : alpha)};
    // Saturation and value run up to 3, so that 1 is exact.
    quad.effect = {ToByte(shading.hueShift == 0 ? 0 : Math::Repeat(shading.hueShift, 1)),
                   ToByte(shading.saturation / 3), ToByte(shading.value / 3), ToByte(shading.flash)};
}

void Canvas::DrawSliced(PictureData& picture, const Rect& rect, Color color, float unitsPerPixel) {
    // The border shrinks evenly where the rectangle is too small for it, which keeps round corners round.
    const Vec2 border = picture.lowBorder + picture.highBorder;
    float scale = unitsPerPixel;
    // A side without a border sets no limit, and skipping it avoids a division by zero. With
    // borders of 10 + 10 pixels, a width of 10 and one unit per pixel, the scale falls to 0.5 and
    // the middle column vanishes.
    if (border.x > 0)
        scale = std::min(scale, std::abs(rect.Width()) / border.x);
    if (border.y > 0)
        scale = std::min(scale, std::abs(rect.Height()) / border.y);
    // The signs let a flipped rectangle, whose max lies below its min, still have its borders cut
    // inward.
    const Vec2 inward = Vec2(Math::Sign(rect.Width()), Math::Sign(rect.Height())) * scale;
    const Vec2 perPixel(1 / picture.size.x, 1 / picture.size.y);

    const std::array cuts{rect.min, rect.min + picture.lowBorder.Scaled(inward),
                          rect.max - picture.highBorder.Scaled(inward), rect.max};
    const std::array sources{Vec2(0, 0), picture.lowBorder.Scaled(perPixel),
                             Vec2(1, 1) - picture.highBorder.Scaled(perPixel), Vec2(1, 1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (cell(cuts).Width() != 0 && cell(cuts).Height() != 0)
                DrawPicture(picture, cell(cuts), color, cell(sources));
        }
    }
}

void Canvas::DrawSolid(const std::array<Vec2, 4>& corners, Color color) {
    constexpr Vec2 kMiddle{0.5, 0.5};
    DrawPicture(*Picture::Solid().Data(), corners, {kMiddle, kMiddle, kMiddle, kMiddle}, color);
}

void Canvas::DrawSolid(const Rect& rect, Color color) {
    DrawSolid(CornersOf(rect), color);
}

void Canvas::DrawField(PictureData& field, const Rect& rect, Color color, float thickening, float reach) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // Saturation is applied here because the effect bytes that carry it are overwritten below.
    DrawPicture(field, rect, Color::Lerp({grey, grey, grey, color.a}, color, state.shading.saturation));
    const float reachInPixels = std::max(reach * state.toScreen.yAxis.Magnitude(), 0.01f);
    unplacedCorners = nullptr;
    Quad& quad = quads.back();
    // A reach of 4 pixels gives 20; one of 400 would round to 0 and is raised to 1.
    quad.effect = {ToByte(0.5f - thickening / 2), std::max<uint8_t>(ToByte(0.32f / reachInPixels), 1), 0, 0};
    quad.flags |= Quad::kDistanceField;
}

void Canvas::ClipTo(const Rect& rect) {
    unplacedCorners = nullptr;
    state.clip = state.clip.Intersection(state.toScreen.Enclose(rect));
}

void Canvas::ClipToEllipse(const Rect& rect) {
    // A quad has one clip. Where an outer one cuts the ellipse, staying inside that one matters more.
    const Rect ellipse = state.toScreen.Enclose(rect);
    ClipTo(rect);
    // The clip equals the ellipse's bounds only if no outer clip cut into them.
    state.roundClip = state.clip == ellipse;
}
