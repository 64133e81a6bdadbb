#pragma once

#include "game/core/data/EnemyDirectorStates.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/random/RangeF.h"
#include "game/core/time/Timer.h"

class EnemyScenarioDefinition;
class SaveData_EnemyDirector;

// Runs a level's enemy scenario: a steady trickle of spawns, and waves on top. Destroying the level's spawners thins
// both out. In a level without a scenario the director lies idle.
class EnemyDirector : public Singleton<EnemyDirector> {
public:
    static constexpr const char* k_NexusBaseName = "Nexus_Zarorod";

    void Update() override;
    bool SetupComplete() const { return bool(Scenario); }
    bool TrySpawnAnEnemy();
    void ForceAnEnemy();
    void Cheat_SpawnNextEnemy();
    void ForceNextOnslaught();

    Shared<SaveData_EnemyDirector> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyDirector>& data);

    Shared<EnemyScenarioDefinition> Scenario;

private:
    void TrySetup();
    bool FirstFramesPassed();
    void UpdateNormalSpawns();
    void AttemptNormalSpawn();
    void SetUpNextInterval();
    void UpdateOnslaughts();
    void SetUpNextWave();
    void SpawnAnEnemy();
    // The state that a save keeps: `copy(live, saved)` for each field of the director and its field in the record.
    template <class Director, class Record, class Copy>
    static void VisitSavedState(Director& director, Record& record, Copy copy);

    bool m_loadedFromSave = false;
    int m_firstFrameCount = 0;
    int m_initialSpawnPointItemLevelTotal = 0;

    EnemyDirectorSpawnStateID m_spawnState = EnemyDirectorSpawnStateID::LeadInToSpawnZone;
    float m_normalSpawnIntervalSeconds = 0;
    int m_numToSpawnThisInterval = 0;
    int m_numSpawnedThisInterval = 0;
    int m_totalSpawned_Normal = 0;
    Timer m_spawnTimer{0.0f};
    Timer m_rapidSpawnTimer{0.3f};

    OnslaughtStateID m_onslaughtState = OnslaughtStateID::NoOnslaughts;
    int m_onslaughtWave = 0;
    int m_numToSpawnThisOnslaught = 0;
    int m_numSpawned_thisOnslaught = 0;
    RangeF m_onslaughtTimeRange;
    Timer m_onslaughtTimer{0.0f};
    Timer m_onslaughtRapidSpawnTimer{0.0f};
};
