/*
 * Turns the live event's detail document into goal rewards, event packs and icon names, and keeps
 * the daily clock of one pack. Document members are fetched again on each call through
 * EventKeyJson, so a caller sees the document as it stands at that moment. Absent data gives empty
 * slots, a null pack or empty text instead of an error. Goal rewards are built first, then handed
 * out unit by unit, and the event record is marked and saved only when something was given. The
 * pack's end time rests on a show time stored in Preferences.
 */
#include "game/core/data/BundleItem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/live/EventRewardDialog.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The detail document's members may hold their JSON as text.
std::optional<Json> EventKeyJson(const std::string& key) {
    // Only text that parses to an object or a list is unwrapped. Text such as "12" comes back as
    // it was, so callers still turn it into a number themselves.
    std::optional<Json> value = Event_Active::GetEventKey(key);
    if (value && value->IsString()) {
        const std::string text = value->AsString();
        if (auto parsed = Json::TryParse(text); parsed && (parsed->IsObject() || parsed->IsArray()))
            return parsed;
    }
    return value;
}

// The match is exact, so any target other than the two named here, a misspelt one included, goes
// to the garden.
RewardTargetType PackTarget(const std::string& target) {
    if (target == "event")
        return RewardTargetType::Event;
    if (target == "garden&event")
        return RewardTargetType::GardenAndEvent;
    return RewardTargetType::Garden;
}

// Text that is no whole number counts as 0: a reward then gives no units, and a pack's "active"
// reads as off.
int ParsedInt(const Json& value) {
    return Parse::Int(value.ToString()).value_or(0);
}

} // namespace

// Rebuilds the shared field on each call and returns a reference to it, so a later call changes
// what an earlier caller still holds. Slots without an entry stay null.
const std::array<Shared<RewardItem>, 3>& ActivitySystem_Moon::GetFinishEventGoalReward() {
    goalRewardItems = {};
    const std::optional<Json> rewards = EventKeyJson("goal_reward");
    if (!rewards || !rewards->IsArray())
        return goalRewardItems;
    size_t k = 0;
    for (const Json& entry : rewards->Items()) {
        if (!entry.IsObject() || !entry.Has("item") || !entry.Has("num"))
            continue;
        if (k < goalRewardItems.size())
            goalRewardItems[k] = MakeShared<RewardItem>(UIGlobal::TryGetSeasonItemNowPrefab(entry["item"].ToString()),
                                                        ParsedInt(entry["num"]), "event");
        // Only complete entries are counted, so a bad one leaves no gap: a bad entry followed by
        // A, B, C and D fills the slots with A, B and C, and D is dropped.
        ++k;
    }
    return goalRewardItems;
}

