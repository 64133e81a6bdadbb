#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"

class PremiumCurrencyPackDefinition;
class RewardItem;
class SaveData_Event;
struct Activity_Rank_PlayerData;
struct Activity_Rank_Reward;
struct ZoEventProgress;

// The service layer over the live event that has an event level of its own: its track of reward tiers and the gold
// pass that adds a second reward to each, the vault of four cards with a free one every three hours, the reward for
// finishing every goal of the level, the event packs, and the names that the event's custom data gives its icons.
// Nothing of it is saved but the key/value entries named below and the fields it sets in the event record.
class ActivitySystem_Moon : public SingletonClass<ActivitySystem_Moon> {
public:
    // The key of the end panel, and what it hears while it is open: that the premium pass was paid.
    static constexpr const char* kEndPanelKey = "Kivo/UIPanel_Activity_MoonEnd";
    static inline Event<> OnPremiumPassPaid;

    // One tier of the track; `canCollectPoints` is cumulative.
    struct PointsReward {
        std::string prefabName;
        int count = 0;
        int canCollectPoints = 0;
        int doubleRewardWidget = 0;
    };

    struct FreeCardADLimitData {
        int interval = 0;
        int limitCount = 0;
    };

    // One card of the vault.
    class MoonActivityShopDefinition {
    public:
        MoonActivityShopDefinition(std::string packPrefabName, CurrencyID currencyType, int baseCost)
            : m_packPrefabName(std::move(packPrefabName)), m_currencyType(currencyType), m_baseCost(baseCost) {}
        const std::string& PackPrefabName() const { return m_packPrefabName; }
        CurrencyID CurrencyType() const { return m_currencyType; }
        int BaseCost() const { return m_baseCost; }

    private:
        std::string m_packPrefabName;
        CurrencyID m_currencyType;
        int m_baseCost;
    };
    using Card = Shared<MoonActivityShopDefinition>;

    static constexpr const char* SaveID_PremiumPackDef = "event_premium_pass";
    static constexpr const char* SaveID_event_goldpass_name = "data_event_goldpass_name";
    static constexpr const char* SaveID_event_goldpass_num = "data_event_goldpass_num";
    static constexpr const char* SaveID_event_priceInfo = "data_event_priceInfo";
    static constexpr const char* MMKey_CanCollectFreeDate = "Event_CanCollectFreeDate";
    static constexpr const char* EventPackShowTimeKey = "EventPackShowTime";
    static constexpr int kCardCount = 4;
    static constexpr int card1Cost = 8;
    static constexpr int card2Cost = 60;
    static constexpr int card3Cost = 290;
    static constexpr int card4Cost = 690;
    // Seconds of the wait for the free card.
    static inline int card1CountDownSecond = 10800;
    // Seconds that a pack stays on offer when the event does not say.
    static constexpr int kDefaultPackSeconds = 7200;

    // ---- Tiers, pass price and pass purchase
    void GetRemoteConfigPassPrice();
    PackRemoteConfigPriceInfo packRemoteConfigPriceInfo_event() const;
    const PackRemoteConfigPriceInfo& packRemoteConfigPriceInfo_minievent() const { return m_miniEventPrice; }
    void SetpackRemoteConfigPriceInfo_minievent(const PackRemoteConfigPriceInfo& price) { m_miniEventPrice = price; }
    // The price that the panels show for the live event now running: the mini event's for a record id holding "mini".
    PackRemoteConfigPriceInfo CurrentEventPassPrice() const;
    bool IsPayPremiumPass() const;
    // False without a record or its reward ids. `currentCollectedPointsLevel` is the number of tiers completed.
    static bool GetActivityRewardData_FromSaveData(const Shared<SaveData_Event>& record,
                                                   std::vector<PointsReward>& pointsRewards, int& currentTotalPoints,
                                                   int& currentCollectedPointsLevel);
    std::optional<ZoEventProgress> GetEventProgress() const;
    static float CalculateSliderProgress(const std::vector<PointsReward>& pointsRewards, int currentTotalPoints);
    static float sliderProgress(int index, int max) { return static_cast<float>(index + 1) / static_cast<float>(max); }
    std::optional<std::vector<GiftReward>> GetPremiumPassReward();
    GiftReward GetCurrentPremiumPassReward(int tierIndex);
    const std::vector<GiftReward>& GetGoldRewards() const { return GoldItemList; }
    void OnPayPremiumPassSuccess();
    // The event's pass bought for `gems`, from the end panel's page `newIndex` where it names one. False, with nothing
    // done, when the gems fall short.
    bool BuyPremiumPassForGems(int gems, std::optional<int> newIndex = std::nullopt);
    // The ended event's item of tier `tier` bought for `gems` from its end panel, with the pass's item of that tier
    // where the pass is owned. The purchase of the last item that the panel offers (`lastOffered`, or the track's last
    // tier while one is still unreached) is marked. What was given, or none, with nothing done, when the gems fall
    // short.
    std::optional<std::vector<GiftReward>> BuyEndItem(const Shared<SaveData_Event>& record, int tier, bool lastOffered,
                                                      int gems);

