#pragma once

#include "game/events/live/LiveEventRO.h"

NAMED_ENUM(ZoEventState, Countdown = 0, Live = 1, Finished = 2)

// Multiplies the currency of one kind of action. It only gives the custom data its shape.
struct ZoeventActionRewardMultiplier {
    std::string PrefabName;
    std::string Category = "ANY";
    std::string BreedRarity;
    int Level = 0;
    int CurrencyMultiplier = 0;
};

struct ZoEventActionReward {
    std::string Action;
    std::vector<ZoeventActionRewardMultiplier> Multipliers;
};

// What the detail document's "custom_data" tells of an event: its level, type, art and thresholds.
struct ZoEventCustomData {
    // Throws for text that is no JSON object. A member that is absent keeps its default.
    static ZoEventCustomData Parse(const std::string& text);

    std::string level_name;
    std::string event_main_icon;
    std::string event_type;
    int shop_unlock_threshold = 70;
    int gacha_unlock_threshold = 40;
    int offer_notification_threshold = 2;
    std::string event_icon_sprite_name;
    std::string event_resource_id;
    std::string event_resource_icon_sprite_name;
    std::string event_timed_offer_icon_sprite_name;
    std::string event_teaser_sprite_name;
    std::string event_backdrop_sprite_name;
    std::string event_localized_name_key;
    std::string event_dragon_id;
    int event_currency = 1100;
    int soft_currency = 3000;
    std::optional<std::vector<std::string>> soft_currency_rewards;
    std::optional<ZoEventActionReward> action_reward;
    std::optional<std::vector<std::string>> asset_bundles;
    std::string event_atlas_name;
    int dragon_power_threshold = 25;
};

// One tier of the event's reward track, made with its six values in this order.
struct ZoEventRewardTier {
    int level = 0;          // From 0.
    int scoreThreshold = 0; // Points in all.
    std::string rewardId;
    int rewardCount = 0;
    int pointsInTier = 0; // This threshold less the one before.
    int againOriginGems = 0;
};

// Where an amount of event points stands on the track.
struct ZoEventProgress {
    float relativeProgressInCurrentTier() const {
        return pointsInCurrentTier == 0 ? 0.0f : static_cast<float>(progressInCurrentTier) / pointsInCurrentTier;
    }

    int level = 0; // Tiers completed.
    int pointsInCurrentTier = 0;
    int progressInCurrentTier = 0;
    std::string rewardId;
};

// The current live event: its times, custom data and reward tiers, made from its backend record.
class ZoEventDefinition {
public:
    explicit ZoEventDefinition(const LiveEventRO& liveEventRO);

    static std::string FormatTimeSpan(TimeSpan span);
    static std::string FormatTimeSpanWithUnits(TimeSpan span);
    // The home creature power from which the event opens.
    static int GetDragonPowerThreshold();

    std::string GetLevelId() const { return zoEventCustomData.level_name; }
    std::string GetLevelType() const { return zoEventCustomData.event_type; }
    std::string GetEventMainIcon() const { return zoEventCustomData.event_main_icon; }
    int GetOfferNotificationThreshold() const { return zoEventCustomData.offer_notification_threshold; }
    int GetShopUnlockThreshold() const { return zoEventCustomData.shop_unlock_threshold; }
    int GetGachaUnlockThreshold() const { return zoEventCustomData.gacha_unlock_threshold; }
    std::string GetEventTimedOfferIconSpriteName() const {
        return zoEventCustomData.event_timed_offer_icon_sprite_name;
    }
    std::string GetEventResourceId() const { return zoEventCustomData.event_resource_id; }
    std::string GetEventResourceIconSpriteName() const { return zoEventCustomData.event_resource_icon_sprite_name; }
    std::string GetEventBackdropSpriteName() const { return zoEventCustomData.event_backdrop_sprite_name; }
    std::string GetDragonId() const { return zoEventCustomData.event_dragon_id; }
    int GetEventCurrency() const { return zoEventCustomData.event_currency; }
    int GetSoftCurrency() const { return zoEventCustomData.soft_currency; }
    std::vector<std::string> GetSoftCurrencyRewards() const;
    std::string GetEventAtlasName() const { return zoEventCustomData.event_atlas_name; }
    std::vector<std::string> GetAssetBundleNames() const;

    std::string GetID() const;
    std::string GetIconPrefix() const;
    // The raw name, for analytics; "UNDEFINED" when there is none.
    std::string GetEventName() const;
    // The name in the player's language.
    std::string EventName() const;
    const LiveEventRO& LiveventRO() const { return liveEventRO; }
    int64_t GetEventEndTimeEpoch() const;
    OrderedMap<int, std::string> GetCurrencyToPrefabNameDict() const;

    DateTime GetEventNoticeTime() const;
    DateTime GetEventStartTime() const { return eventStart; }
    DateTime GetEventEndTime() const { return eventEnd; }
    TimeSpan GetTimeUntilEventStarts() const;
    TimeSpan GetTimeUntilEventEnds() const;
    ZoEventState GetEventState() const;
    // The event type and the end's UTC date, which name one run of the event; empty without an end.
    std::string GetPeriodsNumberKey() const;

    const std::vector<ZoEventRewardTier>& GetRewardTiers() const { return rewardTiers; }
    int GetMaxLevel() const { return Lists::Count(rewardTiers); }
    // None for an index outside the track.
    std::optional<ZoEventRewardTier> GetRewardTierAtIndex(int index) const;
    // An event without tiers has no progress: all zero, which callers tell by `GetMaxLevel()`.
    ZoEventProgress GetEventProgress(int eventCurrency) const;

    DateTime eventStart;
    DateTime eventEnd;
    TimeSpan gachaUnlockPeriod = TimeSpan::FromHours(3);
    ZoEventCustomData zoEventCustomData;
    std::vector<ZoEventRewardTier> rewardTiers;
    LiveEventRO liveEventRO;
};
