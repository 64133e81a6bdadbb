#pragma once

// What objects of one type spawn around themselves, and how often: the spawn columns of its row.
class SpawnBehaviorDefinition {
public:
    explicit SpawnBehaviorDefinition(const ConfigRow& row);

    Shared<LootTable> SpawnNearby_LootTable() const;
    bool HasInfiniteSpawns() const { return SpawnCycleCharges < 0; }

    RangeI SpawnCountPerPulse{1, 1};
    RangeF SpawnPulseSecondsRange{0, 0};
    bool SuppressSpawnSwoop = false;
    bool ShowProgressBar = false;
    int SpawnRadius = 0; // in cells
    int SpawnCycleCharges = -1;

    Shared<LootTableRef> _spawnNearby_LootTableRef;
    Shared<AudioClipRef> _sfxSpawnItemRef;
};
