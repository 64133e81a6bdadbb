#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/maps/MapData.h"

class Component_FogArea;
class Level;
class SaveData_FogMap;

// Which fog group covers each position of the board, and the fog area of every group that is still closed.
class FogMap {
public:
    FogMap(const MapData::Layer& startingFogLayer, const Shared<Level>& level,
           const OrderedMap<IntVector2, bool>& cellsThatHadSaveDataWithLastLoad);

    void FinishInitialization();
    void SetVisibilityOfFogUI();

    bool FoggedAt(int x, int y) const { return GetFogGroupId(x, y) != FogGroupID::NONE; }
    bool IsClearAt(int x, int y) const { return !FoggedAt(x, y); }
    FogGroupID GetFogGroupId(int x, int y) const;
    // Leaves out a position that is not in the map.
    void Set(int x, int y, FogGroupID group);
    // Also adds a cell that the map gives no fog, as the season island does for its own cells.
    void Place(int x, int y, FogGroupID group) { m_fogMapDict.Set({x, y}, group); }
    GameActionTypeID GetFogGoalId(FogGroupID group) const;

    Ref<Component_FogArea> GetFogArea(FogGroupID group) const;
    Ref<Component_FogArea> GetFogAreaAt(int tileX, int tileY) const { return GetFogArea(GetFogGroupId(tileX, tileY)); }
    Ref<Component_FogArea> GetPremiumFogArea() const;
    Ref<Component_FogArea> GetPremiumFogArea2() const;
    Ref<Component_FogArea> GetPremiumFogArea3() const;
    Ref<Component_FogArea> GetPremiumFogArea4() const;
    Ref<Component_FogArea> GetPremiumFogArea5() const;
    // A snapshot, safe to walk while areas open.
    std::vector<Ref<Component_FogArea>> AllAreas() const;
    int CountOpenedGroups() const;

    Shared<SaveData_FogMap> GetSaveDataObject() const;

    OrderedMap<IntVector2, FogGroupID> m_fogMapDict;
    OrderedMap<FogGroupID, Ref<Component_FogArea>> FogAreas;

private:
    void FitHomeMap(const MapData::Layer& fogLayer);
    void RestoreUnboughtPremiumLand4();
    void RemoveOutdatedFog();
    void AddNewFog(const OrderedMap<IntVector2, bool>& savedCells);
    void CreateAllFog();
    void CreateFogAt(IntVector2 position, FogGroupID group);
    Ref<Component_FogArea> GetOrCreateArea(FogGroupID group);
    Ref<Component_FogArea> FindAreaWithGoal(GameActionTypeID goalType) const;
    int ShownPowerThreshold() const;

    Shared<Level> m_levelOwner;
};
