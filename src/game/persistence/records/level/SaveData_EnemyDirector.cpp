/*
 * Stores and restores the progress of enemy spawning in sync and binary form. Each visitor handles
 * both directions, so its field order is the stored order. The binary form writes the two states
 * by name, through VisitStateName, and the numbers, range and timers after them.
 */
#include "game/persistence/records/level/SaveData_EnemyDirector.h"

#include "game/core/globals/GlobalValues.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

// Because the name is stored, the enum's values may be renumbered without harm to saved data, but
// a renamed state no longer matches it. The conversion back runs on a write as well, where it
// looks up the name just taken from the state.
template <class State>
void VisitStateName(ByteArchive& bytes, State& state) {
    std::string name = EnumName(state);
    bytes.Value(name);
    state = GlobalValues::GetEnumValue<State>(name);
}

} // namespace

void SaveData_EnemyDirector::VisitSync(SyncArchive& sync) {
    // The fields of both runs must follow the key order in SYNC_KEYS; the second run takes up at
    // the key after the first run's last.
    sync.Run(SyncKeys_EnemyDirector::SpawnState, m_spawnState, m_onslaughtState, m_normalSpawnIntervalSeconds,
             m_numToSpawnThisInterval, m_totalSpawned_Normal, m_numSpawned_thisOnslaught, m_numSpawnedThisInterval,
             m_onslaughtWave, m_numToSpawnThisOnslaught);
    sync.Run(SyncKeys_EnemyDirector::OnslaughtTimeRange, m_onslaughtTimeRange, m_spawnTimer, m_onslaughtTimer,
             m_onslaughtRapidSpawnTimer, m_initialSpawnPointItemLevelTotal);
}

void SaveData_EnemyDirector::VisitBinary(ByteArchive& bytes) {
    if (bytes.Version(1) < 1)
        return;
    VisitStateName(bytes, m_spawnState);
    VisitStateName(bytes, m_onslaughtState);
    bytes.Values(m_normalSpawnIntervalSeconds, m_numToSpawnThisInterval, m_totalSpawned_Normal,
                 m_numSpawned_thisOnslaught, m_numSpawnedThisInterval, m_onslaughtWave, m_numToSpawnThisOnslaught);
    bytes.Values(m_onslaughtTimeRange, m_spawnTimer, m_onslaughtTimer, m_onslaughtRapidSpawnTimer,
                 m_initialSpawnPointItemLevelTotal);
}
