#pragma once

#include "game/economy/rewards/RewardPackItem.h"

class PremiumCurrencyPackDefinition;

NAMED_ENUM(SalesPackType, OnePack = 0, PackList = 1, Store = 2, Increment = 3, Monthcard = 4)

// What one buyable offer of a sale has been bought in its cycle, and the rewards frozen for that cycle.
struct SalesPack_SaveData {
    static constexpr int CurrentVersion = 1;

    SalesPack_SaveData() = default;
    SalesPack_SaveData(std::string salesId, DateTimeOffset lastStartDate, int boughtCount,
                       std::optional<std::vector<RewardPackItem>> rewards)
        : SalesID(std::move(salesId)),
          LastStartDate(lastStartDate),
          BoughtCount(boughtCount),
          RewardPackItems(std::move(rewards)) {}

    void AddBoughtCount() { ++BoughtCount; }
    void ResetBoughtCount(DateTimeOffset date, std::optional<std::vector<RewardPackItem>> rewards);
    Json GetSaveDict() const;
    // None for a value that is no object.
    static Shared<SalesPack_SaveData> ToSaveData(const Json& dict);

    int DataVersion = 0;
    std::string SalesID;
    DateTimeOffset LastStartDate = DateTimeOffset::MinValue();
    int BoughtCount = 0;
    std::optional<std::vector<RewardPackItem>> RewardPackItems;
};

// One buyable offer of a sale: for real money through the store, or for gems.
class SalesPackItem {
public:
    // An item of the progressive offer.
    static Shared<SalesPackItem> Increment(std::string title, std::string salesId, int payId, float price, int limit,
                                           std::string discount, std::vector<RewardPackItem> rewards,
                                           Shared<SalesPack_SaveData> record);
    // An item of the month card.
    static Shared<SalesPackItem> Monthcard(int payId, int gems, float price, std::string title, std::string salesId,
                                           std::vector<RewardPackItem> rewards, Shared<SalesPack_SaveData> record);
    // A one pack or a store item sold for gems.
    static Shared<SalesPackItem> ForGems(int gems, std::string discount, int limit, std::vector<RewardPackItem> rewards,
                                         Shared<SalesPack_SaveData> record);
    // A one pack or a pack-list item sold through the store.
    static Shared<SalesPackItem> Paid(int payId, float price, std::string discount, int limit,
                                      std::vector<RewardPackItem> rewards, Shared<SalesPack_SaveData> record);

    bool CanBuy() const;
    bool ShowDiscount() const { return !Discount.empty(); }
    int Remaining() const { return SaveData ? std::max(LimitCount - SaveData->BoughtCount, 0) : 0; }
    std::string SalesID() const { return SaveData ? SaveData->SalesID : ""; }
    // The catalogue entry through which it is bought and shown; made once, none without a sales id.
    Shared<PremiumCurrencyPackDefinition> PackDefinition();
    void OverrideRewardFromSaveData(const std::optional<std::vector<RewardPackItem>>& list);

    Shared<SalesPack_SaveData> SaveData;
    bool IsPay = false;
    int PayID = -1;
    float Price = 99;
    int GemsCount = 0;
    std::string Discount;
    int LimitCount = 0;
    std::string SaveID;
    std::string TitleStr;
    std::vector<RewardPackItem> RewardPackItems;

private:
    Shared<PremiumCurrencyPackDefinition> _packDefinition;
};

// A sale in a window that may repeat every `cycleDate` days.
class SalesPackData_Base {
public:
    SalesPackData_Base(int sortIndex, SalesPackType type, std::string title, std::string startText, std::string endText,
                       int cycle, bool ignoreWindow);
    virtual ~SalesPackData_Base() = default;

    // Moves the window to the cycle that holds now, or the next one, and says whether it is on view; then a new
    // cycle starts every item's count afresh and freezes its rewards.
    virtual void RefreshDate();
    // The window alone, at a given moment.
    void RefreshWindow(DateTimeOffset now);
    // The items the sale sells, in order; none for the increment and month card sales.
    virtual std::vector<Shared<SalesPackItem>> Items() const { return {}; }

    int SortIndex = 0;
    SalesPackType PackType = SalesPackType::OnePack;
    std::string Title;
    DateTimeOffset StartDate;
    DateTimeOffset EndDate;
    bool CanShow = false;
    DateTimeOffset NextRefreshDate = DateTimeOffset::MaxValue();
    std::string startDateStr;
    std::string endDateStr;
    int cycleDate = 0;
    bool isIngoreTimeDate = false;

protected:
    void SyncItems() const;
};

struct SalesPackData_OnePack : SalesPackData_Base {
    SalesPackData_OnePack(int sort, std::string title, std::string start, std::string end, int cycle,
                          Shared<SalesPackItem> item);
    std::vector<Shared<SalesPackItem>> Items() const override { return {OnePackItem}; }
    std::string SalesID() const { return OnePackItem ? OnePackItem->SalesID() : ""; }

    Shared<SalesPackItem> OnePackItem;
};

struct SalesPackData_PackList : SalesPackData_Base {
    SalesPackData_PackList(int sort, std::string title, std::string start, std::string end, int cycle,
                           std::vector<Shared<SalesPackItem>> items);
    std::vector<Shared<SalesPackItem>> Items() const override { return PackItems; }

    std::vector<Shared<SalesPackItem>> PackItems;
};

struct SalesPackData_Store : SalesPackData_Base {
    SalesPackData_Store(int sort, std::string title, std::string start, std::string end, int cycle,
                        std::vector<Shared<SalesPackItem>> items);
    std::vector<Shared<SalesPackItem>> Items() const override { return StoreItems; }

    std::vector<Shared<SalesPackItem>> StoreItems;
};

struct SalesPackData_Increment : SalesPackData_Base {
    SalesPackData_Increment(int sort, std::string title, std::string start, std::string end, int cycle, bool permanent)
        : SalesPackData_Base(sort, SalesPackType::Increment, std::move(title), std::move(start), std::move(end), cycle,
                             permanent) {}
};

struct SalesPackData_Monthcard : SalesPackData_Base {
    SalesPackData_Monthcard(int sort, std::string title, std::string start, std::string end, int cycle, bool permanent)
        : SalesPackData_Base(sort, SalesPackType::Monthcard, std::move(title), std::move(start), std::move(end), cycle,
                             permanent) {}
};
