#pragma once

#include "engine/scene/Component.h"

#include <vector>

// A shape of the world that point tests find while it is enabled. Sizes are in the object's local units.
// Widgets need none: see Widget::SetBlocksPointer.
class Collider : public Component {
public:
    Vec2 offset;

    bool Contains(Vec2 worldPoint) const;
    Bounds WorldBounds() const;

    // The colliders at a world point, nearest (smallest z) first.
    static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint, uint32_t layerMask = Layers::kAll);
    static Ref<Collider> FirstAt(Vec2 worldPoint, uint32_t layerMask = Layers::kAll);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Both are relative to `offset`.
    virtual bool ContainsLocal(Vec2 point) const = 0;
    virtual Rect LocalExtent() const = 0;

private:
    bool ContainsOn(const SceneObject& object, Vec2 worldPoint) const;

    size_t m_listIndex = 0;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    bool ContainsLocal(Vec2 point) const override { return LocalExtent().Contains(point); }
    Rect LocalExtent() const override { return Rect::Around({}, size); }
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 point) const override { return point.SqrMagnitude() <= radius * radius; }
    Rect LocalExtent() const override { return Rect::Around({}, Vec2(radius, radius) * 2); }
};

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

protected:
    bool ContainsLocal(Vec2 point) const override;
    Rect LocalExtent() const override;
};
