/*
 * Turns the backend's record of a live event into the definition that answers for its state,
 * times, reward tiers and progress. The constructor parses the custom data, works out the tiers
 * and passes the gacha settings on to ZoGachaManager, which is shared, so building a definition
 * also changes that manager. A copy of the record stays in the definition, and several getters
 * read straight from it. The state is never stored: it is worked out on each call from the
 * server's clock.
 */
#include "game/events/live/ZoEventDefinition.h"

#include "base/Format.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kUndefined = "UNDEFINED";

std::vector<std::string> TextList(const Json& value) {
    std::vector<std::string> texts;
    for (const Json& item : value.Items())
        texts.push_back(item.ToString());
    return texts;
}

// A count with its unit, such as "3 days". A term that places the number itself has "{0}".
std::string TimeUnitText(const char* term, int count) {
    const std::string text = ScriptLocalization::Get(term);
    // With 3, a term "{0}d" gives "3d" and a term "days" gives "3 days".
    return Text::Contains(text, "{0}") ? Format(text, count) : Format("{0} {1}", count, text);
}

} // namespace

// Throws when the text is not a JSON object, and so keeps a ZoEventDefinition from being built on
// it. Keys that are absent do not fail: their fields keep the defaults of the struct.
ZoEventCustomData ZoEventCustomData::Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw Error("the custom data is no JSON object");
    ZoEventCustomData data;
    // An explicit null counts like an absent key, so it does not overwrite the default with a text
    // made from null.
    const auto text_ = [&](const char* key, std::string& field) {
        if (json.Has(key) && !json[key].IsNull())
            field = json[key].ToString();
    };
    const auto number = [&](const char* key, int& field) {
        if (json.Has(key) && !json[key].IsNull())
            field = json[key].AsInt(field);
    };
    text_("level_name", data.level_name);
    text_("event_main_icon", data.event_main_icon);
    text_("event_type", data.event_type);
    number("shop_unlock_threshold", data.shop_unlock_threshold);
    number("gacha_unlock_threshold", data.gacha_unlock_threshold);
    number("offer_notification_threshold", data.offer_notification_threshold);
    text_("event_icon_sprite_name", data.event_icon_sprite_name);
    text_("event_resource_id", data.event_resource_id);
    text_("event_resource_icon_sprite_name", data.event_resource_icon_sprite_name);
    text_("event_timed_offer_icon_sprite_name", data.event_timed_offer_icon_sprite_name);
    text_("event_teaser_sprite_name", data.event_teaser_sprite_name);
    text_("event_backdrop_sprite_name", data.event_backdrop_sprite_name);
    text_("event_localized_name_key", data.event_localized_name_key);
    text_("event_dragon_id", data.event_dragon_id);
    number("event_currency", data.event_currency);
    number("soft_currency", data.soft_currency);
    // The list stays unset unless the key holds an array. An empty array sets an empty list, and
    // GetSoftCurrencyRewards returns an empty list in both cases.
    if (json["soft_currency_rewards"].IsArray())
        data.soft_currency_rewards = TextList(json["soft_currency_rewards"]);
    if (const Json& reward = json["action_reward"]; reward.IsObject()) {
        ZoEventActionReward actionReward;
        actionReward.Action = reward["Action"].ToString();
        for (const Json& entry : reward["Multipliers"].Items()) {
            ZoeventActionRewardMultiplier multiplier;
            multiplier.PrefabName = entry["PrefabName"].ToString();
            // Category alone keeps its default when the key is absent; the other fields are taken
            // from the entry as they come.
            multiplier.Category = entry.Has("Category") ? entry["Category"].ToString() : multiplier.Category;
            multiplier.BreedRarity = entry["BreedRarity"].ToString();
            multiplier.Level = entry["Level"].AsInt();
            multiplier.CurrencyMultiplier = entry["CurrencyMultiplier"].AsInt();
            actionReward.Multipliers.push_back(multiplier);
        }
        data.action_reward = actionReward;
    }
    if (json["asset_bundles"].IsArray())
        data.asset_bundles = TextList(json["asset_bundles"]);
    text_("event_atlas_name", data.event_atlas_name);
    number("dragon_power_threshold", data.dragon_power_threshold);
    return data;
}

