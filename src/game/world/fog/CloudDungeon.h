/*
 * Static helpers that keep no state: the keyhole is stored on the board's Cell and the fog in its
 * FogMap.
 */
#pragma once

#include "game/core/data/FogGroupID.h"

class Cell;
class Component_KeyObject;
class DrawnObject;
class MatchObjectDefinition;
class MetaCell;

// Fog that no goal opens: it lifts when its key is put on its keyhole cell.
class CloudDungeon {
public:
    // Both range checks include their ends and rely on the order of the enumerators, so a value
    // inserted between Key_A and Key_O would count as dungeon fog.
    static bool IsCloudDungeonFogId(FogGroupID fogId) {
        return fogId >= FogGroupID::Key_A && fogId <= FogGroupID::Key_O;
    }
    static bool IsPinkCloudDungeonFogId(FogGroupID fogId) {
        return fogId >= FogGroupID::Key_A1 && fogId <= FogGroupID::Key_O1;
    }
    static bool IsDungeonFogId(FogGroupID fogId) {
        return IsCloudDungeonFogId(fogId) || IsPinkCloudDungeonFogId(fogId);
    }

    static bool FitsKeyhole(Ref<DrawnObject> possibleKey, const Cell& keyholeCell);
    static Ref<Cell> FindKeyholeCellForFogId(FogGroupID fogId);
    static void MakeCellKeyhole(const Shared<MetaCell>& metaCell, FogGroupID fogId,
                                const Shared<MatchObjectDefinition>& keyDefinition);
    static Ref<Component_KeyObject> CreateSilhoutte(const std::string& prefabName, const Shared<MetaCell>& atCell);
    // Does nothing for an id outside both ranges, or for a group whose area is gone or already
    // clearing.
    static void UnlockCloudDungeon(FogGroupID fogId);
    static bool IsThereAnyCellWithFogAndDead();
};
