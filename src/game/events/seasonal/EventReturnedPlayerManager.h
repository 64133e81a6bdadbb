#pragma once

#include "game/core/patterns/Singleton.h"

// One day of the returned player's login rewards; an empty name is an empty slot.
struct ReturnedRewardItem {
    int dayIndex = 0;
    std::string rewardName1;
    int rewardNum1 = 0;
    std::string rewardName2;
    int rewardNum2 = 0;
    std::string rewardName3;
    int rewardNum3 = 0;
};

// The three tiers of seven days, chosen by the power recorded when a period began.
struct ReturnedRewardData {
    std::vector<ReturnedRewardItem> returnedRewardItems_1;
    int limit_1 = 0;
    std::vector<ReturnedRewardItem> returnedRewardItems_2;
    int limit_2 = 0;
    std::vector<ReturnedRewardItem> returnedRewardItems_3;
};

struct ReturnedGiftItemData {
    // "Gems" stands for the premium currency.
    std::string prefabName;
    int num = 0;
};

// One gift pack: what it holds, how often it can be bought, and its product.
struct ReturnedGiftData {
    int payId = 0;
    int buyLimit = 0;
    // How many items the card shows, which picks its layout.
    int itemNum = 0;
    int discountPercent = 0;
    float itemPrice = 0;
    std::vector<ReturnedGiftItemData> items;
};

struct EventReturnedGiftLists {
    std::vector<ReturnedGiftData> returnedGiftData;
};

// Welcomes back a player who stayed away for 30 days or more: for 8 days it offers seven daily login rewards from a
// tier picked by the player's power, and a few gift packs. Its state is kept in the save set ("RT_*") and copied to the
// "returned_event" cloud document once saved.
class EventReturnedPlayerManager : public SingletonClass<EventReturnedPlayerManager> {
public:
    static constexpr const char* EventName = "ReturnedEvent";
    static constexpr const char* Key_LastLoginTime = "RT_LastLoginTime";
    static constexpr const char* Key_StartTime = "RT_StartTime";
    static constexpr const char* Key_LoginRewardsState = "RT_LoginRewardsState";
    static constexpr const char* Key_GiftPackBuyNum = "RT_GiftPackBuyNum";
    static constexpr const char* Key_TumlinPower = "RT_TumlinPower";
    static constexpr int kDays = 7;
    static constexpr int kPacks = 5;

    EventReturnedPlayerManager();

    // Reads the document, then checks whether a period runs once the server time is known.
    void LoadEventSaveData();
    bool isOpen() const;
    DateTime GetStartTime() const;
    DateTime GetEndTime() const;
    std::string GetEndDate() const;
    bool shouldShowGiftPannel() const;
    std::vector<ReturnedRewardItem> GetRewardList() const;
    void InitEventConfig() { returnedRewardItems = GetRewardList(); }
    bool CanGetReward(int dayIndex) const;
    bool CheckRewardState(int dayIndex) const;
    bool checkOneDayCanGetReward(int dayIndex) const;
    bool ShouldShowPip() const;
    // Grants day `rewardIndex` (from 1); the caller tests first that it can be had.
    void ClaimReturnedReward(int rewardIndex);
    void SaveEventSaveData() const;
    // Books a purchase of pack `index` and saves.
    void AddGiftPackBuy(int index);
    int GiftPackBuys(int index) const;

    void ShowEventPanelPopup();
    void DelayShowEventPanelPopup();
    void ShowEventPanelLoginReward();
    void ShowEventPanelPackages();

    // A "yyyyMMdd" text as 00:00 UTC of that day; the minimum date when unreadable.
    static DateTime ParseDay(const std::string& text);
    static std::string DayText(DateTime day);

    const EventReturnedGiftLists& GiftLists() const { return eventReturnedGiftLists; }
    const std::vector<ReturnedRewardItem>& RewardItems() const { return returnedRewardItems; }

    ReturnedRewardData returnedRewardData;
    EventReturnedGiftLists eventReturnedGiftLists;
    const TimeSpan eventOpenLimitUnLoginTime = TimeSpan::FromDays(30);
    const TimeSpan eventOpenTime = TimeSpan::FromDays(8);
    const int limitedTumlinPower = 40;

    std::string lastLoginTime;
    std::string returnedRewardStartTime;
    std::vector<bool> loginRewardsState;
    std::vector<int> giftPackBuyNum;
    int tumlinPower = 0;

    bool isSync = false;
    bool returnedRewardOpen = false;
    std::vector<ReturnedRewardItem> returnedRewardItems;
    bool hasShowEntry = false;

    // Applies a read document; separate from the read so that tests can hand one in.
    void ApplyDocument(const Json& values);
    void CheckOpenState();

private:
    void LoadAssets();
};
