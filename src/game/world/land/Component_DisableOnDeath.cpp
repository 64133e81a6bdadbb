/*
 * Checks once a second whether the object carries Component_FilledWithDeath and switches the
 * target to match.
 */
#include "game/world/land/Component_DisableOnDeath.h"

#include "game/world/land/Component_FilledWithDeath.h"

REGISTER_COMPONENT(Component_DisableOnDeath);

void Component_DisableOnDeath::OnEnable() {
    if (!target) {
        Destroy(Ref<Component>(this));
        return;
    }
    // Read from the target itself, so the first pass of Watch corrects a target that doesn't match
    // the object.
    m_stopped = !target->IsActiveSelf();
    m_watch = StartRoutine(Watch());
}

void Component_DisableOnDeath::OnDisable() {
    m_watch.Stop();
}

Routine Component_DisableOnDeath::Watch() {
    while (target) {
        const bool dead = bool(GetComponent<Component_FilledWithDeath>());
        if (dead != m_stopped)
            target->SetActive(!dead);
        m_stopped = dead;
        co_await Seconds(1);
    }
}
