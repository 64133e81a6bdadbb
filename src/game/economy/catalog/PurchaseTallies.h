#pragma once

class SaveData_PermaCostIncs;

// The price rises that purchases leave for good, by tag.
class PermaCostIncManager {
public:
    static void ItemPurchasedWithIncrementTag(const std::string& tag, int incrementAmount);
    static int GetIncrement(const std::string& tag);
    static Shared<SaveData_PermaCostIncs> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data);
    // The rises are their world's: a second start in one process begins with none.
    static void ForgetTheWorld() { PermaIncrements.Clear(); }

private:
    static inline OrderedMap<std::string, int> PermaIncrements;
};

// How often each object was bought, by name.
class PurchaseHistoryManager {
public:
    static int Count();
    static std::vector<std::string> GetPurchasedItemsNames();
    static int GetPurchaseCount(const std::string& name);
    static void SetPurchaseCount(const std::string& name, int count);
    static void IncPurchaseCount(const std::string& name) { SetPurchaseCount(name, GetPurchaseCount(name) + 1); }
    // The counts are their world's: a second start in one process begins with none.
    static void ForgetTheWorld() { PurchaseHistory.Clear(); }

private:
    static inline OrderedMap<std::string, int> PurchaseHistory;
};

// Which variant of each premium land the camp's map holds.
struct PremiumLandDynamicState {
    static inline int PremiumLand_1_MapIndex = 0;
    static inline int PremiumLand_2_MapIndex = 0;
    static inline int PremiumLand_3_MapIndex = 0;
    static inline int PremiumLand_4_MapIndex = 0;
    static inline int PremiumLand_5_MapIndex = 0;
};
