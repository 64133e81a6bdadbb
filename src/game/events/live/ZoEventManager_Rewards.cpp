/*
 * Turns earned event points into rewards, refreshes the event bar and handles taking a completed
 * tier's reward a second time. RecieveEventCurrency compares the progress before and after the
 * grant and lets PayTier pay each tier in between. Rewards earned in a home area appear on the
 * board and wait in _requiresHighlight; elsewhere they go to the saved bring-home list.
 * HighlightReceivedRewards should follow a payment, since it empties that list and queues the pass
 * reminder held in popupRewardList.
 */
#include "game/events/live/ZoEventManager.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/play/PlayState.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/EventRewardDialog.h"
#include "game/events/live/Event_Active.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/passes/NewPassManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventPoints.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/world/definitions/MatchObjectAnalytics.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Counted from 1, so the activity's end is reported with the tier at index 9.
constexpr int kAnalyticsLastStep = 10;
// The number of completed tiers from which a player without the pass is shown what it would have paid.
constexpr int kPassReminderLevel = 4;

void SaveTheRecords() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

bool IsPassBought() {
    return ActivitySystem_Moon::Instance()->IsPayPremiumPass();
}

GiftReward PassRewardOfTier(int tier) {
    return ActivitySystem_Moon::Instance()->GetCurrentPremiumPassReward(tier);
}

// The tier's own reward as the record holds it, upgraded by the tree.
GiftReward TierReward(const Shared<SaveData_Event>& record, int tier) {
    return TumlinsTreeSystem::Instance()->GetEventTierRewardAtTier(record, tier);
}

} // namespace

int ZoEventManager::GetCurrentEventCurrency() {
    const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
    return record ? record->EventProgress() : 0;
}

// Pays one tier, counted from 0: first the pass reward if the pass is bought, then the tier's own
// reward. Pass items always go to the bring-home list, even in a home area, and only the tier's
// own items are added to paid.
void ZoEventManager::PayTier(const Shared<SaveData_Event>& record, int tier, Vec3 position,
                             std::vector<Shared<MatchObjectDefinition>>& paid) {
    Shared<MatchObjectDefinition> definition;
    if (IsPassBought()) {
        const GiftReward pass = PassRewardOfTier(tier);
        // An unknown pass reward is skipped, but the tier's own reward below is still paid.
        if (MatchObjectDefinition::TryGetValue(pass.name, definition)) {
            for (int i = 0; i < pass.num; ++i) {
                std::string name = pass.name;
                std::string changed;
                // A card package may have to be exchanged for another item. The check runs for
                // each copy, starting from the original name, and each exchange queues its own
                // notice.
                if (CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(name, changed)) {
                    UIManager::Instance()->AddToWaitShowList(
                        MakeShared<UIPanelData_CommonRewardChanged>(name, changed, UIShowLayer::Popup));
                    name = changed;
                }
                SaveLoad::AddItemToSavedBringHomeRewards(name);
            }
            UIManager::Instance()->AddLastWaitShowList(EventRewardDialog::Of(definition));
            SaveTheRecords();
        }
    }
    const std::string eventId = record->m_eventId;
    // Tier 0 sends the start and step 1; tier 9 sends step 10 and the end.
    if (tier == 0)
        ZoAnalyticsHelper::trackActivityStart(eventId);
    ZoAnalyticsHelper::trackActivityStep(eventId, tier + 1);
    if (tier + 1 == kAnalyticsLastStep)
        ZoAnalyticsHelper::trackActivityEnd(eventId);

    const GiftReward reward = TierReward(record, tier);
    // The activity steps have already been reported at this point, so an unknown reward name stops
    // only the payment and its reward event.
    if (!MatchObjectDefinition::TryGetValue(reward.name, definition))
        return;
    ZoAnalyticsHelper::SendEventRewardEvent(eventDefinition ? eventDefinition->GetEventName() : "UNDEFINED",
                                            ToText(tier + 1), AnalyticsItem(definition));
    for (int i = 0; i < reward.num; ++i) {
        paid.push_back(definition);
        if (PlayState::InAHomeArea()) {
            // Creation can yield no object; then there is nothing to highlight, though the item is
            // still listed in paid.
            if (const Ref<DrawnObject> object =
                    DrawnObject::CreateAtPointAndSwoopToFreeCell(reward.name, Vec2(position.x, position.y)))
                _requiresHighlight.push_back(object);
        } else {
            SaveLoad::AddItemToSavedBringHomeRewards(reward.name);
            SaveTheRecords();
        }
    }
}

