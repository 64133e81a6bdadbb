/*
 * Reads an object's spawn settings from its row, and resolves the loot table only when it is asked
 * for.
 */
#include "game/world/definitions/SpawnBehaviorDefinition.h"

#include "game/core/data/ConfigRow.h"
#include "game/world/loot/LootTable.h"

// Without these columns a pulse spawns 1 object, the pulse time is 0 and the charges are -1, which
// counts as infinite; 0 charges would be finite.
SpawnBehaviorDefinition::SpawnBehaviorDefinition(const ConfigRow& row)
    : SpawnCountPerPulse(row.GetString("LootSpawnCountRange", "1")),
      SpawnPulseSecondsRange(row.GetString("LootSpawnPulseTimeRange", "0")),
      SuppressSpawnSwoop(row.GetBool("LootSpawnSuppressSwoop")),
      ShowProgressBar(row.GetBool("LootSpawnShowProgress")),
      SpawnRadius(row.GetInt("LootSpawnRadius")),
      SpawnCycleCharges(row.GetInt("LootSpawnCycleCharges", -1)),
      _spawnNearby_LootTableRef(LootTableRef::FromColumn(row, "LootSpawnNearby")),
      _sfxSpawnItemRef(row.GetString("LootSpawnSFX")) {}

Shared<LootTable> SpawnBehaviorDefinition::SpawnNearby_LootTable() const {
    return LootTableRef::Resolve(_spawnNearby_LootTableRef);
}
