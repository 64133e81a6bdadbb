/*
 * Shows a picture as a quad in the object's own space, with the pivot at the origin. LocalRect
 * works out the extent and mirrors the pivot, and Draw reuses that rectangle, turning it round for
 * a flip, before choosing a solid, nine-slice or plain draw.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/internal/Canvas.h"
#include "engine/internal/JsonValues.h"

Ref<SpriteRenderer> SpriteRenderer::Create(const std::string& name, Ref<SceneObject> parent, Picture picture,
                                           const std::string& sortingLayer, int sortingOrder) {
    const Ref<SpriteRenderer> sprite = SceneObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    sprite->picture = picture;
    sprite->SetSortingLayer(sortingLayer);
    sprite->sortingOrder = sortingOrder;
    return sprite;
}

// The draw list asks every sprite for this each frame, so it reads the picture's data straight through.
Rect SpriteRenderer::LocalRect() const {
    const PictureData* data = picture.Data();
    // An explicit size wins over the picture's own; with neither, the extent is zero.
    const Vec2 extent = size ? *size : data ? data->size / Picture::kPixelsPerUnit : Vec2();
    const Vec2 pivot = data ? data->pivot : Picture().Pivot();
    // Mirroring the pivot keeps the anchor at the origin. With a width of 4 and a pivot x of 0.25,
    // the rectangle runs from -1 to 3, or from -3 to 1 when flipped.
    const Vec2 below = extent.Scaled({flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y});
    return {-below, extent - below};
}

void SpriteRenderer::Draw(Canvas& canvas) const {
    if (!picture)
        return;
    Rect rect = LocalRect();
    // Swapped edges mirror the image while the covered area stays the same: -3 to 1 is passed on
    // as 1 to -3.
    if (flipX)
        std::swap(rect.min.x, rect.max.x);
    if (flipY)
        std::swap(rect.min.y, rect.max.y);
    if (picture == Picture::Solid())
        canvas.DrawSolid(rect, GetColor());
    else if (size && picture.Data()->HasBorder())
        canvas.DrawSliced(*picture.Data(), rect, GetColor(), 1 / Picture::kPixelsPerUnit);
    else
        canvas.DrawPicture(*picture.Data(), rect, GetColor());
}

void SpriteRenderer::Configure(const Json& settings) {
    Renderer::Configure(settings);
    picture = settings["picture"].AsString(picture.Name());
    flipX = settings["flipX"].AsBool(flipX);
    // Without this key the current size stays, whether set or not.
    if (settings.Has("size"))
        size = JsonVec2(settings["size"]);
}

void SpriteRenderer::CloneOnto(SceneObject& copy) const {
    SpriteRenderer& sprite = *copy.AddComponent<SpriteRenderer>();
    CopyLookTo(sprite);
    sprite.picture = picture;
    sprite.flipX = flipX;
    sprite.flipY = flipY;
    sprite.size = size;
}
