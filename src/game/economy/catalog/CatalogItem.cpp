/*
 * Reads the build and shop tables into menu items and works out what each costs and whether it is
 * open. Both kinds share the base row, whose price rises with the objects owned in one category;
 * shop rows may add a lasting increment and a cap. The two loaders clear their menu's list and
 * refill it, keeping the first accepted row for each save ID. Prices are summed in 64 bits and cut
 * to int only at the end.
 */
#include "game/economy/catalog/CatalogItem.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/shop/Component_Kivo_BuildMenu.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/level/LevelDataManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// An empty cell gives the enum's zero value, while a text that names no member throws, so a
// misspelt cell stops the load instead of passing as a default.
template <class E>
E ReadEnumCell(const ConfigRow& row, const std::string& column) {
    const std::string cell = row.GetString(column);
    const std::optional<E> member = cell.empty() ? E{} : EnumParse<E>(cell);
    if (!member)
        throw Error("Unknown " + column + ": " + cell);
    return *member;
}

// An object counts for the first-tier objects that were merged into it.
int64_t MergeWeight(int itemLevel) {
    // Three objects merge into one of the next tier, so levels 1, 2, 3 and 4 weigh 1, 3, 9 and 27.
    // The exponent stops at 20, and as 3 to the 20th no longer fits 32 bits, the weight is 64 bits
    // wide.
    return itemLevel < 1 ? 1 : static_cast<int64_t>(std::pow(3.0, std::min(itemLevel - 1, 20)));
}

int ToPrice(int64_t cost) {
    return static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
}

} // namespace

bool ZoIAPStoreHelper::IsValidTag(const std::vector<std::string>& tags) {
    return tags.empty() || Lists::Contains(tags, "default");
}

std::vector<std::string> ZoIAPStoreHelper::ReadTags(const ConfigRow& row) {
    return Lists::Select(Text::Split(row.GetString("Tag"), ',', Text::RemoveEmpty),
                         [](const std::string& tag) { return Text::Trim(tag); });
}

CurrencyID ZoIAPStoreHelper::ReadCurrency(const ConfigRow& row) {
    return ReadEnumCell<CurrencyID>(row, "Currency");
}

// The prefab name is initialised last because it reads ObjectDef: members are set in the order the
// class declares them, so m_prefabName must stay declared after it. Without a definition the
// cell's own text serves as the name.
CatalogItem::CatalogItem(const ConfigRow& row)
    : SaveID(row.GetString("Save ID")),
      ObjectDef(MatchObjectDefinition::GetDefinition(row.GetString("Prefab"))),
      CurrencyType(ZoIAPStoreHelper::ReadCurrency(row)),
      StarsToUnlock(row.GetInt("Stars to Unlock")),
      BaseCost(row.GetInt("Cost")),
      CostIncrement(row.GetInt("Cost Increment")),
      order(row.GetInt("Order")),
      Tags(ZoIAPStoreHelper::ReadTags(row)),
      m_prefabName(ObjectDef ? ObjectDef->PrefabName : row.GetString("Prefab")) {
    if (!HasCostIncrement())
        return;
    CostIncrementCategory = ReadEnumCell<CategoryID>(row, "Cost Increment Category");
    if (!row.ContainsKey("Cost Increment Category"))
        GuiManager::ErrorMessage("Expected build definition " + row.GetString("Prefab") +
                                 " to have a Cost Increment Category because it has a Cost Increment.");
}

// With a base cost of 100, an increment of 10, and one level 1 and one level 3 object owned, the
// weights add up to 10 and the price is 200. Loot treasures count as well as objects in the world.
int64_t CatalogItem::UncappedCost() const {
    if (!HasCostIncrement())
        return BaseCost;
    int64_t owned = Lists::Sum(DrawnObject::GetLootTreasuresList(CostIncrementCategory), MergeWeight);
    for (const Ref<DrawnObject>& object : DrawnObject::GetDrawnObjectsByCategoryID(CostIncrementCategory))
        owned += object ? MergeWeight(object->Definition->ItemLevel) : 0;
    return BaseCost + owned * CostIncrement;
}

int CatalogItem::GetCurrentCost() const {
    return ToPrice(UncappedCost());
}

// Having enough stars does not open a row; the player's activation must be saved too. Rows that
// ask for no stars are open from the start.
bool CatalogItem::Unlocked() const {
    return StarsToUnlock < 1 || ShopSaveManager::DidPlayerActivateUnlock(SaveID);
}