ZoEventDefinition::ZoEventDefinition(const LiveEventRO& record) {
    eventStart = DateTime::FromUnixTimeSeconds(record.StartDateTimestamp);
    eventEnd = DateTime::FromUnixTimeSeconds(record.EndDateTimestamp);
    // Parsed before ZoGachaManager is touched, so custom data that throws leaves the manager's
    // settings as they were.
    zoEventCustomData = ZoEventCustomData::Parse(record.CustomData);
    if (zoEventCustomData.asset_bundles) {
        for (std::string& bundle : *zoEventCustomData.asset_bundles) {
            constexpr std::string_view kOldEnding = ".assetbundle";
            // Only the ending changes: "moon.assetbundle" becomes "moon.bin", and names with
            // another ending stay as they are.
            if (!bundle.empty() && bundle.ends_with(kOldEnding))
                bundle = bundle.substr(0, bundle.size() - kOldEnding.size()) + ".bin";
        }
    }
    ZoGachaManager::SetGachaUnlockPeriod(gachaUnlockPeriod);
    // Tier thresholds are running totals, and each tier also gets its own size. Thresholds 100,
    // 250 and 600 give sizes 100, 150 and 350 at levels 0, 1 and 2. The tiers have to arrive in
    // rising order, because they are not sorted here and GetEventProgress walks them in this
    // order.
    int previousThreshold = 0;
    for (const LiveEventRewardTierRO& tier : record.RewardData.Tiers) {
        rewardTiers.push_back({Lists::Count(rewardTiers), tier.Tier, tier.RewardObjectID, tier.RewardCount,
                               tier.Tier - previousThreshold, tier.AgainGems});
        previousThreshold = tier.Tier;
    }
    ZoGachaManager::SetGachaDefinition(record.GachaData);
    liveEventRO = record;
}

// Shows the largest unit that is not zero and the one below it, and drops the rest without
// rounding: 1 day, 3 hours and 59 minutes gives 1 day and 3 hours. The lower unit shows even at 0.
// A span below zero reads as 0 seconds.
std::string ZoEventDefinition::FormatTimeSpan(TimeSpan span) {
    if (span < TimeSpan::Zero())
        return TimeUnitText("Script/Time_Second_Plural", 0);
    if (span.Days() >= 1)
        return TimeUnitText("Script/Time_Day_Plural", span.Days()) + ", " +
               TimeUnitText("Script/Time_Hour_Plural", span.Hours());
    if (span.Hours() >= 1)
        return TimeUnitText("Script/Time_Hour_Plural", span.Hours()) + ", " +
               TimeUnitText("Script/Time_Minute_Plural", span.Minutes());
    if (span.Minutes() >= 1)
        return TimeUnitText("Script/Time_Minute_Plural", span.Minutes()) + ", " +
               TimeUnitText("Script/Time_Second_Plural", span.Seconds());
    return TimeUnitText("Script/Time_Second_Plural", span.Seconds());
}

// Has no unit for days, so they are folded into the hours: 2 days and 3 hours count as 51 hours,
// followed by the minutes.
std::string ZoEventDefinition::FormatTimeSpanWithUnits(TimeSpan span) {
    if (span < TimeSpan::Zero())
        return TimeUnitText("Script/Time_Second_Unit", 0);
    const int totalHours = span.Days() * 24 + span.Hours();
    if (totalHours >= 1)
        return TimeUnitText("Script/Time_Hour_Unit", totalHours) + " " +
               TimeUnitText("Script/Time_Minute_Unit", span.Minutes());
    if (span.Minutes() >= 1)
        return TimeUnitText("Script/Time_Minute_Unit", span.Minutes()) + " " +
               TimeUnitText("Script/Time_Second_Unit", span.Seconds());
    return TimeUnitText("Script/Time_Second_Unit", span.Seconds());
}

// Comes from the remote config, with 0 given as the default, and not from the
// dragon_power_threshold that Parse reads.
int ZoEventDefinition::GetDragonPowerThreshold() {
    return RemoteConfigSystem::GetRemoteConfig_Int("event_dragonpower", 0);
}

std::vector<std::string> ZoEventDefinition::GetSoftCurrencyRewards() const {
    return zoEventCustomData.soft_currency_rewards.value_or(std::vector<std::string>());
}

std::vector<std::string> ZoEventDefinition::GetAssetBundleNames() const {
    return zoEventCustomData.asset_bundles.value_or(std::vector<std::string>());
}

