/*
 * Shows the owner's remaining spawn charges as sprites. OnStart checks that there is something to
 * count and something to show it with, and Update then matches the sprites to the charges.
 * Whichever check fails, the component ends through RemoveSelf.
 */
#include "game/world/components/SpawnVisualizer.h"

#include "game/core/play/PlayState.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/objects/DrawnObject.h"

void SpawnVisualizer::OnStart() {
    m_drawnObject = Object()->Parent() ? Object()->Parent()->GetComponent<DrawnObject>() : nullptr;
    if (!m_drawnObject)
        return RemoveSelf("SpawnVisualizer was not a direct child of a DrawnObject. It needs to be. Suiciding now.");
    m_visualizers = GetComponentsInChildren<SpriteRenderer>();
    if (m_visualizers.empty())
        return RemoveSelf("SpawnVisualizer could not find any sprite renderers childed to it.");
    // Being outside a level or home is no set-up error, so nothing is reported.
    if (!PlayState::InLevelOrHome())
        return RemoveSelf();

    const Shared<MatchObjectDefinition> definition = m_drawnObject->Definition;
    if (!definition->SpawnDefinition)
        RemoveSelf("SpawnVisualizer was on an object that had no spawn component / definition: " + definition->Name());
    else if (definition->SpawnDefinition->HasInfiniteSpawns())
        RemoveSelf("SpawnVisualizer was on an object that has infinite spawns: " + definition->Name());
}

void SpawnVisualizer::Update() {
    if (!m_drawnObject || !m_drawnObject->m_spawnComponent || m_drawnObject->m_spawnChargesLeft <= 0)
        return RemoveSelf();
    // With three sprites and 2 charges, the first two are on. Charges beyond the number of sprites
    // change nothing on screen.
    for (int i = 0; i < Lists::Count(m_visualizers); ++i)
        m_visualizers[i]->SetEnabled(i < m_drawnObject->m_spawnChargesLeft);
}

// Destroys the scene object it sits on, not just this component. An empty report means a silent
// removal.
void SpawnVisualizer::RemoveSelf(const std::string& report) {
    if (!report.empty())
        GuiManager::ErrorMessage(report);
    SetEnabled(false);
    Destroy(Object());
}
