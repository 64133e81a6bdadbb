#pragma once

class PremiumCurrencyPackDefinition;
class SaveData_Shop;
class SaveData_ShopBuyInfo;
class SaveData_ShopLimitedItem;
class SaveData_TimedShopEntry;
class TimedShopMenu_ItemDefinition;

// What the player has unlocked and bought in the shops. It is saved inside the player record.
class ShopSaveManager {
public:
    static Shared<SaveData_Shop> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_Shop>& data);
    // What the camp played in a world that ends had bought goes with it, its month card too: the next world starts
    // with a new player's shop.
    static void ForgetCamp();

    static bool DidPlayerActivateUnlock(const std::string& saveId);
    static void NewUnlockActivated(const std::string& saveId);
    static void HardCoinPurchaseMade(const Shared<PremiumCurrencyPackDefinition>& pack);
    static void PurchaseNow(const Shared<PremiumCurrencyPackDefinition>& pack);
    // Notes the present time under any id.
    static void Stamp(const std::string& saveId);
    static bool IsBuyToday(const Shared<PremiumCurrencyPackDefinition>& pack);
    // In ticks; 0 for a product never bought.
    static int64_t GetBuyTime(const std::string& saveId);
    static void PurchasedTimedBundleChest(const std::string& id);
    static bool HasPurchasedTimedBundleChest(const std::string& id);
    static void PurchasedProgressionDupe(const std::string& progressionDupeId);
    static bool HasPurchasedProgressionDupe(const std::string& progressionDupeId);
    static void EventTimedOfferPurchased(const std::string& id);
    static Shared<SaveData_TimedShopEntry> GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition& item);
    static void PurchaseSmartTimedShopItem(const TimedShopMenu_ItemDefinition& item);
    static int GetLimitedPurchases(const std::string& prefabName);
    static void CountLimitedPurchase(const std::string& prefabName);
    // The flag of premium land 1 to 5.
    static bool& PremiumLandFlag(int land);

    static void Debug_ResetOneTimePurchases() { HardCoinPurchases.clear(); }
    static void Debug_ResetShopUnlocks() { PlayerActivatedUnlocks.clear(); }
    static void Debug_ResetTimedShopEntries() { SmartTimedShopEntries.clear(); }

    static inline std::vector<std::string> PlayerActivatedUnlocks, HardCoinPurchases, TimedBundleChests,
        ProgressionDupes, EventTimedOffers;
    static inline std::vector<Shared<SaveData_TimedShopEntry>> SmartTimedShopEntries;
    static inline std::vector<Shared<SaveData_ShopLimitedItem>> ShopLimitedItems;
    static inline OrderedMap<std::string, Shared<SaveData_ShopBuyInfo>> lastBuyDataTimeDict;
    static inline bool DidPurchaseStarterPack = false;
    static inline bool DidPurchasePremiumLand = false;
    static inline bool DidPurchasePremiumLand2 = false;
    static inline bool DidPurchasePremiumLand3 = false;
    static inline bool DidPurchasePremiumLand4 = false;
    static inline bool DidPurchasePremiumLand5 = false;
};
