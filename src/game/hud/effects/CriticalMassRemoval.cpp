/*
 * Limits how many objects of each removal type keep a costly part: the first ones to start keep
 * it, later ones lose it.
 */
#include "game/hud/effects/CriticalMassRemoval.h"

#include "game/ui/text/GuiManager.h"

void CriticalMassRemoval::OnStart() {
    if (m_removalType == MassRemovalTypeID::UNSET)
        return GuiManager::ErrorMessage("Found a CriticalMassRemoval component on " + ObjectName() +
                                        " without having a removal type set on it.");
    const bool removesComponent = m_removalType == MassRemovalTypeID::OrbFloatingAnim;
    // With nothing to remove, the component removes itself without using up a place.
    if (removesComponent ? !m_componentToRemoveForOptimization : !m_objectToRemoveForOptimization)
        return Destroy(Ref<Component>(this));

    const int limit = m_removalType == MassRemovalTypeID::ChestParticles ? 36 : 26;
    // A reference, so the increment reaches the shared count. At a limit of 26, the 27th loses its
    // part.
    int& admitted = s_admitted.at(static_cast<size_t>(m_removalType));
    if (admitted < limit)
        ++admitted;
    else if (removesComponent)
        Destroy(m_componentToRemoveForOptimization);
    else
        Destroy(m_objectToRemoveForOptimization);
}
