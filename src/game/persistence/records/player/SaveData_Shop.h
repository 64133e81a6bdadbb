#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class SaveData_ShopBuyInfo;

SYNC_KEYS(Shop, UnlocksActivatedByPlayer, HardCoinIDsPurchased, DailyPass, DidPurchasePremiumLand,
          DidPurchaseStarterPack, EventTimedOffersPurchased, PurchasedTimedBundleChests, PurchasedProgressionDupes,
          SmartTimedShopEntries, DidPurchasePremiumLand2, DidPurchasePremiumLand3, ShopLimitedItems,
          lastBuyDataTimeDict, DidPurchasePremiumLand4, PremiumLand4StartTime);
SYNC_KEYS(TimedShopEntry, TimedShopId, PrefabId, SaleLimit, TimesPurchased);
SYNC_KEYS(ShopLimitedItem, PrefabId, TotalPurchased);

// One offer of the timed shop.
class SaveData_TimedShopEntry : public SyncForm, public TwinByteForms {
public:
    std::string m_timedShopId;
    std::string m_prefabId;
    int m_saleLimit = 0;
    int m_timesPurchased = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// How often an item with a purchase limit was bought.
class SaveData_ShopLimitedItem : public SyncForm, public TwinByteForms {
public:
    std::string m_prefabId;
    int m_totalPurchased = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// The shop's part of the player record. The four second-generation passes are written from their holder, not from
// the fields, and reading hands them to it at once.
class SaveData_Shop : public SyncForm, public TwinByteForms {
public:
    // The record of each second-generation pass as its holder keeps it, by index (organize, voriv, no-ads, no-ads
    // monthly); the holder gives it as the program starts. Without it the passes are written as none.
    static void SetHeldPasses(Shared<SaveData_DailyPass> (*heldPass)(int index)) { s_heldPass = heldPass; }

    std::optional<std::vector<std::string>> UnlocksActivatedByPlayer;
    std::optional<std::vector<std::string>> HardCoinIDsPurchased;
    Shared<SaveData_DailyPass> m_dailyPass;
    Shared<SaveData_DailyPass> m_dailyPass_v2_Organize;
    Shared<SaveData_DailyPass> m_dailyPass_v2_Voriv;
    Shared<SaveData_DailyPass> m_dailyPass_v2_NoAds;
    Shared<SaveData_DailyPass> m_dailyPass_v2_NoAds_Monthly;
    bool DidPurchasePremiumLand = false;
    bool DidPurchaseStarterPack = false;
    std::vector<std::string> EventTimedOffersPurchased;
    std::vector<std::string> PurchasedTimedBundleChests;
    std::vector<std::string> PurchasedProgressionDupes;
    std::vector<Shared<SaveData_TimedShopEntry>> SmartTimedShopEntries;
    bool DidPurchasePremiumLand2 = false;
    bool DidPurchasePremiumLand3 = false;
    bool DidPurchasePremiumLand4 = false;
    std::vector<Shared<SaveData_ShopLimitedItem>> ShopLimitedItems;
    OrderedMap<std::string, Shared<SaveData_ShopBuyInfo>> lastBuyDataTimeDict;
    bool DidPurchasePremiumLand5 = false;

private:
    using BuyInfos = std::vector<Shared<SaveData_ShopBuyInfo>>;

    static inline Shared<SaveData_DailyPass> (*s_heldPass)(int index) = nullptr;

    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    void VisitLastBuys(bool reading, const std::function<void(BuyInfos&)>& visit);
    void VisitPasses(bool reading, const std::function<void(int, Shared<SaveData_DailyPass>&)>& visit);
};
