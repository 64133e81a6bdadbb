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

Legible::Kept Legible::Seen(const SceneObject& object) {
    Kept kept{.life = object.Life(), .own = object.LocalScale()};
    for (const Ref<Label>& label : object.GetComponentsInChildren<Label>(true))
        kept.parts.push_back({.label = label});
    for (const Ref<WorldText>& text : object.GetComponentsInChildren<WorldText>(true))
        kept.parts.push_back({.text = text});
    return kept;
}

Legible::Part::Inputs Legible::InputsOf(const Part& part) {
    if (const Label* label = part.label.Get())
        return {label->style.size, label->Size(), label->Revision(), label->IsActiveAndEnabled()};
    if (const WorldText* text = part.text.Get())
        return {.size = text->style.size};
    return {};
}

// In the units of the object's own space: its texts' letters, as their parents below it scale them, and a label's as
// it shrinks them to fit its size while it is shown.
void Legible::Measure(const SceneObject& object, Kept& kept) {
    bool changed = false;
    for (Part& part : kept.parts)
        if (const Part::Inputs now = InputsOf(part); !(now == part.measured)) {
            part.measured = now;
            changed = true;
        }
    if (!changed)
        return;
    kept.letters = INFINITY;
    for (const Part& part : kept.parts) {
        const Component* text = part.label ? static_cast<const Component*>(part.label.Get()) : part.text.Get();
        if (!text || part.measured.size <= 0)
            continue;
        float scale = 1;
        for (Ref<SceneObject> up = text->Object(); up && up.Get() != &object; up = up->Parent())
            scale *= up->LocalScale().y;
        const float shrink = part.label && part.measured.shown ? part.label->DrawnShrink() : 1;
        kept.letters = std::min(kept.letters, part.measured.size * shrink * scale);
    }
}

void Legible::Fit(SceneObject& object, Kept& kept, float pixelsPerOwnUnit) {
    Measure(object, kept);
    const Vec3 now = object.LocalScale();
    if (now != kept.given)
        kept.own = now;
    const float pixels = kept.letters * kept.own.y * pixelsPerOwnUnit;
    const float grow = pixels > 0 && std::isfinite(pixels) ? std::max(1.f, kReadablePixels / pixels) : 1;
    kept.given = {kept.own.x * grow, kept.own.y * grow, kept.own.z};
    if (kept.given != now)
        object.SetLocalScale(kept.given);
}

void Legible::LateUpdate() {
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit <= 0)
        return;
    SceneObject& object = *Object();
    if (!m_children) {
        if (m_kept.empty())
            m_kept.push_back(Seen(object));
        const Ref<SceneObject> parent = object.Parent();
        Fit(object, m_kept.front(), (parent ? parent->WorldScale().y : 1) * pixelsPerUnit);
        return;
    }
    // Things come and go under the root: the texts of each are found as it is first seen. The kept entries follow the
    // order of the children, so that in a frame in which none came or went each is found in its place. What is hidden
    // prints nothing, and is fitted once it is shown.
    const float pixelsPerOwnUnit = object.WorldScale().y * pixelsPerUnit;
    const int count = object.ChildCount();
    for (int i = 0; i < count; ++i) {
        SceneObject& child = *object.Child(i);
        if (i == std::ssize(m_kept))
            m_kept.push_back(Seen(child));
        else if (m_kept[i].life != child.Life()) {
            const auto found = std::ranges::find(m_kept.begin() + i, m_kept.end(), child.Life(), &Kept::life);
            if (found != m_kept.end())
                std::swap(m_kept[i], *found);
            else
                m_kept.insert(m_kept.begin() + i, Seen(child));
        }
        if (child.IsActiveInHierarchy())
            Fit(child, m_kept[i], pixelsPerOwnUnit);
    }
    m_kept.resize(count);
}

void Legible::CloneOnto(SceneObject& copy) const {
    copy.AddComponent<Legible>()->m_children = m_children;
}
