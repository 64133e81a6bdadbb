/*
 * Handles the money and reward side of the event track: pass prices from remote config, progress
 * through the tiers, pass rewards, and the purchases of the pass, the end item and the doubling
 * spin. Purchases paid here go through Spend, whose grant callback gives the goods and changes the
 * state. GetPremiumPassReward fills GoldItemList and its stored copy, which the catch-up after a
 * pass purchase and the end item purchase read later, so it has to run before them. The paid spin
 * is also written to the key/value store, from which it can be taken up again once its event is
 * over.
 */
#include "game/events/maps/ActivitySystem_Moon.h"

#include "game/backend/documents/LevelDocuments.h"
#include "game/core/random/RandomExtensions.h"
#include "game/core/services/MDConsts.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/bridge/ZentaSdkBase.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"

namespace {

constexpr const char* kProgressPanel = "Kivo/UIPanel_Activity_MoonProgress";
constexpr const char* kEndPanel = ActivitySystem_Moon::kEndPanelKey;
constexpr const char* kDefaultPriceId = "default";

PackRemoteConfigPriceInfo DefaultEventPrice() {
    return {true, 53, 600};
}

// Remote values may come as JSON numbers, booleans or strings: each is read through its text.
void ReadPriceMembers(const Json& entry, PackRemoteConfigPriceInfo& price) {
    // A missing member keeps the value the price already has, while one that is present but
    // unreadable becomes false or 0.
    if (entry.Has("pay"))
        price.isPay = Parse::Bool(entry["pay"].ToString()).value_or(false);
    if (entry.Has("payid"))
        price.payID = Parse::Int(entry["payid"].ToString()).value_or(0);
    if (entry.Has("gems"))
        price.gems = Parse::Int(entry["gems"].ToString()).value_or(0);
}

// Nested remote values may hold their JSON as text.
Json Unwrap(const Json& value) {
    if (value.IsString())
        return Json::Parse(value.AsString());
    return value;
}

// For example, a price of {true, 5, 100} becomes "True,5,100".
std::string PriceText(const PackRemoteConfigPriceInfo& price) {
    return Concat(price.isPay ? "True" : "False", ",", price.payID, ",", price.gems);
}

// Names and counts are parallel comma lists, matched by position, and reading stops at the
// shortest of the two lists and the count. With names "a,b", counts "2,x" and a count of 3, the
// result is 2 of a and 0 of b.
std::vector<GiftReward> StoredPassRewards(size_t count) {
    const auto names = Text::Split(MMUtils::GetString(ActivitySystem_Moon::SaveID_event_goldpass_name), ',');
    const auto nums = Text::Split(MMUtils::GetString(ActivitySystem_Moon::SaveID_event_goldpass_num), ',');
    std::vector<GiftReward> rewards;
    for (size_t i = 0; i < count && i < names.size() && i < nums.size(); ++i)
        rewards.push_back({names[i], Parse::Int(nums[i]).value_or(0)});
    return rewards;
}

} // namespace

void ActivitySystem_Moon::GetRemoteConfigPassPrice() {
    specialPackRemoteConfigPriceInfo_event = {};
    // The default goes in before anything is parsed, so a missing or broken remote value still
    // leaves a price to fall back on. Entries read before an error are kept.
    specialPackRemoteConfigPriceInfo_event.Set(kDefaultPriceId, DefaultEventPrice());
    try {
        const std::string text = ZentaSdk::Instance()->GetRemoteConfigString("event_pass");
        if (!text.empty()) {
            for (const Json& entry : Unwrap(Json::Parse(text)).Items()) {
                if (!entry.IsObject() || entry.Size() == 0)
                    continue;
                PackRemoteConfigPriceInfo price;
                ReadPriceMembers(entry, price);
                const std::string id = entry.Has("id") ? entry["id"].ToString() : "";
                if (id.empty())
                    continue;
                // The default id is matched as a whole, and its entry replaces the built-in
                // default price.
                if (id == kDefaultPriceId) {
                    specialPackRemoteConfigPriceInfo_event.Set(kDefaultPriceId, price);
                    continue;
                }
                // One entry can price several events: an id of "a;b" stores the same price under a
                // and under b. If an id occurs twice, the later Set is the one made last.
                for (const std::string& part : Text::Split(id, ';', Text::SplitOptions::RemoveEmptyEntries))
                    specialPackRemoteConfigPriceInfo_event.Set(part, price);
            }
        }
    } catch (const std::exception& error) {
        Log::Warning(Concat("The event pass prices could not be read: ", error.what()));
    }

    m_miniEventPrice = {};
    try {
        const std::string text = ZentaSdk::Instance()->GetRemoteConfigString("minievent_pass");
        if (!text.empty()) {
            const Json entry = Unwrap(Json::Parse(text));
            if (entry.IsObject() && entry.Size() > 0)
                ReadPriceMembers(entry, m_miniEventPrice);
        }
    } catch (const std::exception& error) {
        Log::Warning(Concat("The mini event pass price could not be read: ", error.what()));
        // The error may come after some members were read, so the price is reset rather than left
        // half filled.
        m_miniEventPrice = {};
    }
}

