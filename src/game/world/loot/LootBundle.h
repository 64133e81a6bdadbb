#pragma once

#include "game/world/definitions/CategoryID.h"

class DrawnObject;
class LootListDefinition;
class LootTable;
class MatchObjectDefinition;
class SaveData_DrawnObject;
class SaveData_LootBundle;

// What a world object holds in order to drop it later: object names first, then whole saved objects.
class LootBundle {
public:
    LootBundle() = default;
    explicit LootBundle(const Shared<SaveData_LootBundle>& data);

    int Count() const { return static_cast<int>(PrefabLoot.size() + InstanceLoot.size()); }
    bool HasPrefabLoot() const { return !PrefabLoot.empty(); }
    bool HasInstanceLoot() const { return !InstanceLoot.empty(); }
    bool HasLoot() const { return Count() > 0; }

    void AddLoot(const std::string& name, int count = 1);
    void AddLoot(const Shared<SaveData_DrawnObject>& record);
    void AddLoot(const std::vector<Shared<SaveData_DrawnObject>>& records);
    void AddLoot(const Shared<LootBundle>& bundle);
    void AddLoot(const Shared<LootListDefinition>& lootList);
    void AddLoot(const Shared<LootTable>& lootTable, int numDropsToAdd);
    void Clear();

    std::string GetPrefabAtIndex(int index) const;
    std::vector<std::string> GetLootListPrefabNames() const { return PrefabLoot; }
    // The definitions of the items that have one, in item order.
    std::vector<Shared<MatchObjectDefinition>> Definitions() const;
    int GetItemLevelSumOfLoot() const;
    int GetSellValueOfLoot() const;
    Shared<MatchObjectDefinition> CheckContentsFor_Tier2Nest_AndGetDef() const;
    bool CheckContentsFor_Tier2Nest() const;
    Shared<MatchObjectDefinition> CheckContentsFor_Category_AndGetDef(CategoryID category) const;
    bool CheckContentsFor_Category(CategoryID category) const;

    // These take out the first item and create it, unplaced.
    Ref<DrawnObject> TryDrop_CheckFreeCells();
    Ref<DrawnObject> DropPrefabLoot();
    Ref<DrawnObject> DropInstanceLoot();

    Shared<SaveData_LootBundle> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_LootBundle>& data);

    std::vector<std::string> PrefabLoot;
    std::vector<Shared<SaveData_DrawnObject>> InstanceLoot;
    bool IsLevelReward = false;
};
