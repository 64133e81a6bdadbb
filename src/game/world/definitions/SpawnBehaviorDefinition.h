#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"
#include "game/presentation/audio/AudioClipRef.h"

class ConfigRow;
class LootTable;
class LootTableRef;

// What objects of one type spawn around themselves, and how often: the spawn columns of its row.
class SpawnBehaviorDefinition {
public:
    explicit SpawnBehaviorDefinition(const ConfigRow& row);

    Shared<LootTable> SpawnNearby_LootTable() const;
    AudioClip SFX_SpawnItem() const { return _sfxSpawnItemRef.AudioClip(); }
    bool HasInfiniteSpawns() const { return SpawnCycleCharges < 0; }

    RangeI SpawnCountPerPulse{1, 1};
    RangeF SpawnPulseSecondsRange{0, 0};
    bool SuppressSpawnSwoop = false;
    bool ShowProgressBar = false;
    int SpawnRadius = 0; // in cells
    int SpawnCycleCharges = -1;

    Shared<LootTableRef> _spawnNearby_LootTableRef;
    AudioClipRef _sfxSpawnItemRef;
};