// Sets the record's flag but does not read it, so a second call gives the items again; whether the
// reward is still due must be settled before calling.
void ActivitySystem_Moon::GiveGoalReward() {
    bool given = false;
    for (const Shared<RewardItem>& reward : GetFinishEventGoalReward()) {
        if (!reward || reward->PrefabName().empty())
            continue;
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(reward->PrefabName());
        if (!definition)
            continue;
        // Each unit is queued and delivered on its own, so a count of 3 makes three dialogs and
        // three orbs or saved items. Outside a home area there is no orb to drop, and the item
        // waits among the bring-home rewards.
        for (int unit = 0; unit < reward->Num(); ++unit) {
            EventRewardDialog::Queue(definition, "goal_reward_");
            if (PlayState::InAHomeArea())
                Level::DropLevelLootOrb(Level::CreateLevelLootOrb({DrawnObject::Create_SaveData(definition)}));
            else
                SaveLoad::AddItemToSavedBringHomeRewards(definition->PrefabName);
            given = true;
        }
    }
    // With no known item in the document the goal stays unmarked, so a later call can still give
    // the reward.
    if (!given)
        return;
    if (const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent())
        record->hasGiveGoalReward = true;
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// Both counts are zeroed first, so a caller that ignores the false result reads 0 of 0 and not old
// values.
bool ActivitySystem_Moon::TryGetCurrentFinishEventGoalCount(int& finishedGoals, int& totalGoals) {
    finishedGoals = 0;
    totalGoals = 0;
    const Shared<LevelData> level = PlayState::CurrentLevelDataExists() ? PlayLevel::CurrentLevelData() : nullptr;
    if (!level)
        return false;
    finishedGoals = level->GoalsCompleteInAllChains();
    totalGoals = level->GoalChainTotalCount();
    return true;
}

// Builds a pack from two members: `keyName` holds the save id, `packName` the contents. On each
// null return `showSecond` is left at the default of 7200, so the pointer and not the seconds
// tells whether there is a pack.
Shared<PremiumCurrencyPackDefinition>
ActivitySystem_Moon::EventPack(const std::string& keyName, const std::string& packName, int& showSecond) const {
    showSecond = kDefaultPackSeconds;
    const std::optional<Json> key = EventKeyJson(keyName);
    const std::optional<Json> pack = EventKeyJson(packName);
    if (!key || !pack || !pack->IsObject())
        return nullptr;
    // A pack without "active" counts as on; when the member is there, it must be a whole number of
    // at least 1.
    if (pack->Has("active") && ParsedInt((*pack)["active"]) < 1)
        return nullptr;
    if (!pack->Has("payID") || !pack->Has("time"))
        return nullptr;
    const std::optional<int> seconds = Parse::Int((*pack)["time"].ToString());
    if (!seconds) {
        Log::Warning(Concat("The event pack ", packName, " has no whole number of seconds on offer"));
        return nullptr;
    }
    if (!pack->Has("items"))
        return nullptr;
    std::vector<BundleItem> items;
    // An item that lacks its name, count or target is skipped and the rest of the pack still
    // stands.
    for (const Json& item : (*pack)["items"].Items()) {
        if (!item.IsObject() || !item.Has("item") || !item.Has("num") || !item.Has("target"))
            continue;
        BundleItem entry;
        entry.BundleItemID = UIGlobal::TryGetSeasonItemNowPrefab(item["item"].ToString());
        entry.Type = BundleItemType::IN_GAME_ITEM;
        entry.Amount = ParsedInt(item["num"]);
        entry.RewardTarget = PackTarget(item["target"].ToString());
        items.push_back(entry);
    }
    const std::string saveId = key->ToString();
    const std::string payId = (*pack)["payID"].ToString();
    if (saveId.empty() || payId.empty())
        return nullptr;
    // Written only once nothing can fail any more, so the event's own seconds are reported only
    // with a real pack.
    showSecond = *seconds;
    return PremiumCurrencyPackDefinition::Create(saveId, payId, 0, items);
}

// The method names and the document's keys are numbered differently: this one reads event_pack2,
// GetEventPack2Defination reads event_pack3, and only the last reads the number it is named for.
Shared<PremiumCurrencyPackDefinition> ActivitySystem_Moon::GetEventPackDefination(int& showSecond) const {
    return EventPack("event_pack2_key", "event_pack2", showSecond);
}

Shared<PremiumCurrencyPackDefinition> ActivitySystem_Moon::GetEventPack2Defination(int& showSecond) const {
    return EventPack("event_pack3_key", "event_pack3", showSecond);
}

Shared<PremiumCurrencyPackDefinition> ActivitySystem_Moon::GetEventPack4Defination(int& showSecond) const {
    return EventPack("event_pack4_key", "event_pack4", showSecond);
}

std::string ActivitySystem_Moon::CustomDataText(const std::string& key) const {
    const std::optional<Json> data = EventKeyJson("custom_data");
    if (!data || !data->IsObject() || !data->Has(key))
        return "";
    return (*data)[key].ToString();
}

void ActivitySystem_Moon::GetEventCountDownPrefabName(std::string& leftPrefabName, std::string& RightPrefabName) const {
    leftPrefabName = CustomDataText("event_countdown_lefticon");
    RightPrefabName = CustomDataText("event_countdown_righticon");
}

// The first call on a server day starts the pack's clock and stores it, although the method is
// const. With 7200 seconds and a first call at 10:00, each later call that day answers 12:00; the
// next day starts a new span. Without a pack nothing is stored.
DateTime ActivitySystem_Moon::GetEventPackEndDateTime() const {
    int showSecond = 0;
    if (!GetEventPackDefination(showSecond))
        return DateTime::MinValue();
    DateTime last;
    if (!IsEventPackLocalShowTimeToday(last)) {
        last = TimeSystem::ServerUtcNow();
        SaveEventPackLocalShowTime(last);
    }
    return last.AddSeconds(showSecond);
}

// Compares calendar days, not a span of 24 hours: a time stored at 23:50 is no longer today at
// 00:10. The stored time is handed out even when it is from another day, and MinValue when there
// is none or it cannot be read.
bool ActivitySystem_Moon::IsEventPackLocalShowTimeToday(DateTime& lastShowDateTime) {
    lastShowDateTime = DateTime::MinValue();
    if (!Preferences::HasKey(EventPackShowTimeKey))
        return false;
    const std::optional<int64_t> ticks = Parse::Int64(Preferences::GetString(EventPackShowTimeKey));
    if (!ticks)
        return false;
    lastShowDateTime = DateTime(*ticks);
    const DateTime now = TimeSystem::ServerUtcNow();
    return lastShowDateTime.DayOfYear() == now.DayOfYear() && lastShowDateTime.Year() == now.Year();
}

void ActivitySystem_Moon::SaveEventPackLocalShowTime(DateTime showDateTime) {
    Preferences::SetString(EventPackShowTimeKey, ToText(showDateTime.Ticks()));
}
