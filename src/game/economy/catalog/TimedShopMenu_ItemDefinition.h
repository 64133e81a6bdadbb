#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/random/RangeI.h"

class ConfigRow;
class MatchObjectDefinition;

// A row of "TimedShop": a candidate for one slot of the daily offer. A roll or a load writes the day's object and
// sale limit into it.
class TimedShopMenu_ItemDefinition {
public:
    explicit TimedShopMenu_ItemDefinition(const ConfigRow& row);
    static void Init_LoadDefinitions();

    int GetCurrentCost() const;
    // How many can still be bought today; 0 for a row that is not on offer.
    int Remaining() const;
    void SetObject(const std::string& prefabId);

    std::string TimedShopId;
    std::string LootOrPrefabId;
    std::string Slot;
    int Weight = 0;
    CurrencyID CurrencyType = CurrencyID::NONE;
    int BaseCost = 0;
    int CostIncrement = 0;
    RangeI SaleLimitRange{1, 1};
    int SaleLimit = 0;
    std::string PrefabName;
    std::string PrefabId;
    std::string LootId; // Set when the row names a loot table.
    Shared<MatchObjectDefinition> ObjectDef;
    Shared<MatchObjectDefinition> RequireDiscoveryOf;
    std::vector<std::string> Tags;
};