// Looks for the active event's own price first, then the default entry, then the built-in price,
// so the caller gets a price even before the remote config was read.
PackRemoteConfigPriceInfo ActivitySystem_Moon::packRemoteConfigPriceInfo_event() const {
    const std::string id = Event_Active::CurrentActiveEvent ? Event_Active::CurrentActiveEvent->event_id : "";
    if (const auto* price = specialPackRemoteConfigPriceInfo_event.Find(id); price && !id.empty())
        return *price;
    if (const auto* price = specialPackRemoteConfigPriceInfo_event.Find(kDefaultPriceId))
        return *price;
    return DefaultEventPrice();
}

PackRemoteConfigPriceInfo ActivitySystem_Moon::CurrentEventPassPrice() const {
    const auto event = ZoEventManager::eventDefinition;
    // The test is a substring match on the event's ID, so an ID with "mini" anywhere in it takes
    // the mini event price.
    if (event && Text::Contains(event->liveEventRO.ID, "mini"))
        return m_miniEventPrice;
    return packRemoteConfigPriceInfo_event();
}

bool ActivitySystem_Moon::IsPayPremiumPass() const {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    return record && record->hasPayPremiumPassPack;
}

// Level is the number of thresholds reached. With thresholds 10, 20, 30, 15 points give level 1,
// exactly 20 give 2, and 30 give 3 through the last-tier branch. The outputs are reset first, so a
// null record returns false with an empty list and zeros. Thresholds are expected in rising order,
// as each tier is compared with the one before.
bool ActivitySystem_Moon::GetActivityRewardData_FromSaveData(const Shared<SaveData_Event>& record,
                                                             std::vector<PointsReward>& pointsRewards,
                                                             int& currentTotalPoints,
                                                             int& currentCollectedPointsLevel) {
    pointsRewards.clear();
    currentTotalPoints = 0;
    currentCollectedPointsLevel = 0;
    if (!record)
        return false;
    const int points = record->EventProgress();
    currentTotalPoints = points;
    const size_t tiers = record->m_rewardIds.size();
    int previous = 0;
    for (size_t i = 0; i < tiers; ++i) {
        // The id list decides how many tiers there are; where the threshold or count list is
        // shorter, 0 stands in.
        const int threshold = i < record->m_rewardProgressThresholds.size() ? record->m_rewardProgressThresholds[i] : 0;
        if (previous <= points && points < threshold)
            currentCollectedPointsLevel = static_cast<int>(i);
        else if (points >= threshold && i + 1 == tiers)
            currentCollectedPointsLevel = static_cast<int>(tiers);
        const int count = i < record->m_rewardCounts.size() ? record->m_rewardCounts[i] : 0;
        pointsRewards.push_back({record->m_rewardIds[i], count, threshold, 0});
        previous = threshold;
    }
    return true;
}

std::optional<ZoEventProgress> ActivitySystem_Moon::GetEventProgress() const {
    const auto event = ZoEventManager::eventDefinition;
    if (!event)
        return std::nullopt;
    return event->GetEventProgress(ZoEventManager::GetCurrentEventCurrency());
}

// Each tier takes an equal share of the bar however many points it spans, and the part of the
// current tier is interpolated. With thresholds 10, 20, 30, 40 and 25 points, two full tiers give
// 0.5, half of the third adds 0.125, and the final 0.05 offset leaves 0.575. A bar that is exactly
// full skips the offset and stays at 1.
float ActivitySystem_Moon::CalculateSliderProgress(const std::vector<PointsReward>& pointsRewards,
                                                   int currentTotalPoints) {
    const size_t n = pointsRewards.size();
    if (n == 0)
        return 0;
    const float share = 1.0f / static_cast<float>(n);
    float value = 0;
    int previous = 0;
    for (size_t i = 0; i < n; ++i) {
        const int threshold = pointsRewards[i].canCollectPoints;
        if (currentTotalPoints > threshold) {
            value = static_cast<float>(i + 1) * share;
            previous = threshold;
            continue;
        }
        if (previous <= currentTotalPoints) {
            const float span = static_cast<float>(threshold - previous);
            // Two equal thresholds give a span of 0; the tier then counts as full instead of
            // dividing by zero.
            const float fraction =
                span > 0 ? std::clamp(static_cast<float>(currentTotalPoints - previous) / span, 0.0f, 1.0f) : 1.0f;
            value = static_cast<float>(i) * share + fraction * share;
        }
        break;
    }
    if (value == 1.0f)
        return 1;
    return value > 0 ? value - 0.05f : 0;
}

