/*
 * Makes a nexus wait a few seconds and then create one enemy at its own position. A creation hook,
 * registered at start-up for each of seven nexus kinds, tells the component which enemy prefab to
 * use; until then Update does nothing. The prefab name and the spawned flag are saved, so a nexus
 * that has done its work does not repeat it after a load.
 */
#include "game/creatures/enemies/EnemySpawnNexus.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/taps/CustomCalls.h"

REGISTER_COMPONENT(EnemySpawnNexus);

namespace {

void InitEnemyNexus(Ref<DrawnObject> drawnObject, const std::string& zarorodPrefab) {
    if (const Ref<EnemySpawnNexus> nexus = drawnObject->GetComponent<EnemySpawnNexus>())
        nexus->InitZarorodType_NoPositionChange(zarorodPrefab);
    else
        GuiManager::ErrorMessage("Enemy Spawn Nexus is null on an object that should have one: " +
                                 drawnObject->ToString() + " -- a nexus for " + zarorodPrefab);
}

} // namespace

// The number is turned into text for both names: NEXUS(3) ties the hook
// "Created_EnemyNexus_Zarorod3" to the prefab "Zarorod_3_Root".
#define NEXUS(number)                                                                                                  \
    AT_START_UP(CustomCalls::RegisterObjectHook("Created_EnemyNexus_Zarorod" #number, [](Ref<DrawnObject> nexus) {     \
        InitEnemyNexus(nexus, "Zarorod_" #number "_Root");                                                             \
    }))
NEXUS(1);
NEXUS(2);
NEXUS(3);
NEXUS(4);
NEXUS(5);
NEXUS(6);
NEXUS(7);
#undef NEXUS

void EnemySpawnNexus::OnCreate() {
    m_owner = GetComponent<DrawnObject>();
    m_spawnDelay = Globals::Random(2, 4);
}

void EnemySpawnNexus::InitZarorodType_NoPositionChange(const std::string& enemyPrefabToSpawn) {
    m_enemyPrefabName = enemyPrefabToSpawn;
}

void EnemySpawnNexus::Update() {
    // The delay does not run down during a pause or before the prefab name is known.
    if (m_spawned || m_enemyPrefabName.empty() || PlayState::IsSimulationPaused())
        return;
    m_spawnDelay -= Time::Delta();
    if (m_spawnDelay <= 0)
        Spawn();
}

void EnemySpawnNexus::Spawn() {
    constexpr float chanceOfLaugh = 0.25f;
    // Set before anything else, as Update would otherwise call Spawn again on the next frame.
    m_spawned = true;
    // The named prefab must be an Enemy, because its SpawnInit is called below.
    const Ref<Enemy> enemy = DrawnObject::Create(m_enemyPrefabName).As<Enemy>();
    enemy->SetRootPosition(m_owner->Position2D());
    enemy->SpawnInit();
    AudioManager::PlayAt_ItemLevelBased(AudioManager::SFX_Bundle_EnemyAppear, BundlePlayTypeID::BasedOnItemLevel,
                                        Object(), enemy->Definition->ItemLevel);
    if (Globals::DecorChance(chanceOfLaugh))
        AudioManager::PlayAt(AudioManager::SFX_Bundle_EnemyLaugh, BundlePlayTypeID::Random, Object());
    ObjectAnim::PlayNewEnemyAppear(enemy);
}

Shared<SaveData_EnemyNexus> EnemySpawnNexus::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_EnemyNexus>();
    record->m_enemyPrefabName = m_enemyPrefabName;
    record->m_spawned = m_spawned;
    return record;
}

// The remaining delay is not in the record, so a nexus saved while waiting waits by the delay
// drawn in OnCreate.
void EnemySpawnNexus::InitFromSaveData(const Shared<SaveData_EnemyNexus>& data) {
    m_enemyPrefabName = data->m_enemyPrefabName;
    m_spawned = data->m_spawned;
}
