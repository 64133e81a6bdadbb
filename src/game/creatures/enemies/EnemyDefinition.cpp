#include "game/creatures/enemies/EnemyDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/random/RangeF.h"
#include "game/world/definitions/MatchObjectDefinition.h"

void EnemyDefinition::LoadEnemyDefs() {
    AddDefinitions(ConfigService::GetTable("Enemy_Definitions"), &EnemyDefinition::ParseFromEnemyJson);
}

void EnemyDefinition::ParseFromEnemyJson(const ConfigRow& row) {
    Type = MatchObjectDefinitionTypeID::Enemy;
    RequiresCellPlacement = false;
    ImmuneToDeathComponent = true;
    WalkSpeed = row.GetFloat("Move Speed (Normal)");
    FastSpeed = row.GetFloat("Move Speed (Fast)");
    IdleTimeRange = RangeF(row.GetString("Idle Time Range Seconds", "0"));
    Chance_EvilAction = row.GetFloat("Evil Action Chance");
    AttackObjectRange = row.GetFloat("Attack Object Range");
    ChannelSpellPrefabEffectName = row.GetString("Channel Spell Particle Prefab");

    Breaks = row.ContainsKey("Break Obj: Weight");
    Weight_Break = row.GetFloat("Break Obj: Weight");
    Break_UpToLevel = row.GetInt("Break Obj: Up to Level");
    SecondsToAttackForRange = RangeF(row.GetString("Break Obj: Seconds to Attack For", "0"));

    KillsTiles = row.ContainsKey("Kill Tile: Weight");
    Weight_KillTile = row.GetFloat("Kill Tile: Weight");
    KillTile_UpToLevel = row.GetInt("Kill Tile: Death Level");
    KillTile_Seconds = row.GetFloat("Kill Tile: Seconds");

    Steals = row.ContainsKey("Steal: Weight");
    Weight_Steal = row.GetFloat("Steal: Weight");
    Steal_UpToLevel = row.GetInt("Steal: Up To Level");
    Steal_SecondsPerLevel = row.GetFloat("Steal: Secs per Item Level");
}
