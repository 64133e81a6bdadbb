#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"
#include "game/core/time/Timer.h"

class ConfigRow;
class DrawnObject;
class LootTable;

// Sends loot drifting across the board in waves, as the wind columns of a level's row describe.
class WindLoot {
public:
    static constexpr int s_atCampAllAsleepSpawnCountMultiplier = 1;
    static constexpr const char* flyADWindLoot = "FlyAD_Root";

    explicit WindLoot(const ConfigRow& row);

    void InitForNewLevel();
    void Update();
    void AllCampMonstersAsleep();

    // What the features tell the wind; each gives its answer while statics are initialised. The league's wishing
    // level takes the wind's spawns for floating items of its own.
    struct SpawnTaker {
        bool (*takes)();
        void (*take)(float speed);
    };
    static inline SpawnTaker Taker{};
    // Whether every creature of the camp sleeps, and whether the guide is still before its lesson on essence.
    static inline bool (*CampAsleep)() = nullptr;
    static inline bool (*GuideBeforeEssence)() = nullptr;

private:
    static bool IsHeldBack();
    void ResetSpawnCountForNewWave();
    void SpawnAWindLootItem();
    void DecrementSpawnCount();
    void CheckForCampSnoozeTime();
    void CreateFlyADItem();
    void GiveToWind(Ref<DrawnObject> item);

    Shared<LootTable> m_loot;
    RangeF m_speed_Range;
    RangeF m_secondDelayBetweenSpawns_Range;
    RangeI m_countPerWave_Range;
    RangeF m_secondDelayBetweenWaves_Range;
    int m_spawnsLeftThisWave = 0;
    Timer m_spawnTimer;
    Timer m_waveTimer;
    bool m_inWaveDelay = false;
};