// Adds points to the current event and returns the definitions of the tier rewards paid for them,
// one entry per item. The result is empty without a record or definition, and when no new tier was
// completed.
std::vector<Shared<MatchObjectDefinition>> ZoEventManager::RecieveEventCurrency(int value, Vec3 position) {
    std::vector<Shared<MatchObjectDefinition>> paid;
    const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
    if (!record || !eventDefinition)
        return paid;
    // Must be read before the grant changes the record, or no tier would appear to be newly
    // completed.
    const ZoEventProgress before = eventDefinition->GetEventProgress(record->EventProgress());
    // A progress of 0 means these are the first points, which the pass counts as joining the
    // event.
    if (value > 0 && record->EventProgress() == 0)
        NewPassManager::Instance()->RegistSpendAction(GameActionTypeID::JoinEvent, 1);
    SaveData_EventPoints::Grant(*record, value);
    SaveTheRecords();
    Player_Event::SendEventProgress(record);

    const int tierCount = eventDefinition->GetMaxLevel();
    // With all tiers completed the points are still granted, saved and sent; there is just nothing
    // left to pay.
    if (tierCount == 0 || before.level == tierCount)
        return paid;
    const ZoEventProgress after = eventDefinition->GetEventProgress(record->EventProgress());
    if (after.level <= before.level) {
        PlayMeterGainedProgressAudio();
        return paid;
    }
    // One grant can complete several tiers. Going from level 2 to level 4 pays the tiers at index
    // 2 and 3.
    for (int tier = before.level; tier < after.level; ++tier) {
        if (tier < tierCount)
            PayTier(record, tier, position, paid);
    }
    ZoAnalyticsHelper::event_phase(eventDefinition->GetEventName(), after.level, after.progressInCurrentTier);
    AudioManager::Play(AudioManager::SFX_Moon_RewardObtained);
    if (after.level >= kPassReminderLevel && !IsPassBought()) {
        // The list is rebuilt from the first tier on, not only from the tiers just completed. At
        // level 5 it holds five pass rewards, for the tiers 0 to 4.
        popupRewardList.clear();
        for (int tier = 0; tier < after.level; ++tier)
            popupRewardList.push_back(PassRewardOfTier(tier));
    }
    return paid;
}

void ZoEventManager::PlayMeterGainedProgressAudio() {
    if (eventDefinition && eventDefinition->GetLevelId() == "Level_Home")
        AudioManager::Play(AudioManager::SFX_Bundle_ModularPointsBanked, BundlePlayTypeID::Random);
    else
        AudioManager::Play(AudioManager::SFX_Moon_GaugeUp);
}

// Sends the bar the given progress, or the current one if none is given. A given progress is
// measured against 10 tiers instead of the definition's own count.
void ZoEventManager::RefreshEventUI(const std::optional<ZoEventProgress>& given) {
    if (!EventBarNews::BarStands() || !eventDefinition || eventDefinition->GetMaxLevel() == 0)
        return;
    const ZoEventProgress progress = given.value_or(eventDefinition->GetEventProgress(GetCurrentEventCurrency()));
    const int tierCount = given ? 10 : eventDefinition->GetMaxLevel();
    EventBarNews::OnReward.Raise(progress.rewardId);
    EventBarNews::OnTierProgress.Raise(progress.progressInCurrentTier, progress.pointsInCurrentTier,
                                       progress.level >= tierCount);
    EventBarNews::OnTiersProgress.Raise(progress.level, tierCount);
}

