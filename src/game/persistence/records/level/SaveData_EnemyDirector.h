/*
 * Declares the record of a level's enemy spawning: plain counters and states, with the time range
 * and timers as shared records of their own. The private visitors carry all of it through the sync
 * and binary forms.
 */
#pragma once

#include "game/core/data/EnemyDirectorStates.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

// One key for each field, in the order of the fields below. The sync visitor names only SpawnState
// and OnslaughtTimeRange and counts on this order for the rest.
SYNC_KEYS(EnemyDirector, SpawnState, OnslaughtState, SpawnInterval, NumToSpawnThisInterval, TotalSpawned,
          NumSpawnedThisOnslaught, NumSpawnedThisInterval, OnslaughtWave, NumToSpawnThisOnslaught, OnslaughtTimeRange,
          SpawnTimer, OnslaughtTimer, OnslaughtRapidSpawnTimer, InitialSpawnPointItemLevelTotal);

// The saved state of a level's enemy spawning.
class SaveData_EnemyDirector : public SyncForm, public BinaryForm {
public:
    // Both states start at the enum's zero value.
    EnemyDirectorSpawnStateID m_spawnState{};
    OnslaughtStateID m_onslaughtState{};
    float m_normalSpawnIntervalSeconds = 0;
    int m_numToSpawnThisInterval = 0;
    int m_totalSpawned_Normal = 0;
    int m_numSpawned_thisOnslaught = 0;
    int m_numSpawnedThisInterval = 0;
    int m_onslaughtWave = 0;
    int m_numToSpawnThisOnslaught = 0;
    // This range and the three timers are null in a new record, so test them before use.
    Shared<SaveData_RangeF> m_onslaughtTimeRange;
    Shared<SaveData_Timer> m_spawnTimer;
    Shared<SaveData_Timer> m_onslaughtTimer;
    Shared<SaveData_Timer> m_onslaughtRapidSpawnTimer;
    int m_initialSpawnPointItemLevelTotal = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
