#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/SalesPackData.h"

// The remotely configured sales: which are on view now, what their items have sold in this cycle, and buying them.
class SalesPackSystem : public SingletonClass<SalesPackSystem> {
public:
    // Raised as what the sales offer changes, when the HUD's button of the sales shows it.
    static inline Event<> OnChanged;
    // What the open sales panel hears: that it lays itself out again (going back to its first tab, or not), and that
    // the increment offer was paid.
    static inline Event<bool> OnPanelReset;
    static inline Event<> OnIncrementPaid;

    static constexpr const char* RemoteConfig_Sales_IsOpen = "sales_open";
    static constexpr const char* RemoteConfig_Sales_Increment = "sales_pack_increment";
    static constexpr const char* RemoteConfig_Sales_Monthcard = "sales_pack_monthcard";
    static constexpr const char* RemoteConfig_Sales_OnePack_Gems = "sales_pack_gems";
    static constexpr const char* RemoteConfig_Sales_OnePack_Pay = "sales_pack_iap";
    static constexpr const char* RemoteConfig_Sales_Packlist = "sales_pack_list_iap";
    static constexpr const char* RemoteConfig_Sales_Store = "sales_store_gems";
    static constexpr const char* SalesPackSaveKey = "sales_pack_save";
    static constexpr const char* Sales_Prefix = "sales_";
    static constexpr const char* Sales_Increment_Prefix = "sales_increment_";
    static constexpr const char* Sales_Monthcard_Prefix = "sales_monthcard_";
    static constexpr const char* Sales_OnePack_Gems_Prefix = "sales_one_gems_";
    static constexpr const char* Sales_OnePack_Pay_Prefix = "sales_one_iap_";
    static constexpr const char* Sales_Packlist_Prefix = "sales_list_";
    static constexpr const char* Sales_Store_Prefix = "sales_store_";
    static constexpr const char* PanelKey = "Kivo/UIPanel_SalesPackIntegration";
    static constexpr const char* incrementPipStr = "incrementPipStr_2";
    static constexpr const char* monthPipStr = "monthPipStr_2";

    void InitSystem();
    std::map<std::string, Shared<SalesPack_SaveData>> LoadData() const;
    void CreateSalesPacks(const std::map<std::string, Shared<SalesPack_SaveData>>& saved);
    void SaveData() const;
    void RefreshShowList();
    void UpdateRefreshShowList();
    void RefreshUIPanel(bool resetCurrentTab) const;
    void UpdatePower(int power);
    bool CanShowMainPanelIcon();
    void BuyPack(const std::string& salesId);
    void OnBuySuccessCB(const std::string& salesId);
    Shared<SalesPackItem> TryGetIncrementPack() const;
    void CloseIncrementPack();
    bool isNeedMonthCardPip(bool& isWaiting);
    bool isNeedMonthCardPip(bool& isWaiting, std::array<bool, 3>& indexList);
    bool isNeedIncrementPip() const;

    bool InitSuccess = false;
    std::vector<Shared<SalesPackData_Base>> ShowSalesPackList;
    std::vector<Shared<SalesPackData_Base>> AllSalesPackList;
    OrderedMap<std::string, Shared<SalesPackItem>> AllSalesBuyPackDict;
    OrderedMap<std::string, Shared<SalesPackItem>> IncrementPackDict;
    OrderedMap<std::string, Shared<SalesPackItem>> MonthcardPackDict;
    DateTimeOffset NextRefreshDate = DateTimeOffset::MaxValue();
    bool isEnoughTumlinPower = false;
    int powerLimit = 0;
    bool isDelayedCall = false;
    bool isRemoved = false;
    // Written by the daily gem pass: when its 30 days end, or the minimum once it has run out.
    DateTime monthLeftTime;
    bool isRefresh30daysCard = false;
    bool isNeedMonthPip_1 = false;
    bool isNeedMonthPip_2 = false;
    bool isNeedMonthPip_3 = false;

private:
    using Saved = std::map<std::string, Shared<SalesPack_SaveData>>;
    void ReadIncrement(const Json& packs, const Saved& saved);
    void ReadMonthcard(const Json& packs, const Saved& saved);
    void ReadOnePacks(const Json& packs, const Saved& saved, bool paid);
    void ReadPackLists(const Json& packs, const Saved& saved);
    void ReadStores(const Json& packs, const Saved& saved);
    // Reads the packs of many items, each item's sales id numbered by its place in its pack: `rewardsOf` reads an
    // entry's rewards, where none passes the entry over, and `itemOf` makes its item.
    template <class Data, class RewardsOf, class ItemOf>
    void ReadItemPacks(const Json& packs, const Saved& saved, const char* prefix, RewardsOf rewardsOf, ItemOf itemOf);
    void AddItem(const std::string& salesId, const Shared<SalesPackItem>& item,
                 OrderedMap<std::string, Shared<SalesPackItem>>* table = nullptr);
};
