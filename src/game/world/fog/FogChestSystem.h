#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/RewardPackItem.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

NAMED_ENUM(RewardCostType, None = 0, Pay = 1, Gems = 2, Coin = 3, Stone = 4, ad = 5, Free = 6);

// One kind of fog chest: what it holds, what it costs and how long it stays.
class FogChestConfigData {
public:
    // The chest's store product, made and registered on first use.
    Shared<PremiumCurrencyPackDefinition> PayDefinition();
    // NONE unless the chest is sold for a currency of the game.
    CurrencyID Currency() const;

    std::string FogChestID;
    int DurationSec = 0;
    std::string ShowItemText;
    int ShowGemsCount = 0;
    std::vector<RewardPackItem> Rewards;
    RewardCostType costType = RewardCostType::None;
    int Cost = 0;
    int PayID = 0;
    std::string Tumlin;
    // Purchases allowed for each fog group; 0 is a single purchase that is not recorded.
    int Limit = 0;

private:
    Shared<PremiumCurrencyPackDefinition> m_payDefinition;
};

// What the offer panel shows of one chest.
struct FogChestData {
    FogChestData(Shared<FogChestConfigData> configData, DateTimeOffset end)
        : ConfigData(std::move(configData)), EndDateTimeOffset(end) {}

    Shared<FogChestConfigData> ConfigData;
    DateTimeOffset EndDateTimeOffset;
};

// Drops a timed chest with an offer where fog was opened, and settles its purchases.
class FogChestSystem : public SingletonClass<FogChestSystem> {
public:
    static constexpr const char* fogChestLimitDataStr = "FogChest_LimitData";
    static constexpr const char* fogChestIDDataStr = "FogChest_IDData";
    static inline Ref<DrawnObject> currentPayDrawnObject;

    void InitSystem();
    Shared<FogChestConfigData> FindConfig(const std::string& fogChestID) const;
    void TryGiveFogChest(FogGroupID fogGroupID, float x, float y);
    void GiveFogChest(bool isLimit, const std::string& fogChestID, FogGroupID fogChestGroupID, DateTimeOffset startDate,
                      DateTimeOffset endDate, float x, float y, bool isGemsChest);
    void OnPayFogChestRewardSuccess(const Shared<PremiumCurrencyPackDefinition>& product);
    bool BuyFogChest(Ref<DrawnObject> drawnObject);
    // Writes both maps to the key/value store.
    void SaveData() const;

    bool IsInitConfigSuccess = false;
    OrderedMap<FogGroupID, std::string> fogToChestDict;
    OrderedMap<std::string, Shared<FogChestConfigData>> fogChestConfigDataDict;
    // Purchases made, by chest id followed by group name.
    OrderedMap<std::string, int> fogChestLimitDataDic;
    // The group that gave each chest, by the chest's guid.
    OrderedMap<uint64_t, std::string> fogChestIDDataDic;

private:
    void LoadData();
    bool ParseGroups(const std::string& text);
    bool ParseChests(const std::string& text);
    bool HasLiveChestOfClass(RewardCostType costType) const;
    void RecordChest(uint64_t guid, const std::string& fogChestID, FogGroupID group);
    void CountPurchase(Ref<DrawnObject> chest);
};
