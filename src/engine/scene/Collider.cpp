/*
 * Answers which enabled colliders lie under a world point. OnEnable and OnDisable keep a global
 * list of them, which AllAt filters by layer and shape and then sorts; FirstAt takes the head of
 * that result. A point is brought into the object's local space and shifted by the offset, so the
 * shapes test plain local coordinates.
 */
#include "engine/scene/Collider.h"

namespace {

// A component stays on its object, so the list keeps both, and a point test reads it straight through.
struct Enabled {
    Collider* collider;
    const SceneObject* object;
};

std::vector<Enabled>& EnabledColliders() {
    static auto* colliders = new std::vector<Enabled>;
    return *colliders;
}

} // namespace

bool Collider::Contains(Vec2 worldPoint) const {
    return ContainsOn(*Object(), worldPoint);
}

bool Collider::ContainsOn(const SceneObject& object, Vec2 worldPoint) const {
    const Affine& toWorld = object.LocalToWorld();
    // An object scaled to zero along an axis has no inverse transform, and nothing can lie inside
    // it.
    if (toWorld.xAxis == Vec2() || toWorld.yAxis == Vec2())
        return false;
    return ContainsLocal(toWorld.Inverse()(worldPoint) - offset);
}

Bounds Collider::WorldBounds() const {
    const Rect local = LocalExtent();
    const Rect world = Object()->LocalToWorld().Enclose({local.min + offset, local.max + offset});
    return {{world.Center(), Object()->Position().z}, world.Size()};
}

std::vector<Ref<Collider>> Collider::AllAt(Vec2 worldPoint, uint32_t layerMask) {
    std::vector<Ref<Collider>> hits;
    const std::vector<Enabled>& colliders = EnabledColliders();
    for (const auto [collider, object] : colliders) {
        if ((layerMask & Layers::Mask(object->Layer())) && collider->ContainsOn(*object, worldPoint))
            hits.push_back(collider);
    }
    std::ranges::sort(hits, {}, [](Ref<Collider> hit) {
        // At equal z the younger object wins: ids 5 and 9 give the keys -5 and -9, so 9 comes
        // first.
        return std::pair(hit->Object()->Position().z, -hit->Object()->InstanceId());
    });
    return hits;
}

Ref<Collider> Collider::FirstAt(Vec2 worldPoint, uint32_t layerMask) {
    const std::vector<Ref<Collider>> hits = AllAt(worldPoint, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void Collider::OnEnable() {
    m_listIndex = EnabledColliders().size();
    EnabledColliders().push_back({this, Object().Get()});
}

// Removes in constant time by moving the last entry into the gap and telling its collider the new
// index. List order is lost, which AllAt makes up for by sorting.
void Collider::OnDisable() {
    std::vector<Enabled>& colliders = EnabledColliders();
    colliders[m_listIndex] = colliders.back();
    colliders[m_listIndex].collider->m_listIndex = m_listIndex;
    colliders.pop_back();
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Even-odd rule: an edge counts if it straddles the point's height and crosses to the
        // right of the point. An edge that passes the first test has ends of different height, so
        // the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Rect PolygonCollider::LocalExtent() const {
    Rect extent = points.empty() ? Rect() : Rect{points.front(), points.front()};
    for (const Vec2 point : points)
        extent = extent.Union({point, point});
    return extent;
}
