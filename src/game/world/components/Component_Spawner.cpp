/*
 * Counts down a random interval and at zero drops a random number of loot items near its owner.
 * Init must come before OnStart, which reads the definition that Init stores. A pulse that places
 * its full count costs the owner one charge, unless spawns are infinite, and the component
 * disables itself once the charges are used up.
 */
#include "game/world/components/Component_Spawner.h"

#include "game/core/play/PlayState.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"

void Component_Spawner::Init(Ref<DrawnObject> drawnObject) {
    m_drawnObject = drawnObject;
    m_spawnDef = drawnObject->Definition->SpawnDefinition;
}

void Component_Spawner::OnStart() {
    ResetSpawnTimer();
    if (PlayState::InLevelOrHome() && m_spawnDef->ShowProgressBar && !m_drawnObject->IsIcon &&
        !m_drawnObject->HasProgressMeter())
        m_progressMeter = m_drawnObject->AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Emit");
}

void Component_Spawner::Update() {
    if (!m_drawnObject || PlayState::IsSimulationPaused() || !PlayState::InLevelOrHome())
        return;
    if (!m_spawnDef->HasInfiniteSpawns() && m_drawnObject->m_spawnChargesLeft <= 0)
        return SetEnabled(false);
    // While the owner may not spawn, the countdown stands still and keeps its remaining time.
    if (!m_drawnObject->CanSpawnObjectsRightNow())
        return;

    m_timeToNextSpawn -= Time::Delta();
    if (m_timeToNextSpawn <= 0) {
        TrySpawn();
        // Restarts after a failed pulse too, so a spawner without room waits a whole interval
        // before it tries again.
        ResetSpawnTimer();
    }
    // With 3 of 12 seconds left the bar is filled to 0.75.
    if (m_progressMeter)
        m_progressMeter->SetFill(1 - m_timeToNextSpawn / m_initialTimeToNextSpawn);
}

void Component_Spawner::ResetSpawnTimer() {
    m_timeToNextSpawn = m_initialTimeToNextSpawn = m_spawnDef->SpawnPulseSecondsRange.Random();
}

void Component_Spawner::TrySpawn() {
    const int count = m_spawnDef->SpawnCountPerPulse.Random();
    if (count < 1)
        return;
    // The first item that finds no place ends the pulse: items already dropped stay, but no
    // animation plays and no charge is spent.
    for (int i = 0; i < count; ++i) {
        if (!SpawnSomething())
            return;
    }
    ObjectAnim::PlaySpawnedSomething(m_drawnObject);
    if (!m_spawnDef->HasInfiniteSpawns())
        --m_drawnObject->m_spawnChargesLeft;
}

bool Component_Spawner::SpawnSomething() {
    const Shared<LootTable> loot = m_spawnDef->SpawnNearby_LootTable();
    const Ref<DrawnObject> spawned =
        loot ? loot->TryDropWithinRadius(m_drawnObject, m_spawnDef->SpawnRadius, !m_spawnDef->SuppressSpawnSwoop)
             : nullptr;
    if (!spawned)
        return false;
    const AudioClip sound = m_spawnDef->SFX_SpawnItem();
    AudioManager::PlayAt(sound ? sound : AudioManager::SFX_ObjectGrowsOrMiscAppears, spawned->RootPosition());
    return true;
}