// Prefers the pass items in the event document and falls back to the tiers of the event
// definition. An empty list means neither had any; nullopt is returned only when reading threw.
// Only the document path updates GoldItemList and the stored copy, so after a fallback both still
// hold what they held before.
std::optional<std::vector<GiftReward>> ActivitySystem_Moon::GetPremiumPassReward() {
    try {
        std::optional<std::vector<GiftReward>> fromDocument;
        if (const std::optional<Json> rewards = Event_Active::GetEventKey("rewards")) {
            const Json list = Unwrap(*rewards);
            if (list.IsArray() && list.Size() > 0) {
                fromDocument.emplace();
                for (const Json& tier : list.Items()) {
                    if (!tier.IsObject() || tier.Size() == 0) {
                        // One bad tier discards the whole document list. Rewards are looked up by
                        // tier index, so leaving out a single tier would shift all those after it.
                        fromDocument.reset();
                        break;
                    }
                    const std::string item = tier.Has("buy_item") ? tier["buy_item"].ToString() : "";
                    const int num = tier.Has("buy_num") ? Parse::Int(tier["buy_num"].ToString()).value_or(0) : 0;
                    fromDocument->push_back({UIGlobal::TryGetSeasonItemNowPrefab(item), num});
                }
            }
        }
        if (fromDocument) {
            GoldItemList = *fromDocument;
            std::vector<std::string> names, nums;
            for (const GiftReward& reward : GoldItemList) {
                names.push_back(reward.name);
                nums.push_back(ToText(reward.num));
            }
            // The stored copy lets StoredPassRewards answer when there is no save record for the
            // current event.
            MMUtils::SetString(SaveID_event_goldpass_name, Text::Join(",", names));
            MMUtils::SetString(SaveID_event_goldpass_num, Text::Join(",", nums));
            if (ZoEventManager::eventDefinition)
                MMUtils::SetString(SaveID_event_priceInfo, PriceText(CurrentEventPassPrice()));
            return fromDocument;
        }
        std::vector<GiftReward> fromRecord;
        if (const auto event = ZoEventManager::eventDefinition)
            for (const auto& tier : event->liveEventRO.RewardData.Tiers)
                fromRecord.push_back({tier.RewardObjectID, tier.RewardCount});
        return fromRecord;
    } catch (const std::exception& error) {
        Log::Warning(Concat("The pass rewards of the live event could not be read: ", error.what()));
        return std::nullopt;
    }
}

// An index out of range, or a failed read, gives a default GiftReward. Each call reads the whole
// list again, including the writes to the stored copy.
GiftReward ActivitySystem_Moon::GetCurrentPremiumPassReward(int tierIndex) {
    const auto rewards = GetPremiumPassReward();
    if (!rewards || tierIndex < 0 || tierIndex >= static_cast<int>(rewards->size()))
        return {};
    return (*rewards)[tierIndex];
}

// Chooses how many leading pass items a new owner is owed. Without a save record it takes the
// first newIndex items of the stored copy. With one, isLastBuyGold gives the whole of
// GoldItemList; otherwise a positive newIndex counts, or else the level reached. With five items,
// newIndex 0 and level 2, the first two are returned.
std::vector<GiftReward> ActivitySystem_Moon::PassRewardsToCatchUp() const {
    const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    if (!record)
        return StoredPassRewards(std::max(newIndex, 0));
    const auto event = ZoEventManager::eventDefinition;
    if (!event)
        return {};
    size_t count = GoldItemList.size();
    if (!isLastBuyGold)
        count = static_cast<size_t>(
            std::max(newIndex > 0 ? newIndex : event->GetEventProgress(record->EventProgress()).level, 0));
    // The level can exceed the number of pass items, and the iterators below must stay inside the
    // list.
    count = std::min(count, GoldItemList.size());
    return {GoldItemList.begin(), GoldItemList.begin() + static_cast<std::ptrdiff_t>(count)};
}

