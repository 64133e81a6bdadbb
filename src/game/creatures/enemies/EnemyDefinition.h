/*
 * Holds the tuning values of an enemy as plain fields that ParseFromEnemyJson fills; each evil
 * action has a flag, a weight, a level limit and its own timing.
 */
#pragma once

#include "game/core/random/RangeF.h"
#include "game/creatures/behaviour/MonsterDefinition.h"

// One row of "Enemy_Definitions": a kind of enemy and the evil it does.
class EnemyDefinition : public BeingDefinition {
public:
    static void LoadEnemyDefs();
    void ParseFromEnemyJson(const ConfigRow& row);

    RangeF IdleTimeRange;
    float Chance_EvilAction = 0;
    float AttackObjectRange = 0;
    std::string ChannelSpellPrefabEffectName;

    bool Breaks = false;
    float Weight_Break = 0;
    int Break_UpToLevel = 0;
    // Falls back to the range "0" when the row has no such column.
    RangeF SecondsToAttackForRange;

    bool KillsTiles = false;
    float Weight_KillTile = 0;
    int KillTile_UpToLevel = 0;
    float KillTile_Seconds = 0;

    bool Steals = false;
    float Weight_Steal = 0;
    int Steal_UpToLevel = 0;
    float Steal_SecondsPerLevel = 0;
};
