/*
 * Fills enemy definitions from the rows of "Enemy_Definitions". LoadEnemyDefs passes the table to
 * AddDefinitions together with ParseFromEnemyJson, which sets the fixed traits of an enemy, reads
 * its speeds and ranges, and then reads the three evil actions through one shared helper.
 */
#include "game/creatures/enemies/EnemyDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/random/RangeF.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// An enemy does an evil action only where its row has the action's weight column; the level column names the highest
// level of object that the action takes.
void ReadEvilAction(const ConfigRow& row, const std::string& action, const char* levelColumn, bool& does, float& weight,
                    int& upToLevel) {
    // The column's presence alone decides, so a row with a weight of 0 still sets the flag. Keys
    // are joined from the parts: "Steal" and "Up To Level" give "Steal: Up To Level".
    does = row.ContainsKey(action + ": Weight");
    weight = row.GetFloat(action + ": Weight");
    upToLevel = row.GetInt(action + ": " + levelColumn);
}

} // namespace

void EnemyDefinition::LoadEnemyDefs() {
    AddDefinitions(ConfigService::GetTable("Enemy_Definitions"), &EnemyDefinition::ParseFromEnemyJson);
}

void EnemyDefinition::ParseFromEnemyJson(const ConfigRow& row) {
    Type = MatchObjectDefinitionTypeID::Enemy;
    RequiresCellPlacement = false;
    ImmuneToDeathComponent = true;
    WalkSpeed = row.GetFloat("Move Speed (Normal)");
    FastSpeed = row.GetFloat("Move Speed (Fast)");
    // A row without this column gets the range made from "0".
    IdleTimeRange = RangeF(row.GetString("Idle Time Range Seconds", "0"));
    Chance_EvilAction = row.GetFloat("Evil Action Chance");
    AttackObjectRange = row.GetFloat("Attack Object Range");
    ChannelSpellPrefabEffectName = row.GetString("Channel Spell Particle Prefab");

    ReadEvilAction(row, "Break Obj", "Up to Level", Breaks, Weight_Break, Break_UpToLevel);
    SecondsToAttackForRange = RangeF(row.GetString("Break Obj: Seconds to Attack For", "0"));
    ReadEvilAction(row, "Kill Tile", "Death Level", KillsTiles, Weight_KillTile, KillTile_UpToLevel);
    KillTile_Seconds = row.GetFloat("Kill Tile: Seconds");
    ReadEvilAction(row, "Steal", "Up To Level", Steals, Weight_Steal, Steal_UpToLevel);
    Steal_SecondsPerLevel = row.GetFloat("Steal: Secs per Item Level");
}
