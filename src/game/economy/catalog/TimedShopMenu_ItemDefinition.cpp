/*
 * Turns the rows of the "TimedShop" table into definitions, sorts them into the menu's four slot
 * lists, and works out price and remaining stock. The definition holds the fixed numbers; the
 * number bought and the day's limit come from the matching entry in ShopSaveManager.
 */
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/world/definitions/MatchObjectDefinition.h"

TimedShopMenu_ItemDefinition::TimedShopMenu_ItemDefinition(const ConfigRow& row)
    : TimedShopId(row.GetString("Timed Shop ID")),
      LootOrPrefabId(row.GetString("Loot or Prefab ID")),
      Slot(row.GetString("Price Tier")),
      Weight(row.GetInt("Weight")),
      CurrencyType(ZoIAPStoreHelper::ReadCurrency(row)),
      BaseCost(row.GetInt("Base Cost")),
      CostIncrement(row.GetInt("Cost Increment")),
      Tags(ZoIAPStoreHelper::ReadTags(row)) {
    const auto limits = Text::Split(row.GetString("Sale Limit Range"), ',');
    // "2,5" gives 2 to 5. A single "3" is both front and back, so it gives 3 to 3. A part that is
    // not a number counts as 1.
    SaleLimitRange = {Parse::Int(limits.front()).value_or(1), Parse::Int(limits.back()).value_or(1)};
    // An id known as an object is resolved at once; any other is taken for a loot table, and the
    // object is left for SetObject to fill in later.
    if (MatchObjectDefinition::ContainsKey(LootOrPrefabId))
        SetObject(LootOrPrefabId);
    else
        LootId = LootOrPrefabId;
    if (row.ContainsKey("Required Discovery"))
        RequireDiscoveryOf = MatchObjectDefinition::GetDefinition(row.GetString("Required Discovery"));
}

void TimedShopMenu_ItemDefinition::Init_LoadDefinitions() {
    using Menu = Component_Kivo_TimedShopMenu;
    // Emptied first, so that loading the table again does not list its rows twice.
    for (auto* slot : {&Menu::Slot1MenuItemDefinitions, &Menu::Slot2MenuItemDefinitions,
                       &Menu::Slot3MenuItemDefinitions, &Menu::SlotMysteryMenuItemDefinitions})
        slot->clear();
    OrderedSet<std::string> goods;
    for (const ConfigRow& row : ConfigService::GetTable("TimedShop")) {
        // The first row for a good wins and later ones are dropped. The id is tested first, so a
        // row without one does not claim its good.
        if (!row.ContainsKey("Timed Shop ID") || !goods.Add(row.GetString("Loot or Prefab ID")))
            continue;
        const auto item = MakeShared<TimedShopMenu_ItemDefinition>(row);
        if (item->Slot == "1")
            Menu::Slot1MenuItemDefinitions.push_back(item);
        else if (item->Slot == "2")
            Menu::Slot2MenuItemDefinitions.push_back(item);
        else if (item->Slot == "3")
            Menu::Slot3MenuItemDefinitions.push_back(item);
        else if (item->Slot == "Mystery")
            Menu::SlotMysteryMenuItemDefinitions.push_back(item);
    }
}

void TimedShopMenu_ItemDefinition::SetObject(const std::string& prefabId) {
    PrefabId = prefabId;
    ObjectDef = MatchObjectDefinition::GetDefinition(prefabId);
    // An id without a definition leaves the name empty, not that of the previous object.
    PrefabName = ObjectDef ? ObjectDef->PrefabName : "";
}

int TimedShopMenu_ItemDefinition::GetCurrentCost() const {
    const auto entry = ShopSaveManager::GetSaveDataForTimedShopDefinition(*this);
    // With a base of 10, an increment of 5 and two bought, the price is 20. Without an entry it is
    // the base.
    return BaseCost + (entry ? entry->m_timesPurchased * CostIncrement : 0);
}

int TimedShopMenu_ItemDefinition::Remaining() const {
    const auto entry = ShopSaveManager::GetSaveDataForTimedShopDefinition(*this);
    // A limit of 3 with 1 bought leaves 2. The floor of 0 covers a count that has passed the
    // limit.
    return entry ? std::max(0, entry->m_saleLimit - entry->m_timesPurchased) : 0;
}
