#pragma once

#include "engine/assets/Picture.h"
#include "engine/render/Renderer.h"

// A picture in the world, with its anchor on the object's origin.
class SpriteRenderer : public Renderer {
public:
    LookValue<Picture> picture;
    LookField<bool> flipX = false;
    LookField<bool> flipY = false;
    // In world units. When set, the picture is stretched to it, by nine-slice if it has a border.
    LookField<std::optional<Vec2>> size;

    SpriteRenderer() { m_keepsQuads = true; }

    // A new child object that shows the picture.
    static Ref<SpriteRenderer> Create(const std::string& name, Ref<SceneObject> parent, Picture picture,
                                      const std::string& sortingLayer = "Default", int sortingOrder = 0);

    Rect LocalRect() const override;
    void Draw(Canvas& canvas) const override;
    void Configure(const Json& settings) override;
    void CloneOnto(SceneObject& copy) const override;
};
