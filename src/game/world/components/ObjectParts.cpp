/*
 * Small components that show or hide parts of a world object: a picture whose container registers
 * itself with the owner, the eggs of a nest, and a shadow.
 */
#include "game/world/components/ObjectParts.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/objects/DrawnObject.h"

void Component_ObjectContainer::OnCreate() {
    m_owner = Object()->Parent() ? Object()->Parent()->GetComponent<DrawnObject>() : nullptr;
    if (m_owner)
        m_owner->ObjContainer = this;
    else
        GuiManager::ErrorMessage(
            "Component_ObjectContainer is trying to find its DrawnObject but it cannot find it. Make sure this is "
            "exactly one step below the DrawnObject in the hierarchy, or update the functionality of how we search for "
            "the DrawnObject.");
}

// The leading colons reach the global function; the plain name would find this member instead.
void Component_ObjectContainer::SetActive(bool active) {
    ::SetActive(m_object, active);
}

void Component_Nest::OnStart() {
    if (const Ref<DrawnObject> nest = GetComponent<DrawnObject>(); nest && !nest->IsIcon && nest->HasTapsAvailable())
        Tapped(nest->m_tapsLeft);
}

void Component_Nest::Tapped(int eggsLeftInNest) {
    // With five eggs and 2 taps left, eggs 0 and 1 show and the rest are hidden.
    for (int i = 0; i < Lists::Count(Eggs); ++i)
        SetActive(Eggs[i], i < eggsLeftInNest);
}

void ShadowCompanion::TurnOffShadow() {
    Object()->SetActive(false);
}

void ShadowCompanion::TurnOnShadow() {
    Object()->SetActive(true);
}
