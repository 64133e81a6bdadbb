#pragma once

#include "game/core/data/ObjectEnums.h"

class Monster;

// Finds building sites for creatures. A site takes any number of builders.
class Buildings {
public:
    static bool BuildingAvailableForWork();
    static bool TryReserveABuildTarget(Ref<Monster> monster, AutonomyLevelID autonomyLevel);
};
