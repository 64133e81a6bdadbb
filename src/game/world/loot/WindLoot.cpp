/*
 * Lets loot drift in on the wind in waves. While a wave has spawns left m_spawnTimer paces them,
 * and after the last one m_waveTimer runs the pause before the next wave. InitForNewLevel comes
 * before Update, as it draws the first wave's size and gives both timers their ranges. A spawn
 * goes to the Taker if it claims it, and otherwise to a drop from the loot table.
 */
#include "game/world/loot/WindLoot.h"

#include "game/core/data/ConfigRow.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/Timer.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/world/components/Component_WindCarried.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"

namespace {

// The pause between waves at the camp once all creatures sleep, in seconds.
const RangeF s_campAllAsleepWaveTimerRange{6, 120};

// A true answer has already stamped the time of the last flying ad, so ask only when everything
// else allows the ad.
bool TryBookFlyingAd() {
    if (PlayState::CurrentLevelID() == "Level_Event_VorivStone" || !FlyADSystem::Instance()->CanShowFlyADNow(-1))
        return false;
    FlyADSystem::Instance()->lastFlyDateTime = TimeSystem::ServerUtcNow();
    return true;
}

} // namespace

WindLoot::WindLoot(const ConfigRow& row)
    : m_loot(LootTable::GetLoot_CreateIfNecessary(row.GetString("Wind Loot"))),
      m_speed_Range(row.GetString("Wind Loot Speed Range")),
      m_secondDelayBetweenSpawns_Range(row.GetString("Wind Loot Spawn Delay Range Seconds")),
      m_countPerWave_Range(row.GetString("Wind Loot Count per Wave Range")),
      m_secondDelayBetweenWaves_Range(row.GetString("Wind Loot Wave Delay Range Seconds")) {}

void WindLoot::InitForNewLevel() {
    ResetSpawnCountForNewWave();
    m_spawnTimer = Timer(m_secondDelayBetweenSpawns_Range);
    m_waveTimer = Timer(m_secondDelayBetweenWaves_Range);
}

// While this is true Update returns early and neither timer advances, so a wave resumes where it
// stopped.
bool WindLoot::IsHeldBack() {
    if (PlayState::IsSimulationPaused())
        return true;
    if (GuideBeforeEssence && GuideBeforeEssence())
        return true;
    return PlayState::InAHomeArea() && EarlyGame::IsFogGoalOpen(FogGroupID::C);
}

void WindLoot::Update() {
    if (IsHeldBack())
        return;
    if (!m_inWaveDelay) {
        if (m_spawnTimer.IsUpdateDone(Time::Delta()))
            SpawnAWindLootItem();
    } else if (m_waveTimer.IsUpdateDone(Time::Delta())) {
        m_inWaveDelay = false;
        ResetSpawnCountForNewWave();
    }
}

void WindLoot::ResetSpawnCountForNewWave() {
    m_spawnsLeftThisWave = m_countPerWave_Range.Random();
}

void WindLoot::SpawnAWindLootItem() {
    if (Taker.takes && Taker.takes()) {
        // A spawn handed to the Taker still uses up one of the wave.
        DecrementSpawnCount();
        Taker.take(m_speed_Range.Random());
        return;
    }
    const bool carriesOnlyAds = m_loot->Name() == flyADWindLoot;
    // A table that carries only ads gets a single spawn per wave, whatever count was drawn.
    if (carriesOnlyAds)
        m_spawnsLeftThisWave = 1;
    else if (m_spawnsLeftThisWave == 1)
        CreateFlyADItem();
    DecrementSpawnCount();
    if (!carriesOnlyAds || TryBookFlyingAd())
        GiveToWind(m_loot->Drop());
}

void WindLoot::DecrementSpawnCount() {
    // A wave of 3 resets the spawn timer at 2 and 1 and starts the pause at 0. A wave drawn as 0
    // still makes one spawn, since the count is tested only after it.
    if (--m_spawnsLeftThisWave >= 1) {
        m_spawnTimer.Reset();
        return;
    }
    m_inWaveDelay = true;
    m_waveTimer.Reset();
    CheckForCampSnoozeTime();
}

void WindLoot::CheckForCampSnoozeTime() {
    if (PlayState::InAHomeArea() && CampAsleep && CampAsleep())
        m_waveTimer.Set(s_campAllAsleepWaveTimerRange);
}

// Can only shorten a running pause: with 300 seconds left and 45 drawn it drops to 45, while with
// 20 left it stays.
void WindLoot::AllCampMonstersAsleep() {
    const float seconds = s_campAllAsleepWaveTimerRange.Random();
    if (m_inWaveDelay && seconds < m_waveTimer.TimeLeft())
        m_waveTimer.TimeTravelTo(seconds);
}

void WindLoot::CreateFlyADItem() {
    const bool inAnArea = PlayState::InAHomeArea() || PlayState::InAnEventArea() || PlayState::InAwayLevel();
    // The booking stands last so that a failed condition does not use it up.
    if (PlayState::GameState == GameStateID::InLevel && inAnArea && TryBookFlyingAd())
        GiveToWind(DrawnObject::Create(flyADWindLoot));
}

void WindLoot::GiveToWind(Ref<DrawnObject> item) {
    if (item)
        item->Object()->AddComponent<Component_WindCarried>()->Init(m_speed_Range.Random());
}

AT_START_UP(NeededAnswers::Need("sleeping camp's wind loot", [] { return WindLoot::CampAsleep != nullptr; }));
// GuideBeforeEssence is not among these needs; IsHeldBack takes a null one as no hold.
AT_START_UP(NeededAnswers::Need("league chests in wind loot",
                                [] { return WindLoot::Taker.takes != nullptr && WindLoot::Taker.take != nullptr; }));
