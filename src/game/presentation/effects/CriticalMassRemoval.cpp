/*
 * Counts decorative effects by kind and removes those beyond a limit as they start. Configure()
 * reads the kind and the target from a template, and OnStart() resolves the target and then admits
 * or removes it. The counts are shared by all instances until SceneChangeCleanup() resets them.
 */
#include "game/presentation/effects/CriticalMassRemoval.h"

#include "game/ui/text/GuiManager.h"

REGISTER_COMPONENT(CriticalMassRemoval);

void CriticalMassRemoval::Configure(const Json& settings) {
    // An unknown name becomes UNSET, which OnStart() reports without removing anything.
    m_removalType = EnumParse<MassRemovalTypeID>(settings["type"].AsString()).value_or(MassRemovalTypeID::UNSET);
    m_componentClass = settings["remove"].AsString();
    if (m_componentClass.empty())
        m_objectToRemoveForOptimization = Object();
}

void CriticalMassRemoval::OnStart() {
    if (!m_componentToRemoveForOptimization && !m_componentClass.empty())
        m_componentToRemoveForOptimization = Lists::Find(Object()->GetComponents<Component>(), [this](auto sibling) {
            // Through a reference, typeid gives the sibling's actual class rather than that of the
            // handle.
            const Component& value = *sibling;
            return Demangle(typeid(value).name()) == m_componentClass;
        });
    if (m_removalType == MassRemovalTypeID::UNSET)
        return GuiManager::ErrorMessage("Found a CriticalMassRemoval component on " + ObjectName() +
                                        " without having a removal type set on it.");
    const bool removesComponent = m_removalType == MassRemovalTypeID::OrbFloatingAnim;
    // With nothing to remove, only this component goes, and it takes no place in the count.
    if (removesComponent ? !m_componentToRemoveForOptimization : !m_objectToRemoveForOptimization)
        return Destroy(Ref<Component>(this));

    const int limit = m_removalType == MassRemovalTypeID::ChestParticles ? 36 : 26;
    int& admitted = s_admitted.at(static_cast<size_t>(m_removalType));
    // The 36th chest effect still stays; the 37th is removed.
    if (admitted < limit)
        ++admitted;
    else if (removesComponent)
        Destroy(m_componentToRemoveForOptimization);
    else
        Destroy(m_objectToRemoveForOptimization);
}
