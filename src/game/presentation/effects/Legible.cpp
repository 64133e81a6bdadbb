#include "game/presentation/effects/Legible.h"

namespace {

// How many pixels of the window one world unit covers in the main camera's view; 0 without one.
float PixelsPerUnit() {
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->orthographicSize > 0 ? Screen::Height() / (2 * camera->orthographicSize) : 0;
}

} // namespace

void Legible::KeepChildrenReadable(Ref<SceneObject> root) {
    if (root && !root->GetComponent<Legible>())
        root->AddComponent<Legible>()->m_children = true;
}

void Legible::KeepReadable(Ref<SceneObject> object) {
    if (object && !object->GetComponent<Legible>())
        object->AddComponent<Legible>();
}

// In the units of the object's own space: its labels' and world texts' sizes, as their parents below it scale them.
float Legible::SmallestLetters(const SceneObject& object) {
    float smallest = INFINITY;
    const auto within = [&](const Component& part, float size) {
        float scale = 1;
        for (Ref<SceneObject> up = part.Object(); up && up.Get() != &object; up = up->Parent())
            scale *= up->LocalScale().y;
        if (size > 0)
            smallest = std::min(smallest, size * scale);
    };
    for (const Ref<Label>& label : object.GetComponentsInChildren<Label>(true))
        within(*label, label->style.size);
    for (const Ref<WorldText>& text : object.GetComponentsInChildren<WorldText>(true))
        within(*text, text->style.size);
    return smallest;
}

void Legible::Fit(SceneObject& object, Kept& kept, float pixelsPerOwnUnit) {
    const Vec3 now = object.LocalScale();
    if (now != kept.given)
        kept.own = now;
    const float pixels = kept.letters * kept.own.y * pixelsPerOwnUnit;
    const float grow = pixels > 0 && std::isfinite(pixels) ? std::max(1.f, kReadablePixels / pixels) : 1;
    kept.given = {kept.own.x * grow, kept.own.y * grow, kept.own.z};
    if (kept.given != now)
        object.SetLocalScale(kept.given);
}

Legible::Kept Legible::Measured(const SceneObject& object) {
    return {object.Life(), SmallestLetters(object), object.LocalScale(), {}};
}

void Legible::LateUpdate() {
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    SceneObject& object = *Object();
    if (!m_children) {
        if (m_kept.empty())
            m_kept.push_back(Measured(object));
        const Ref<SceneObject> parent = object.Parent();
        Fit(object, m_kept.front(), (parent ? parent->WorldScale().y : 1) * pixelsPerUnit);
        return;
    }
    // Things come and go under the root: each is measured as it is first seen. The kept entries follow the order of
    // the children, so that in a frame in which none came or went each is found in its place.
    const float pixelsPerOwnUnit = object.WorldScale().y * pixelsPerUnit;
    const int count = object.ChildCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& child = *object.Child(i);
        if (i == std::ssize(m_kept))
            m_kept.push_back(Measured(child));
        else if (m_kept[i].life != child.Life()) {
            const auto found = std::ranges::find(m_kept.begin() + i, m_kept.end(), child.Life(), &Kept::life);
            if (found != m_kept.end())
                std::swap(m_kept[i], *found);
            else
                m_kept.insert(m_kept.begin() + i, Measured(child));
        }
        Fit(child, m_kept[i], pixelsPerOwnUnit);
    }
    m_kept.resize(count);
}

void Legible::CloneOnto(SceneObject& copy) const {
    copy.AddComponent<Legible>()->m_children = m_children;
}
