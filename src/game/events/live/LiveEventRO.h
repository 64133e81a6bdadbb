#pragma once

// The live event as the backend describes it: plain records, filled by the event schedule from a detail document.

NAMED_ENUM(EnumLiveEventStatus, NOT_STARTED = 0, TEASER = 1, STARTED = 2, ENDED = 3)

// One reward tier: reached at `Tier` event points in all.
struct LiveEventRewardTierRO {
    LiveEventRewardTierRO() = default;
    LiveEventRewardTierRO(int tier, std::string rewardObjectId, int rewardCount)
        : Tier(tier), RewardObjectID(std::move(rewardObjectId)), RewardCount(rewardCount) {}

    int Tier = 0;
    std::string RewardObjectID;
    int RewardCount = 1;
    int AgainGems = 0; // The gem price of taking the reward again.
};

struct LiveEventRewardRO {
    LiveEventRewardRO() = default;
    explicit LiveEventRewardRO(std::string id) : ID(std::move(id)) {}
    LiveEventRewardRO(std::string id, std::vector<LiveEventRewardTierRO> tiers)
        : ID(std::move(id)), Tiers(std::move(tiers)) {}

    std::string ID;
    std::vector<LiveEventRewardTierRO> Tiers;
};

// One possible prize of a gacha tier.
struct LiveEventGachaEntryRO {
    std::string RewardId;
    int Weight = 0;
    int Quantity = 0; // Objects per draw.
};

// One size of the event's gacha.
struct LiveEventGachaTierRO {
    std::vector<LiveEventGachaEntryRO> Items;
    std::string PrefabName; // The chest that a pull drops.
    int Cost = 0;           // Gems.
    int MinResource = 0;
    int MaxResource = 0;
    int MinRewards = 0;
    int MaxRewards = 0;
};

// Tiers by "small", "medium", "large" and "extra_large".
struct LiveEventGachaRO {
    OrderedMap<std::string, Shared<LiveEventGachaTierRO>> GachaTierMap;
};

struct LiveEventRO {
    // The text of a term in a language, or empty.
    std::string GetLocalization(const std::string& key, const std::string& lang) const;

    std::string ResourceIcon;
    // Currency amount to the object that pays it, for the gacha's currency rewards.
    OrderedMap<int, std::string> CurrencyToPrefabNameDict;
    std::string CustomData; // JSON text.
    std::string ID;
    std::string Name; // A term, also the analytics name.
    std::string IconPrefix;
    std::string Description;
    bool IsActive = false;
    EnumLiveEventStatus Status = EnumLiveEventStatus::NOT_STARTED;
    std::string Platform;
    std::string AppId;
    std::string MinAppVersion;
    // Unix seconds.
    int64_t TeaserStartDateTimestamp = 0;
    int64_t StartDateTimestamp = 0;
    int64_t EndDateTimestamp = 0;
    LiveEventRewardRO RewardData;
    Shared<LiveEventGachaRO> GachaData;
    OrderedMap<std::string, std::string> ExternalResources;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> Localizations;
};