int CatalogItem::UnlockIn() const {
    return std::max(0, StarsToUnlock - LevelDataManager::TotalStarsEarned());
}

bool CatalogItem::HasTag(const std::string& tag) const {
    return Lists::Contains(Tags, tag);
}

// False sorts before true, so a row with order 50 that is ready to unlock still precedes a locked
// row that needs 5 stars.
bool CatalogItem::ComesBefore(const CatalogItem& other) const {
    const auto rank = [](const CatalogItem& item) {
        return std::pair(item.Locked(), item.Locked() ? item.StarsToUnlock : item.order);
    };
    return rank(*this) < rank(other);
}

BuildMenu_ItemDefinition::BuildMenu_ItemDefinition(const ConfigRow& row)
    : CatalogItem(row),
      BuildSitePrefabName(row.GetString("Build Site Prefab")),
      BuildTime_Hours(row.GetInt("Build Hrs")),
      BuildTime_Mins(row.GetInt("Build Mins")),
      BuildTime_Seconds(row.GetInt("Build Secs")),
      SpeedUpCost(row.GetInt("Speed Up Cost")),
      ShowInHomeMenu(row.GetBool("Show in Home Menu")),
      ShowInLevelMenu(row.GetBool("Show in Level Menu")) {}

void BuildMenu_ItemDefinition::Init_LoadDefinitions() {
    Component_Kivo_BuildMenu::MenuItemDefinitions.clear();
    OrderedSet<std::string> accepted;
    for (const ConfigRow& row : ConfigService::GetTable("Catalog_Build")) {
        if (!row.ContainsKey("Prefab"))
            continue;
        const auto item = MakeShared<BuildMenu_ItemDefinition>(row);
        // The tag test comes first, so a row that fails it does not use up its save ID, and a
        // later row with the same ID can still be accepted.
        if (ZoIAPStoreHelper::IsValidTag(item->Tags) && accepted.Add(item->SaveID))
            Component_Kivo_BuildMenu::MenuItemDefinitions.push_back(item);
    }
}

// Without a tag of its own a row counts lasting increments under its save ID; rows that name the
// same tag raise each other's price.
ShopMenu_ItemDefinition::ShopMenu_ItemDefinition(const ConfigRow& row)
    : CatalogItem(row),
      Limit(row.GetInt("Purchase Limit", -1)),
      CostCap(row.GetInt("Cost Cap", -1)),
      ShowInShopMenu_Eggs(row.GetBool("Show in Egg Shop")),
      ShowInShopMenu_Chest(row.GetBool("Show in Chest Shop")),
      PermaIncrementTag(row.GetString("Perma Increment Tag", SaveID)),
      PermaCostIncrement(row.GetInt("Perma Cost Increment")) {
    if (row.ContainsKey("Required Discovery"))
        RequireDiscoveryOf = MatchObjectDefinition::GetDefinition(row.GetString("Required Discovery"));
}

void ShopMenu_ItemDefinition::Init_LoadDefinitions() {
    Component_Kivo_ShopMenu::MenuItemDefinitionsPerTag.clear();
    OrderedSet<std::string> accepted;
    for (const char* table : {"Catalog_Shop", "Catalog_Shop_Event"}) {
        for (const ConfigRow& row : ConfigService::GetTable(table)) {
            // One set spans both tables, so a row of the event table is dropped if the shop table
            // already used its save ID. A row without tags is read but lands in no list.
            if (!row.ContainsKey("Prefab") || !accepted.Add(row.GetString("Save ID")))
                continue;
            const auto item = MakeShared<ShopMenu_ItemDefinition>(row);
            for (const std::string& tag : item->Tags)
                Component_Kivo_ShopMenu::MenuItemDefinitionsPerTag[tag].push_back(item);
        }
    }
}

int ShopMenu_ItemDefinition::GetCurrentCost() const {
    const int cost =
        ToPrice(UncappedCost() + (HasPermaCostIncrement() ? PermaCostIncManager::GetIncrement(PermaIncrementTag) : 0));
    // A cap below the base cost is ignored, as is the default of -1. With a base of 100 and a
    // computed 180, a cap of 150 gives 150, but a cap of 80 leaves 180.
    return CostCap >= BaseCost ? std::min(cost, CostCap) : cost;
}

bool ShopMenu_ItemDefinition::CanShowInShop() const {
    // Relies on the discovery states being declared in order of progress.
    return !RequireDiscoveryOf ||
           RequireDiscoveryOf->m_discoveryState >= DiscoveryItemStateID::JustDiscoveredAndUnlockable;
}
