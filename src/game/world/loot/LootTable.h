#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/random/RangeI.h"
#include "game/core/random/WeightedList.h"

class ConfigRow;
class DrawnObject;

NAMED_ENUM(LootTableTagID, noraml, vault);

// A table or object name from a definition column, resolved to a loot table on first use.
class LootTableRef {
public:
    explicit LootTableRef(std::string prefabName) : _prefabName(std::move(prefabName)) {}

    // Null when the row does not have the column.
    static Shared<LootTableRef> FromColumn(const ConfigRow& row, const std::string& column);
    static Shared<::LootTable> Resolve(const Shared<LootTableRef>& ref);

    const std::string& PrefabName() const { return _prefabName; }
    Shared<::LootTable> LootTable();

private:
    std::string _prefabName;
    Shared<::LootTable> _lootTable;
};

// One entry of a loot table: an object or another table, and the chance that it drops.
class LootItemChancePair {
public:
    static Shared<LootItemChancePair> Create(const std::string& entry, float chance);
    static Shared<LootItemChancePair> CreateGuaranteedDrop(const std::string& entry) { return Create(entry, 1); }

    const std::string& LootItemPrefabName() const { return m_objectDefinitionID; }
    Shared<LootTable> m_subLootTable() const;
    float DropChanceModifiedByABTest() const;
    bool TryDrop() const;
    std::string GetPrefabName() const;
    std::string GetDefaultPrefab() const;
    std::string ToString() const;

    // Empty when the entry refers to a table.
    std::string m_objectDefinitionID;
    float m_dropChance = 0;

private:
    std::string NameOr(std::string (LootTable::*askTable)()) const;

    Shared<LootTableRef> _subLootTableRef;
};

// Says which object a chest, tap, harvest, death or spawner yields. The entries are tried in order, each as a trial of
// its own; the default item takes what is left. A roll that cannot complete gives the empty name.
class LootTable {
public:
    static constexpr std::array<const char*, 2> k_DataResourceFileNames{"LootTables", "LootTables_Event"};
    static constexpr const char* k_LootEventPlus = "LootTables_Event_Plus";
    static constexpr const char* k_Loot_COINS_1 = "Loot_COINS_1";
    static constexpr const char* k_LEVEL_LOOT_PREFIX = "#LevelLoot_";
    static constexpr const char* k_LOOT_FOR_HOME_EGG_PROXY_BELOW_MIN_DP = "Loot_HomeEggProxyBelowMinDP";

    static void LoadLootTables();
    static void LoadLootTablesPLus();
    // A name that is no table becomes a table that always drops the object of that name.
    static Shared<LootTable> GetLoot_CreateIfNecessary(const std::string& name);

    const std::string& Name() const { return m_name; }
    bool IsVaultTag() const { return m_tagID == LootTableTagID::vault; }
    bool IsSingetonLoot() const { return !m_hasEntryList; }

    std::string DropPrefab();
    // These create the object but do not place it.
    Ref<DrawnObject> Drop();
    Ref<DrawnObject> TryDrop_CheckFreeCells(Ref<DrawnObject> droppedFrom);
    Ref<DrawnObject> TryDropWithinRadius(Ref<DrawnObject> originator, int cellRadius, bool useSwoop);
    std::string DropVaultPrefab();
    std::string DropEventPlusPrefab();
    int GetEventPlusCreationRandomCount() const;

    // The entries in order, then the default.
    std::vector<Shared<LootItemChancePair>> GetAllLootPairs();
    std::vector<std::string> GetAllLoots();
    std::vector<std::string> GetPotentialPlusLoots() const;
    std::string GetDefaultLootPrefab();
    std::string ToString();

    static inline UberDictionary<std::string, Shared<LootTable>> LootTables{"LootTables", "LootTable"};

    bool m_lootPLus = false;

private:
    static void Register(const Shared<LootTable>& table);
    void ReadRow(const ConfigRow& row);
    void ReadPlusRow(const ConfigRow& row);
    Shared<LootItemChancePair> RollEntries() const;
    void TryCacheLevelLoot();
    Shared<LootTable> LookUpCurrentLevelLootTable() const;

    std::string m_name;
    LootTableTagID m_tagID = LootTableTagID::noraml;
    Shared<LootItemChancePair> m_defaultDrop;
    std::vector<Shared<LootItemChancePair>> m_lootTable;
    bool m_hasEntryList = false;

    // A level loot table stands for the table named by the current level's prefix and this suffix.
    bool m_isLevelLoot = false;
    std::string m_levelLootSuffix;
    std::string m_valuesCachedForLevelID;

    RangeI m_plusCreationCount{0, 0};
    Shared<WeightedList<std::string>> m_lootPLusTable;
};