void ActivitySystem_Moon::OnPayPremiumPassSuccess() {
    if (const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent()) {
        // Ownership is recorded and saved before any panel or reward is touched, so the steps
        // below already see the pass as paid.
        record->hasPayPremiumPassPack = true;
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
        Player_Event::SendPayPremiumPack(record);
    }
    // Set even when there is no save record; BuyEndItem accepts this flag as proof of the pass
    // besides the record's own.
    isBuyPayPremiumPassPack = true;

    // The panel the purchase came from is closed here and queued again at the end of the method,
    // after the rewards panel has been shown. The end panel takes precedence:
    // isNotOpenProgressPanel is only looked at when isOpenEndPanel is false.
    const auto panels = UIManager::Instance();
    if (isOpenEndPanel)
        panels->CloseUIPanel(kEndPanel);
    else if (!isNotOpenProgressPanel)
        panels->CloseUIPanel(kProgressPanel);
    if (Ref<PopupUIBase> end; panels->TryGetUI(kEndPanel, end))
        OnPremiumPassPaid.Raise();

    if (const std::vector<GiftReward> rewards = PassRewardsToCatchUp(); !rewards.empty()) {
        panels->ShowUI(MakeShared<UIPanelData_RewardsPanel>(0, rewards, UIShowLayer::PopupFront, ""));
        UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::REWARDED, false, false);
    }

    if (isOpenEndPanel)
        panels->AddToWaitShowList(MakeShared<UIPanelData_Activity_MoonEnd>(endPanelData, UIShowLayer::Popup),
                                  UIShowLayer::Popup);
    else if (!isNotOpenProgressPanel)
        panels->AddToWaitShowList(MakeShared<UIPanelData_Activity_MoonProgress>(UIShowLayer::Popup),
                                  UIShowLayer::Popup);
}

// The spin that was paid for is saved with its gems and forgotten in the save that holds what it gave; a save of an
// older version kept it in the key/value store.
void ActivitySystem_Moon::KeepEndDoubleSpin(const SaveData_Event& record) {
    // Reads the cost and marks from the members, so both must be set before the call. Event id and
    // end time together identify the record when the spin is taken up again.
    CampKeys::SetString(Key_EndDoubleSpin, Json::Object({{"event", record.m_eventId.Text()},
                                                         {"end", record.m_timeOfEventEnd},
                                                         {"cost", endDoublePanel_purchaseCost},
                                                         {"marks", Json(endDoublePanel_doublingVector)}})
                                               .Dump());
    SaveSet::Request(0);
}

// `spins` is the number of spins already made: 0 is booked as SPIN, anything above as RESPIN. The
// result is nullopt when the spend was not made, otherwise one flag per cell.
std::optional<std::vector<bool>> ActivitySystem_Moon::BuyEndDoubleSpin(const SaveData_Event& record, int gems,
                                                                       int spins, int reached, int cells) {
    std::vector<bool> marks;
    const bool made = Spend{
        .cost = gems, .spendType = spins == 0 ? EnumEconSpendType::SPIN : EnumEconSpendType::RESPIN, .grant = [&] {
            // Only the indices of reached tiers are shuffled, 0 to reached - 1, so a tier that was
            // not reached can't be doubled.
            std::vector<int> order(static_cast<size_t>(std::max(reached, 0)));
            std::iota(order.begin(), order.end(), 0);
            // The game's own generator, so that a seeded run spins alike.
            RandomExtensions::Shuffle(order);
            marks = EndDoubleMarks(order, reached, cells);
            // This is the price of the next spin, not of the one just paid. A value other than 0
            // also tells TakeUnfinishedEndDoubleSpin that a spin is already in memory.
            endDoublePanel_purchaseCost = EndDoubleSpinCost(spins + 1);
            endDoublePanel_doublingVector = marks;
            KeepEndDoubleSpin(record);
            return true;
        }}.Make();
    if (!made)
        return std::nullopt;
    return marks;
}

int ActivitySystem_Moon::EndDoubleSpinCost(int spins) {
    const auto& costs = MDConsts::EVENT_DOUBLE_SPIN_COSTS;
    // Past the end of the table the last cost repeats: with three costs, 5 spins use the third. A
    // negative count uses the first.
    return costs[static_cast<size_t>(std::clamp(spins, 0, static_cast<int>(costs.size()) - 1))];
}

// Marks the first kEndDoubledPerSpin entries of the shuffled order. If that were 2, the order {2,
// 0, 1} with 5 cells would mark cells 2 and 0 out of 5. With fewer reached tiers than that, all of
// them are marked.
std::vector<bool> ActivitySystem_Moon::EndDoubleMarks(std::vector<int> shuffled, int reached, int cells) {
    std::vector<bool> marks(static_cast<size_t>(std::max(cells, reached)), false);
    for (size_t i = 0; i < shuffled.size() && i < static_cast<size_t>(kEndDoubledPerSpin); ++i)
        if (shuffled[i] >= 0 && shuffled[i] < static_cast<int>(marks.size()))
            marks[static_cast<size_t>(shuffled[i])] = true;
    return marks;
}