std::string ZoEventDefinition::GetID() const {
    return liveEventRO.ID;
}

std::string ZoEventDefinition::GetIconPrefix() const {
    return liveEventRO.IconPrefix;
}

// Returns the raw term, not its translation, and a fixed word for an empty name. EventName
// translates the term and returns an empty text instead.
std::string ZoEventDefinition::GetEventName() const {
    return liveEventRO.Name.empty() ? kUndefined : liveEventRO.Name;
}

std::string ZoEventDefinition::EventName() const {
    return liveEventRO.Name.empty() ? "" : ScriptLocalization::Get(liveEventRO.Name);
}

int64_t ZoEventDefinition::GetEventEndTimeEpoch() const {
    return liveEventRO.EndDateTimestamp;
}

OrderedMap<int, std::string> ZoEventDefinition::GetCurrencyToPrefabNameDict() const {
    return liveEventRO.CurrencyToPrefabNameDict;
}

DateTime ZoEventDefinition::GetEventNoticeTime() const {
    return DateTime::FromUnixTimeSeconds(liveEventRO.TeaserStartDateTimestamp);
}

// Measured on the server's clock, so changing the device's time does not move the event. The span
// is negative once the event has started.
TimeSpan ZoEventDefinition::GetTimeUntilEventStarts() const {
    return eventStart - TimeSystem::ServerUtcNow();
}

TimeSpan ZoEventDefinition::GetTimeUntilEventEnds() const {
    return eventEnd - TimeSystem::ServerUtcNow();
}

// The start belongs to the event and the end does not: with exactly zero time until the start it
// is Live, with zero until the end it is Finished. The start is tested first, so an event yet to
// begin is in Countdown whatever its end.
ZoEventState ZoEventDefinition::GetEventState() const {
    if (GetTimeUntilEventStarts() > TimeSpan::Zero())
        return ZoEventState::Countdown;
    if (GetTimeUntilEventEnds() > TimeSpan::Zero())
        return ZoEventState::Live;
    return ZoEventState::Finished;
}

// Joins the event type and the UTC day of the end. Two events of one type that end on the same day
// share a key, and moving the end to another day gives a new one.
std::string ZoEventDefinition::GetPeriodsNumberKey() const {
    const std::string date = DateTime::SpecifyKind(eventEnd, DateTimeKind::Utc).ToString("yyyyMMdd");
    // This is the day of Unix time 0, which an end left at its default gives. The empty key tells
    // callers that there is no usable period.
    if (date == "19700101") {
        DebugSetting::LogError("ZoEventDefinition GetPeriodsNumberKey time =19700101");
        return "";
    }
    return zoEventCustomData.event_type + "_" + date;
}

// The index counts from 0, like the tier's level. Anything outside the range gives no tier instead
// of reading past the list.
std::optional<ZoEventRewardTier> ZoEventDefinition::GetRewardTierAtIndex(int index) const {
    if (index < 0 || index >= GetMaxLevel())
        return std::nullopt;
    return rewardTiers[index];
}

// Finds the tier being worked on and the points gained within it. With thresholds 100, 250 and
// 600, 180 points lie in the second tier: size 150, progress 80, level 1. Without tiers the
// default progress is returned.
ZoEventProgress ZoEventDefinition::GetEventProgress(int eventCurrency) const {
    ZoEventProgress progress;
    if (rewardTiers.empty())
        return progress;
    int previousThreshold = 0;
    size_t index = 0;
    for (; index < rewardTiers.size(); ++index) {
        // A threshold that is met exactly moves on, so 100 points start the second tier at 0. The
        // last tier always stops the loop, which keeps the index valid for the read below.
        if (rewardTiers[index].scoreThreshold > eventCurrency || index + 1 == rewardTiers.size())
            break;
        previousThreshold = rewardTiers[index].scoreThreshold;
    }
    const ZoEventRewardTier& tier = rewardTiers[index];
    const int size = tier.scoreThreshold - previousThreshold;
    const int gained = eventCurrency - previousThreshold;
    progress.pointsInCurrentTier = size;
    // Capped for points beyond the last threshold: 700 points are 450 past 250, but the progress
    // shows 350 of 350.
    progress.progressInCurrentTier = std::min(size, gained);
    progress.rewardId = tier.rewardId;
    progress.level = tier.level + (gained > size ? 1 : 0);
    return progress;
}
