#pragma once

#include "engine/render/LookField.h"
#include "engine/scene/Component.h"

class Canvas;

namespace KeptQuads {
// A renderer kept whose colour or shading alone changed: its kept quads take their new colour and effect.
inline constexpr uint8_t kTint = 4;
} // namespace KeptQuads

// Changes of colour that the sprite shader makes before tinting.
struct Shading {
    // In turns of the colour wheel.
    float hueShift = 0;
    // 0 is grey.
    float saturation = 1;
    float value = 1;
    // 1 is plain white.
    float flash = 0;

    bool operator==(const Shading&) const = default;
};

// What renderers and widgets share: a tint, and a rectangle that can be drawn and measured.
class Graphic : public Component {
public:
    enum class Role { Renderer, Group, Widget, Panel };

    const Shading& GetShading() const { return m_shading; }
    void SetShading(const Shading& shading) {
        const bool same = m_shading == shading;
        m_shading = shading;
        if (!same)
            MarkTinted();
    }
    // One part of it, such as `&Shading::flash`.
    void SetShading(float Shading::* part, float value) {
        Shading shading = m_shading;
        shading.*part = value;
        SetShading(shading);
    }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) {
        const bool same = m_color == color;
        m_color = color;
        if (!same)
            MarkTinted();
    }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor({m_color.r, m_color.g, m_color.b, alpha}); }
    void SetGrey(bool grey) { SetShading(&Shading::saturation, grey ? 0 : 1); }

    // What it covers, in its object's space.
    virtual Rect LocalRect() const = 0;
    Bounds WorldBounds() const;
    // Emits quads in its object's space.
    virtual void Draw(Canvas& /*canvas*/) const {}
    Role GetRole() const { return m_role; }
    bool IsWidget() const { return m_role == Role::Widget || m_role == Role::Panel; }

protected:
    explicit Graphic(Role role) : m_role(role) {}
    void CopyLookTo(Graphic& copy) const;

private:
    void MarkTinted() const {
        if (const SceneObject* object = Object().Get())
            object->MarkDrawnChanged(KeptQuads::kTint);
    }

    Shading m_shading;
    Color m_color;
    Role m_role;
};

// Calls `visit` with every graphic on the object and on the objects below it that are active themselves, as
// GetComponentsInChildren<Graphic>() finds them but without a cast per component, and in no set order.
template <class Visit>
void ForEachGraphicBelow(const SceneObject& object, const Visit& visit) {
    for (const Graphic* graphic : object.Graphics())
        visit(*graphic);
    for (const SceneObject* child : object.ChildList())
        if (child->IsActiveSelf())
            ForEachGraphicBelow(*child, visit);
}

// Widens `bounds` by the world rectangle of each graphic below `object` that is drawn: active, enabled and not wholly
// transparent. The union is the same in whatever order the graphics come.
inline void WidenByDrawn(const SceneObject& object, std::optional<Rect>& bounds) {
    ForEachGraphicBelow(object, [&](const Graphic& graphic) {
        if (!graphic.IsActiveAndEnabled() || !(graphic.Alpha() > 0))
            return;
        const Rect drawn = graphic.WorldBounds().ToRect();
        bounds = bounds ? bounds->Union(drawn) : drawn;
    });
}
