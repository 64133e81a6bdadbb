/*
 * Searches DrawnObject::Buildables for a site open to work and sends a creature there.
 */
#include "game/creatures/behaviour/Buildings.h"

#include "game/core/data/ObjectEnums.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

bool Buildings::BuildingAvailableForWork() {
    return Lists::Any(DrawnObject::Buildables, [](Ref<DrawnObject> site) { return site && site->Build_IsAvailable(); });
}

bool Buildings::TryReserveABuildTarget(Ref<Monster> monster, AutonomyLevelID autonomyLevel) {
    // Shuffled, so that builders spread over the sites instead of all taking the first.
    for (const Ref<DrawnObject>& site : Globals::RandomizedListCopy(DrawnObject::Buildables)) {
        // The reservation comes first, because the build order relies on it and releases it when
        // the build stops.
        if (site && site->TryReserveForBuild(monster)) {
            monster->InitiateBuildOnReservedObject(site, autonomyLevel);
            return true;
        }
    }
    return false;
}
