#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/RemoteValue3DayPackData.h"

class PremiumCurrencyPackDefinition;

// Three products and a free gift, sold in a cycling window. No panel sells them; their purchase is recorded here.
struct SuperThreePackData {
    bool HasBuyIndex(int index) const { return (buyInfo >> index & 1) != 0; }
    bool HasBuyAllItem() const { return HasBuyIndex(0) && HasBuyIndex(1) && HasBuyIndex(2); }
    bool IsFreeItemCollected() const { return isCollectedFree; }
    bool TryCollectedFreeItem();

    // Product 1, 2 or 3, and its discount text.
    Shared<PremiumCurrencyPackDefinition>& packItem(int number);
    std::string& discount(int number);

    // The buy state's keys in the game's key/value store.
    static constexpr const char* MMKey_SuperThreeEndDate = "SuperThreeBuyEndDate";
    static constexpr const char* MMKey_SuperThreeBuyInfo = "SuperThreeBuyInfo";
    static constexpr const char* MMKey_SuperThreeCollectedFree = "SuperThreeCollectedFree";

    bool hasLoadData = false;
    DateTimeOffset startDate;
    DateTimeOffset endDate;
    Shared<PremiumCurrencyPackDefinition> packItem1, packItem2, packItem3;
    std::string discount1, discount2, discount3;
    std::vector<GiftReward> freegiftRewardList;
    int32_t buyInfo = 0;
    bool isCollectedFree = false;
};

// A window in which the listed shop packs give double.
struct DoubleRewardPackData {
    bool IsCurrent(DateTimeOffset now) const { return now >= startDate && now < endDate; }

    bool hasLoadData = false;
    DateTimeOffset startDate;
    DateTimeOffset endDate;
    std::vector<std::string> doubleSaveIDList;

    // The window that a tip last found current; the tip counts down to its end.
    static inline DateTimeOffset currentStartDate;
    static inline DateTimeOffset currentEndDate;
};

// The offers pushed at the player from the HUD: the super three pack, the double-reward windows with their daily tip,
// and the 3-day value pack.
class PushPackSystem : public SingletonClass<PushPackSystem> {
public:
    static constexpr const char* SaveKey_ShowDoublePackReward = "SaveKey_ShowDoublePackReward";
    static constexpr const char* SaveKey_ShowDoublePackRewardXmas = "SaveKey_ShowDoublePackRewardXmas";

    void InitSystem();
    void ReloadGame() { isInit = false; }
    bool IsDoublePackReward(const std::string& saveID);
    // Whether the day's plain or Christmas double-reward tip is due; its panel marks the day as it shows.
    bool CanShowDoublePackReward();
    bool CanShowDoublePackRewardXmas();
    // Whether anything was delivered.
    bool BuySuperThreeItemsSuccessCB(const Shared<PremiumCurrencyPackDefinition>& def);
    bool CanShowSuperThreePack();
    std::string GetSuperThreePackBestReward();

    // Reads "SuperValuePack3" at a moment.
    void ReadSuperThreePack(const std::string& text, DateTimeOffset now);
    static std::optional<std::vector<DoubleRewardPackData>> ReadDoubleRewardPacks(const std::string& text);

    Shared<SuperThreePackData> SuperThreePack;
    std::vector<DoubleRewardPackData> DoubleRewardPackList;
    std::vector<DoubleRewardPackData> DoubleRewardPackXmasList;
    Shared<RemoteValue3DayPackData> SuperThreeDayPack;
    bool isInit = false;
    bool GetRemoteConfigSuccess_SuperThreePack = false;
    bool GetRemoteConfigSuccess_DoubleRewardPack = false;
    bool GetRemoteConfigSuccess_DoubleRewardPackXmas = false;

private:
    bool TipGatesOpen() const;
    // The moment of the look when a double-reward window of the list holds now, which becomes the current one, and
    // its tip has not been shown today by the stamp under `shownKey`; `loaded` is read once the system is set up.
    std::optional<DateTimeOffset> DoublePackTipDue(const bool& loaded, const std::vector<DoubleRewardPackData>& windows,
                                                   const char* shownKey);
};
