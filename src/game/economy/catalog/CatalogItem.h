#pragma once

#include "game/core/data/ConfigRow.h"
#include "game/core/data/CurrencyID.h"
#include "game/world/definitions/CategoryID.h"

class MatchObjectDefinition;

// What the rows of the shop and build catalogues share: an object, a price that grows with the objects of a category
// that the player owns, and a lock that stars open.
class CatalogItem {
public:
    explicit CatalogItem(const ConfigRow& row);
    virtual ~CatalogItem() = default;

    virtual int GetCurrentCost() const;
    bool HasCostIncrement() const { return CostIncrement > 0; }
    const std::string& PrefabName() const { return m_prefabName; }

    // Exactly one of these three holds. A row with enough stars is ready until the player taps its card.
    bool Unlocked() const;
    bool Locked() const { return !Unlocked() && UnlockIn() > 0; }
    bool ReadyToUnlock() const { return !Unlocked() && UnlockIn() == 0; }
    // The stars still missing.
    int UnlockIn() const;
    bool HasTag(const std::string& tag) const;
    // The order of cards: locked rows last, by their stars; the others by their "Order".
    bool ComesBefore(const CatalogItem& other) const;

    std::string SaveID;
    Shared<MatchObjectDefinition> ObjectDef;
    CurrencyID CurrencyType = CurrencyID::NONE;
    int StarsToUnlock = 0;
    int BaseCost = 0;
    int CostIncrement = 0;
    CategoryID CostIncrementCategory{};
    int order = 0;
    std::vector<std::string> Tags;

protected:
    int64_t UncappedCost() const;

private:
    std::string m_prefabName;
};

class ZoIAPStoreHelper {
public:
    // Whether a row with these tags belongs in this build.
    static bool IsValidTag(const std::vector<std::string>& tags);
    static std::vector<std::string> ReadTags(const ConfigRow& row);
    static CurrencyID ReadCurrency(const ConfigRow& row);
};

// A row of "Catalog_Build". Buying it places a build site, which creatures turn into the building.
class BuildMenu_ItemDefinition : public CatalogItem {
public:
    explicit BuildMenu_ItemDefinition(const ConfigRow& row);
    static void Init_LoadDefinitions();

    const std::string& Prefab() const { return PrefabName(); }
    float BuildSeconds() const {
        return static_cast<float>(BuildTime_Hours * 3600 + BuildTime_Mins * 60 + BuildTime_Seconds);
    }

    std::string BuildSitePrefabName;
    int BuildTime_Hours = 0;
    int BuildTime_Mins = 0;
    int BuildTime_Seconds = 0;
    int SpeedUpCost = 0; // Gems.
    bool ShowInHomeMenu = false;
    bool ShowInLevelMenu = false;
};

// A row of "Catalog_Shop" or "Catalog_Shop_Event". Its tags say where it is offered.
class ShopMenu_ItemDefinition : public CatalogItem {
public:
    explicit ShopMenu_ItemDefinition(const ConfigRow& row);
    static void Init_LoadDefinitions();

    int GetCurrentCost() const override;
    bool CanShowInShop() const;
    bool HasLimit() const { return Limit > 0; }
    bool HasPermaCostIncrement() const { return PermaCostIncrement > 0; }

    int Limit = -1;
    int CostCap = -1;
    bool ShowInShopMenu_Eggs = false;
    bool ShowInShopMenu_Chest = false;
    std::string PermaIncrementTag;
    int PermaCostIncrement = 0; // Added for good at every purchase of a row with that tag.
    Shared<MatchObjectDefinition> RequireDiscoveryOf;
};
