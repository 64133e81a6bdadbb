#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"

// One row of "Enemy_Scenarios": how many enemies a level gets, and when.
class EnemyScenarioDefinition {
public:
    static void LoadEnemyScenarioDefs();
    // None for an unknown id.
    static Shared<EnemyScenarioDefinition> Find(const std::string& id);

    static inline OrderedMap<std::string, Shared<EnemyScenarioDefinition>> Scenarios;

    std::string ID;
    int TotalEnemiesAllowed = 0;
    float MaxConcurrentEnemies = 0;
    RangeI EnemyLevelsRange;
    // Fractions of the level's good target time.
    RangeF SpawnTimerRange;
    RangeI SpawnAtOnceRange;

    bool HasOnslaughts = false;
    // Fractions of the level's good target time.
    RangeF Onslaught_BetweenWaveTimeRange;
    RangeF Onslaught_WaveDurationTimeRange;
    RangeI Onslaught_NumEnemiesRange;
    float Onslaught_WaveEnemyAdditiveMutliplier = 0;
};