void ActivitySystem_Moon::ForgetEndDoubleSpin() {
    CampKeys::DeleteKey(Key_EndDoubleSpin);
    SaveSet::Request(0);
}

// Restores a kept spin into the members and returns its event record. It returns null when a spin
// is already in memory or none is kept. On success the key stays in the store until
// ForgetEndDoubleSpin is called.
Shared<SaveData_Event> ActivitySystem_Moon::TakeUnfinishedEndDoubleSpin() {
    if (endDoublePanel_purchaseCost != 0 || !CampKeys::HasKey(Key_EndDoubleSpin, CampKeys::From::KeyValueStore))
        return nullptr;
    const std::optional<Json> kept =
        Json::TryParse(CampKeys::GetString(Key_EndDoubleSpin, "", CampKeys::From::KeyValueStore));
    Shared<SaveData_Event> found;
    std::vector<bool> marks;
    if (kept && kept->IsObject()) {
        for (const Json& mark : (*kept)["marks"].Items())
            marks.push_back(mark.AsBool());
        // The id alone would not tell two runs of the same event apart, so the end time must match
        // too, and the event must be over.
        for (const Shared<SaveData_Event>& record : ZoEventManager::UserEventData()) {
            if (record->m_eventId == (*kept)["event"].AsString() &&
                record->m_timeOfEventEnd == (*kept)["end"].AsInt64() && record->IsEventOver())
                found = record;
        }
    }
    const int cost = kept && kept->IsObject() ? (*kept)["cost"].AsInt() : 0;
    if (!found || cost <= 0 || marks.empty()) {
        Log::Warning("[ActivitySystem_Moon] The kept spin has no ended event to go with: " +
                     CampKeys::GetString(Key_EndDoubleSpin, "", CampKeys::From::KeyValueStore));
        // A kept spin that can't be matched or has no usable cost or marks is deleted, so it isn't
        // tried again on the next call.
        ForgetEndDoubleSpin();
        return nullptr;
    }
    endDoublePanel_purchaseCost = cost;
    endDoublePanel_doublingVector = marks;
    return found;
}

// Sells one tier's reward, with the pass item of the same tier added for a pass owner. The record
// must not be null, as its thresholds are read directly. Returns what was given, or nullopt when
// the spend was not made.
std::optional<std::vector<GiftReward>> ActivitySystem_Moon::BuyEndItem(const Shared<SaveData_Event>& record, int tier,
                                                                       bool lastOffered, int gems) {
    std::vector<PointsReward> tiers;
    int points = 0;
    int level = 0;
    GetActivityRewardData_FromSaveData(record, tiers, points, level);
    std::vector<GiftReward> rewards;
    if (tier >= 0 && tier < static_cast<int>(tiers.size()))
        rewards.push_back({tiers[tier].prefabName, tiers[tier].count});
    if ((IsPayPremiumPass() || isBuyPayPremiumPassPack) && tier >= 0 && tier < static_cast<int>(GoldItemList.size()))
        rewards.push_back(GoldItemList[tier]);
    const std::vector<int>& thresholds = record->m_rewardProgressThresholds;
    const bool unreached = std::ranges::any_of(thresholds, [&](int at) { return at > record->EventProgress(); });
    // Apart from the caller's word, the purchase counts as the last when some threshold is still
    // unreached and the tier is the final one. With three thresholds, tier 2 qualifies (3 > 2) and
    // tier 1 does not (2 > 2 is false).
    const bool last = lastOffered || (unreached && tier > 0 && tier + 1 > static_cast<int>(thresholds.size()) - 1);
    const bool made = Spend{
        .cost = gems, .spendType = EnumEconSpendType::EVENT_FINAL_ITEM, .grant = [this, &rewards, last] {
            UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::REWARDED, false, false);
            if (last)
                isBuyExtraReward = true;
            return true;
        }}.Make();
    if (!made)
        return std::nullopt;
    return rewards;
}

bool ActivitySystem_Moon::BuyPremiumPassForGems(int gems, std::optional<int> page) {
    return Spend{.cost = gems,
                 .reason = "event_pass",
                 .grant =
                     [this, page] {
                         // The page must be set before the success handler runs, because
                         // PassRewardsToCatchUp reads newIndex to decide how many items to give.
                         // Without a page, newIndex keeps its earlier value.
                         if (page)
                             newIndex = *page;
                         OnPayPremiumPassSuccess();
                         return true;
                     }}
        .Make();
}
