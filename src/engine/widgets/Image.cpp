/*
 * Draws a picture into its widget's rectangle and tells the layout how large it wants to be. Draw
 * first settles the rectangle, then the clipping for round and partly filled pictures, and last
 * the way of drawing: solid, nine-slice or plain. DrawnLook and LayoutContent condense the fields
 * into values that can be compared for a change.
 */
#include "engine/widgets/Image.h"

#include "engine/internal/Canvas.h"

namespace {

// A pie slice, clockwise from the top, as triangles whose outer corners lie on the rectangle's edge.
void DrawSlice(Canvas& canvas, PictureData& picture, const Rect& rect, float amount, Color color) {
    constexpr Vec2 kMiddle{0.5, 0.5};
    const auto onEdge = [&](float degrees) {
        const Vec2 ray = Vec2(0, 1).Rotated(-degrees);
        // Stretches the ray until its longer part is a half: at 45 degrees both parts are equal,
        // which gives the corner (1, 1).
        return kMiddle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    const auto place = [&](Vec2 source) { return rect.min + source.Scaled(rect.Size()); };
    // Steps of 45 degrees end on corners and middles of edges, so each outer side is straight. An
    // amount of 0.3 is 108 degrees: two full pieces and one of 18.
    for (float from = 0; from < 360 * amount; from += 45) {
        const Vec2 a = onEdge(from);
        const Vec2 b = onEdge(std::min(from + 45, 360 * amount));
        canvas.DrawPicture(picture, {place(kMiddle), place(a), place(b), place(b)}, {kMiddle, a, b, b}, color);
    }
}

} // namespace

void Image::Draw(Canvas& canvas) const {
    if (!picture || fillAmount <= 0)
        return;
    PictureData& data = *picture.Data();
    const bool isSolid = picture == Picture::Solid();
    Rect rect = LocalRect();
    // Keeps the shape: a picture of 100 by 50 in a rectangle of 200 by 200 is drawn at 200 by 100,
    // around the same centre.
    if (!stretch && !isSolid && !data.HasBorder())
        rect = Rect::Around(rect.Center(), data.size * std::min(Width() / data.size.x, Height() / data.size.y));

    canvas.state.additive = additive;
    if (round)
        canvas.ClipToEllipse(rect);
    if (fillAmount < 1 && fillKind == FillKind::Radial)
        return DrawSlice(canvas, data, rect, fillAmount, GetColor());
    if (fillAmount < 1)
        canvas.ClipTo(
            {rect.min, rect.min + rect.Size().Scaled(fillKind == FillKind::Horizontal ? Vec2(fillAmount, 1)
                                                                                      : Vec2(1, fillAmount))});
    // Swapped only after the clip is set, so a flipped picture still fills from the left.
    if (flipX)
        std::swap(rect.min.x, rect.max.x);
    if (isSolid)
        canvas.DrawSolid(rect, GetColor());
    else if (data.HasBorder())
        canvas.DrawSliced(data, rect, GetColor(), 1);
    else
        canvas.DrawPicture(data, rect, GetColor());
}

bool Image::DrawnLook(Look& look) const {
    look = {.source = picture.Data(),
            .amount = fillAmount,
            .flags = static_cast<uint32_t>(stretch | flipX << 1 | additive << 2 | round << 3) |
                     static_cast<uint32_t>(fillKind) << 4};
    return true;
}

Vec2 Image::ContentSize(Vec2) const {
    // A background takes its size from what stands on it.
    if (!picture || stretch || flow.kind != Flow::Kind::Free)
        return {};
    const Vec2 size = picture.Size();
    // The other side follows in proportion: a picture of 100 by 50 with its width fixed at 200
    // asks for 200 by 100.
    if (widthSizing == Sizing::Fixed)
        return size * (Width() / size.x);
    return heightSizing == Sizing::Fixed ? size * (Height() / size.y) : size;
}

// A picture's size changes only with the picture, or as one is replaced under its name, which the layout counts.
uint64_t Image::LayoutContent() const {
    // The shift frees the lowest bit for stretch.
    return reinterpret_cast<uintptr_t>(picture.Data()) << 1 | stretch;
}

void Image::CloneOnto(SceneObject& copy) const {
    Image& image = *copy.AddComponent<Image>();
    CopyLookTo(image);
    image.picture = picture;
    image.stretch = stretch;
    image.flipX = flipX;
    image.additive = additive;
    image.round = round;
    image.fillAmount = fillAmount;
    image.fillKind = fillKind;
}