    // ---- Vault cards
    void RefreshActivity_ColorBubble();
    std::string GetMainReward(int cardIndex) const;
    std::optional<std::vector<std::string>> GetPotentialRewardList(int cardIndex);
    void BuyColorBubbleCard(int cardIndex);
    bool CanCollectedFreeCard() const;
    DateTime GetNextFreeCardCanCollectedDateTime() const { return nextCollectFreeDateTime.UtcDateTime(); }
    void MinusOneHourFreeCardCanCollectedTime();
    bool CanShowFreeCardAD() const { return false; }
    void RefreshFreeCardCanCollectedDateTime();
    void SaveData_FreeCardCanCollectedDateTime();

    // ---- Goal reward, event packs and custom-data names
    const std::array<Shared<RewardItem>, 3>& GetFinishEventGoalReward();
    void GiveGoalReward();
    static bool TryGetCurrentFinishEventGoalCount(int& finishedGoals, int& totalGoals);
    Shared<PremiumCurrencyPackDefinition> GetEventPackDefination(int& showSecond) const;
    Shared<PremiumCurrencyPackDefinition> GetEventPack2Defination(int& showSecond) const;
    Shared<PremiumCurrencyPackDefinition> GetEventPack4Defination(int& showSecond) const;
    // The same for callers that do not need the seconds on offer.
    Shared<PremiumCurrencyPackDefinition> GetEventPackDefination() const {
        int showSecond = 0;
        return GetEventPackDefination(showSecond);
    }
    Shared<PremiumCurrencyPackDefinition> GetEventPack2Defination() const {
        int showSecond = 0;
        return GetEventPack2Defination(showSecond);
    }
    Shared<PremiumCurrencyPackDefinition> GetEventPack4Defination() const {
        int showSecond = 0;
        return GetEventPack4Defination(showSecond);
    }
    std::string GetEventGachaTitleName() const { return CustomDataText("event_chain_name"); }
    std::string GetEventGachaIconPrefabName() const { return CustomDataText("event_gacha_icon"); }
    std::string GetEvenPackIconPrefabName() const { return CustomDataText("event_pack2_icon"); }
    std::string GetEvenPack2IconPrefabName() const { return CustomDataText("event_pack3_icon"); }
    std::string GetEvenPack4IconPrefabName() const { return CustomDataText("event_pack4_icon"); }
    void GetEventCountDownPrefabName(std::string& leftPrefabName, std::string& RightPrefabName) const;
    DateTime GetEventPackEndDateTime() const;
    static bool IsEventPackLocalShowTimeToday(DateTime& lastShowDateTime);
    static void SaveEventPackLocalShowTime(DateTime showDateTime);

    std::vector<Shared<Activity_Rank_PlayerData>> rank_PlayerDataList;
    std::vector<Shared<Activity_Rank_Reward>> rank_RewardList;
    OrderedMap<std::string, PackRemoteConfigPriceInfo> specialPackRemoteConfigPriceInfo_event;
    std::array<Card, kCardCount> moonActivityShopDefinitionArray;
    DateTimeOffset nextCollectFreeDateTime;
    FreeCardADLimitData freeCardADLimitData;
    std::array<Shared<RewardItem>, 3> goalRewardItems;
    std::vector<GiftReward> GoldItemList;
    bool isOpenEndPanel = false;
    bool isBuyExtraReward = false;
    int newIndex = 0;
    bool isLastBuyGold = false;
    bool isNotOpenProgressPanel = false;
    Shared<SaveData_Event> endPanelData;
    int endDoublePanel_purchaseCost = 0;
    std::vector<bool> endDoublePanel_doublingVector;
    bool isBuyPayPremiumPassPack = false;

    // A paid spin of an ended event's double-reward panel outlives the run until its prize is collected: the spin's
    // price and marks are kept with the event's record.
    static constexpr const char* Key_EndDoubleSpin = "Event_EndDoubleSpin";
    void KeepEndDoubleSpin(const SaveData_Event& record);
    // The double-reward panel's spin bought for `gems`: the first `reached` of `cells` rewards shuffled and the first
    // three of the shuffle marked to be doubled, kept with the record and the next spin's price until the prize is
    // collected. The marks, or none, with nothing done, when the gems fall short.
    std::optional<std::vector<bool>> BuyEndDoubleSpin(const SaveData_Event& record, int gems, int spins, int reached,
                                                      int cells);
    // The price of the spin after `spins` spins.
    static int EndDoubleSpinCost(int spins);
    // Marks `kEndDoubledPerSpin` of the first `reached` indexes in the order of a shuffle of them.
    static constexpr int kEndDoubledPerSpin = 3;
    static std::vector<bool> EndDoubleMarks(std::vector<int> shuffled, int reached, int cells);
    void ForgetEndDoubleSpin();
    // The record of a spin that an earlier run paid and did not collect, with its price and marks taken back as this
    // run's (so it is taken once); none when this run has a spin of its own or the event's record is gone.
    Shared<SaveData_Event> TakeUnfinishedEndDoubleSpin();

private:
    Shared<PremiumCurrencyPackDefinition> EventPack(const std::string& keyName, const std::string& packName,
                                                    int& showSecond) const;
    std::string CustomDataText(const std::string& key) const;
    std::vector<GiftReward> PassRewardsToCatchUp() const;

    PackRemoteConfigPriceInfo m_miniEventPrice;
};
