#pragma once

#include "engine/assets/Picture.h"
#include "engine/widgets/Widget.h"

// A picture in the interface. One with a border is stretched by nine-slice; any other keeps its shape, unless told.
class Image : public Widget {
public:
    enum class FillKind { Horizontal, Vertical, Radial };

    Picture picture;
    bool stretch = false;
    bool flipX = false;
    bool additive = false;
    // Cuts it to the ellipse within its rectangle.
    bool round = false;
    // Shows only that part: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillKind fillKind = FillKind::Horizontal;

    Image() { m_drawsQuads = true; }

    void SetNativeSize() { SetSize(picture.Size()); }

    void Draw(Canvas& canvas) const override;
    bool DrawnLook(Look& look) const override;
    void CloneOnto(SceneObject& copy) const override;

protected:
    Vec2 ContentSize(Vec2 limit) const override;
    uint64_t LayoutContent() const override;
};
