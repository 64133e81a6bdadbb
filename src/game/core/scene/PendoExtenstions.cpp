/*
 * Tests each reference before using it, so that callers need no checks of their own; a true result
 * does not tell whether the state changed.
 */
#include "game/core/scene/PendoExtenstions.h"

bool PendoExtenstions::SetActive(ObjectHandle target, bool flag) {
    if (!target)
        return false;
    target->SetActive(flag);
    return true;
}

void PendoExtenstions::SetParent(ObjectHandle child, ObjectHandle parent) {
    // Skips the call when the parent is already the right one. An empty parent leaves the child
    // where it is.
    if (child && parent && child->Parent().Life() != parent.Life())
        child->SetParent(parent);
}

bool PendoExtenstions::SetEnable(Ref<Component> component, bool flag) {
    if (!component)
        return false;
    component->SetEnabled(flag);
    return true;
}

void PendoExtenstions::SetText(Ref<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void PendoExtenstions::SetAlpha(Ref<Graphic> graphic, float alpha) {
    if (graphic)
        graphic->SetAlpha(alpha);
}
