/*
 * Paints an object's sprites with a fixed dead level and gives them their living look back on
 * removal. The levels come from the table of Component_FilledWithDeath, which must hold a level
 * before SetFillLevel can use it.
 */
#include "game/world/land/Component_FilledDeathColor.h"

#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/land/DeadLevel.h"
#include "game/world/objects/DrawnObject.h"

void Component_FilledDeathColor::SetFillLevel(int colorLevel) {
    if (!Component_FilledWithDeath::FindDeadLevel(colorLevel)) {
        GuiManager::ErrorMessage(
            "Component_FilledDeathColor DeadLevels dictionary doesn't yet have any notion of a dead level value of " +
            ToText(colorLevel));
        return;
    }
    fillDeathColorLevel = colorLevel;
    UpdateRendererSetAndAlignVisuals();
}

void Component_FilledDeathColor::UpdateRendererSetAndAlignVisuals() {
    // Collected afresh on each call, so a sprite added later isn't painted until this runs again.
    m_spriteRenderers = GetComponentsInChildren<SpriteRenderer>(true);
    if (const auto level = Component_FilledWithDeath::FindDeadLevel(fillDeathColorLevel))
        for (const Ref<SpriteRenderer>& renderer : *m_spriteRenderers)
            level->ApplyTo(renderer);
}

void Component_FilledDeathColor::OnDestroy() {
    // The destructor repeats the notice, so it also goes out if the component is freed without
    // OnDestroy.
    DrawnObject::ShowDeadMayHaveChanged();
}

Component_FilledDeathColor::~Component_FilledDeathColor() {
    DrawnObject::ShowDeadMayHaveChanged();
}

void Component_FilledDeathColor::OnRecycle() {
    if (m_spriteRenderers)
        std::ranges::for_each(*m_spriteRenderers, DeadLevel::RestoreLivingLook);
}

void Component_FilledDeathColor::RemoveFillDeathColor() {
    // Without a collected sprite set there is nothing to undo, and the event isn't raised.
    if (!m_spriteRenderers || Destroyed)
        return;
    OnRecycle();
    Component_FilledWithDeath::ReportIfGemChestFreed(GetComponent<DrawnObject>());
    Destroy(Ref<Component>(this));
    // Set before the event, so a handler that calls back in stops at the guard above.
    Destroyed = true;
    Event_OnRevived.Raise();
}

void Component_FilledDeathColor::HitByLifeParticle() {
    Component_FilledWithDeath::DropHitParticles(Object()->Position(), Component_FilledWithDeath::k_fullHealItemLevel);
}

void Component_FilledDeathColor::CreateRestoredParticles() {
    Globals::CreateFromPrefabAt("ParticleRoot_TileRestored", Object()->Position());
}
