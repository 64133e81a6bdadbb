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

void Legible::Fit(SceneObject& object, Kept& kept, float pixelsPerUnit) {
    const Vec3 now = object.LocalScale();
    if (now != kept.given)
        kept.own = now;
    const Ref<SceneObject> parent = object.Parent();
    const float above = parent ? parent->WorldScale().y : 1;
    const float pixels = kept.letters * kept.own.y * above * pixelsPerUnit;
    const float grow = pixels > 0 && std::isfinite(pixels) ? std::max(1.f, kReadablePixels / pixels) : 1;
    kept.given = {kept.own.x * grow, kept.own.y * grow, kept.own.z};
    if (kept.given != now)
        object.SetLocalScale(kept.given);
}

void Legible::LateUpdate() {
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    if (!m_children) {
        if (m_kept.empty())
            m_kept.push_back({Object().Get(), SmallestLetters(*Object()), Object()->LocalScale(), {}});
        Fit(*Object(), m_kept.front(), pixelsPerUnit);
        return;
    }
    // Things come and go under the root: each is measured as it is first seen.
    std::vector<Kept> kept;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        const auto found = std::ranges::find(m_kept, child.Get(), &Kept::object);
        Kept entry =
            found != m_kept.end() ? *found : Kept{child.Get(), SmallestLetters(*child), child->LocalScale(), {}};
        Fit(*child, entry, pixelsPerUnit);
        kept.push_back(entry);
    }
    m_kept = std::move(kept);
}

void Legible::CloneOnto(SceneObject& copy) const {
    copy.AddComponent<Legible>()->m_children = m_children;
}