// Marks the objects that PayTier or OnPayAgainRewardGems placed, newest first, and then opens the
// pass reminder if one is waiting.
void ZoEventManager::HighlightReceivedRewards() {
    try {
        for (auto object = _requiresHighlight.rbegin(); object != _requiresHighlight.rend(); ++object) {
            // An object may be gone by the time its turn comes, so each reference is tested.
            if (*object)
                (*object)->AttachParticles("ParticleRoot_ShopBuyImpact", 1.5f);
        }
        OpenPopup();
    } catch (const std::exception& e) {
        GuiManager::ErrorMessage(e, "Failed to highlight an in-camp event reward");
    }
    // Stands after the catch so that the list is emptied even on an error and no object is
    // highlighted twice.
    _requiresHighlight.clear();
}

// Queues the reminder of what the pass would have paid. The list is not cleared here but in the
// dialog's two callbacks, the first of which also opens the moon progress panel.
void ZoEventManager::OpenPopup() {
    if (popupRewardList.empty())
        return;
    const auto open = [] {
        IsPushPanel = true;
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_Activity_MoonProgress>(UIShowLayer::Popup));
        popupRewardList.clear();
    };
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_CommonPopupSmallWithScrollView>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), ScriptLocalization::Get("NewDailyDeals/Tips3"),
        UIBtnType::Green, ScriptLocalization::Get("ShipTrade/Tips7"), open, [] { popupRewardList.clear(); },
        UIShowLayer::Tip, popupRewardList));
}

// Replaces the marker tumlin1 or tumlin2 in a reward name with the name configured for the event's
// level type. If Tumlin1 is "Blue", "Egg_tumlin1" becomes "Egg_Blue". A name without a marker
// comes back unchanged, and so does any name when the configuration cannot be read.
std::string ZoEventManager::AutoChangeEventReward(const std::string& rewardName) {
    try {
        if (!dataDict) {
            dataDict.emplace();
            const std::string text = ZentaSdk::Instance()->GetRemoteConfigString("eventreward_list");
            if (text.empty())
                return rewardName;
            for (const auto& [type, value] : Json::Parse(text).Members())
                dataDict->Set(type, value);
        }
        const std::string type = eventDefinition ? eventDefinition->GetLevelType() : "";
        // The names are kept between calls and looked up again when one is missing or the level
        // type differs. A type that the configuration does not list uses the "default" entry.
        if (Tumlin1.empty() || Tumlin2.empty() || (!type.empty() && type != curEventType)) {
            curEventType = type.empty() || !dataDict->ContainsKey(type) ? "default" : type;
            if (const Json* value = dataDict->Find(curEventType); value && !value->IsNull()) {
                // The entry may be an object or a string that itself contains JSON, so a string is
                // parsed once more.
                const Json names = value->IsString() ? Json::Parse(value->AsString()) : *value;
                if (names.Has("Tumlin1"))
                    Tumlin1 = names["Tumlin1"].ToString();
                if (names.Has("Tumlin2"))
                    Tumlin2 = names["Tumlin2"].ToString();
            }
        }
    } catch (const std::exception&) {
        return rewardName;
    }
    if (Text::Contains(rewardName, "tumlin1"))
        return Text::Replace(rewardName, "tumlin1", Tumlin1);
    if (Text::Contains(rewardName, "tumlin2"))
        return Text::Replace(rewardName, "tumlin2", Tumlin2);
    return rewardName;
}

namespace {

// A completed tier that can be taken again, with its price; none otherwise.
std::optional<int> AgainPrice(const Shared<SaveData_Event>& record, int index) {
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    if (!record || !event)
        return std::nullopt;
    const std::optional<ZoEventRewardTier> tier = event->GetRewardTierAtIndex(index);
    // The level counts completed tiers while the index starts at 0, so the tier at index 2 is
    // complete from level 3 on.
    if (!tier || tier->againOriginGems <= 0 || event->GetEventProgress(record->EventProgress()).level <= index)
        return std::nullopt;
    return tier->againOriginGems;
}

} // namespace

// Describes the second taking of a tier for the UI. If again_show is false, the other two entries
// are absent.
OrderedMap<std::string, Json> ZoEventManager::GetAgainRewardInfo(int index) {
    OrderedMap<std::string, Json> info;
    info.Set("again_show", false);
    try {
        const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
        const std::optional<int> price = AgainPrice(record, index);
        if (!price)
            return info;
        info.Set("again_show", true);
        // An entry of 0 or more counts the ads watched; a negative one means the reward was taken
        // again. An index beyond the list counts as no ads.
        const int ads = index < Lists::Count(record->m_rewardAgainAdTimes) ? record->m_rewardAgainAdTimes[index] : 0;
        info.Set("receive", ads < 0);
        // Each ad lowers the price by a fixed step, down to 0 at the lowest. With a price of 100,
        // a step of 20 and two ads, 60 gems remain.
        info.Set("gems", std::max(0, *price - EVENT_AGAIN_GEMS_AD_REDUCE * std::max(ads, 0)));
    } catch (const std::exception& e) {
        Log::Warning(std::string("GetAgainRewardInfo error! ") + e.what());
    }
    return info;
}

void ZoEventManager::OnSeeAgainRewardAdTimes(int index) {
    const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
    const std::optional<int> price = AgainPrice(record, index);
    if (!price || index >= Lists::Count(record->m_rewardAgainAdTimes) || record->m_rewardAgainAdTimes[index] < 0)
        return;
    const int ads = ++record->m_rewardAgainAdTimes[index];
    // Once the ads have used up the whole price, the reward is given at once. That call saves and
    // sends the record itself, so the lines below are for a price that remains.
    if (*price - EVENT_AGAIN_GEMS_AD_REDUCE * ads < 1)
        return OnPayAgainRewardGems(index);
    SaveTheRecords();
    Player_Event::SendEventAgainRewardIndex(record, index);
}

// Marks the tier as taken again and gives its reward. No gems are deducted in this method, which
// also serves the case where ads covered the whole price.
void ZoEventManager::OnPayAgainRewardGems(int index) {
    const Shared<SaveData_Event> record = GetEventSaveDataForCurrentEvent();
    const std::optional<int> price = AgainPrice(record, index);
    if (!price || index >= Lists::Count(record->m_rewardAgainAdTimes) || record->m_rewardAgainAdTimes[index] < 0)
        return Toast::ShowTip("TaskResult/Received", InfoTextColorID::Blue, TextTypeID::LocKey);
    // Stores the ad count as a negative number: 0 becomes -1 and 3 becomes -4. The extra 1 is
    // needed because a plain minus would leave 0 unchanged and the tier open. It is saved before
    // the reward is handed out, so a repeated call ends at the check above.
    record->m_rewardAgainAdTimes[index] = -(record->m_rewardAgainAdTimes[index] + 1);
    SaveTheRecords();
    Player_Event::SendEventAgainRewardIndex(record, index);
    const GiftReward reward = TierReward(record, index);
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(reward.name, definition))
        return;
    ZoAnalyticsHelper::game_analysis_action("event_bringhome_gems");
    ZoAnalyticsHelper::SendEventRewardEvent(eventDefinition ? eventDefinition->GetEventName() : "UNDEFINED",
                                            ToText(index + 1), AnalyticsItem(definition));
    for (int i = 0; i < reward.num; ++i) {
        if (PlayState::InAHomeArea()) {
            if (const Ref<DrawnObject> object = DrawnObject::CreateAtPointAndSwoopToFreeCell(reward.name, Vec2()))
                _requiresHighlight.push_back(object);
        } else {
            SaveLoad::AddItemToSavedBringHomeRewards(reward.name);
            SaveTheRecords();
        }
    }
    UIManager::Instance()->ShowUI(EventRewardDialog::Of(definition));
    // Called here directly, so the objects just placed do not wait for the next highlight.
    HighlightReceivedRewards();
}
