/*
 * Decides once server time is known whether a returning player's reward period runs, and keeps the
 * claims and purchases made in it. The constructor reads the reward tiers and packs from a text
 * asset; LoadEventSaveData then brings in the saved state, and CheckOpenState works on that state
 * to continue a period, start a new one or leave it closed. Days are stored as "yyyyMMdd" texts
 * and compared as UTC midnights. Claims and purchases change the lists in memory first, then pass
 * through SaveEventSaveData, which fills the save set and the cloud document with the same values.
 */
#include "game/events/seasonal/EventReturnedPlayerManager.h"

#include "game/backend/documents/FirestoreKV.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr const char* kAssetName = "returned_player";
// Stands in for a start that was never set: the period it gives ended on 9 January 1970, so it
// can't count as running.
constexpr const char* kEpochDay = "19700101";
constexpr const char* kHomeLevel = "Level_Home";
// The daily activity panel's tab of the login rewards.
constexpr int kDailyActivityTab = 2;

const FirestoreKV_Base& Document() {
    return *FirestoreKV_Returned::Instance();
}

// The fields are filled by position, so their order here must match the declaration of
// ReturnedRewardItem. The list's order matters too: claims find a day by its place in the list,
// not by its dayIndex.
std::vector<ReturnedRewardItem> ReadTier(const Json& days) {
    std::vector<ReturnedRewardItem> tier;
    for (const Json& day : days.Items()) {
        tier.push_back({day["dayIndex"].AsInt(), day["rewardName1"].AsString(), day["rewardNum1"].AsInt(),
                        day["rewardName2"].AsString(), day["rewardNum2"].AsInt(), day["rewardName3"].AsString(),
                        day["rewardNum3"].AsInt()});
    }
    return tier;
}

// Filled by position like the tiers; the empty braces at the end are the item list, which the loop
// then fills.
ReturnedGiftData ReadPack(const Json& pack) {
    ReturnedGiftData data{pack["payId"].AsInt(),           pack["buyLimit"].AsInt(),    pack["itemNum"].AsInt(),
                          pack["discountPercent"].AsInt(), pack["itemPrice"].AsFloat(), {}};
    for (const Json& item : pack["items"].Items())
        data.items.push_back({item["prefabName"].AsString(), item["num"].AsInt()});
    return data;
}

DateTime Now() {
    return TimeSystem::ServerUtcNow();
}

// Counts whole days only: 2 days and 23 hours after the start still gives 2.
int DaysSinceStart(DateTime start) {
    return (Now() - start).Days();
}

} // namespace

// Both lists begin at full length, so the day and pack lookups work before any saved state has
// arrived.
EventReturnedPlayerManager::EventReturnedPlayerManager() : loginRewardsState(kDays, false), giftPackBuyNum(kPacks, 0) {
    LoadAssets();
}

// Errors end here, so a bad asset leaves the manager usable with nothing to offer. The tiers are
// assigned as one value, so they are taken over complete or not at all, while packs are added one
// by one and those read before an error stay.
void EventReturnedPlayerManager::LoadAssets() {
    try {
        const std::optional<Json> assets = Json::TryParse(AssetLoaderService::GetTextAsset(kAssetName).value_or(""));
        if (!assets)
            throw Error("the asset is missing or no JSON");
        const Json& tiers = (*assets)["returnedRewardData"];
        returnedRewardData = {ReadTier(tiers["returnedRewardItems_1"]), tiers["limit_1"].AsInt(),
                              ReadTier(tiers["returnedRewardItems_2"]), tiers["limit_2"].AsInt(),
                              ReadTier(tiers["returnedRewardItems_3"])};
        for (const Json& pack : (*assets)["eventReturnedGiftLists"]["returnedGiftData"].Items())
            eventReturnedGiftLists.returnedGiftData.push_back(ReadPack(pack));
    } catch (const std::exception& error) {
        Log::Error(std::string("[EventReturnedPlayerManager] The reward tiers cannot be read: ") + error.what());
    }
}

// The UTC mark matters because the result is compared with and subtracted from the server's UTC
// time. Callers recognize unreadable text by the minimum date.
DateTime EventReturnedPlayerManager::ParseDay(const std::string& text) {
    const std::optional<DateTime> day = DateTime::TryParseExact(text, "yyyyMMdd");
    return day ? DateTime::SpecifyKind(*day, DateTimeKind::Utc) : DateTime::MinValue();
}

std::string EventReturnedPlayerManager::DayText(DateTime day) {
    return day.ToString("yyyyMMdd");
}

// The state is saved with the camp; a save of an older version kept it only in the cloud's document, which is read
// then, once.
void EventReturnedPlayerManager::LoadEventSaveData() {
    // Used for both sources, so cloud and local values go through the same checks. The opening
    // test waits for server time, since the device's clock must not decide how long the player was
    // away.
    const auto apply = [](const Json& values) {
        Instance()->ApplyDocument(values);
        TimeSystem::TryExecuteWithServerTime([] { Instance()->CheckOpenState(); });
    };
    // The start time serves as the sign that a local save exists. CheckOpenState never saves it
    // empty, so after its first save this branch is no longer taken.
    if (!CampKeys::HasKey(Key_StartTime)) {
        Document().GetAllKeyValue(apply);
        return;
    }
    Json values = Json::Object();
    for (const char* key : {Key_LastLoginTime, Key_StartTime, Key_LoginRewardsState, Key_GiftPackBuyNum})
        values.Set(key, CampKeys::GetString(key));
    values.Set(Key_TumlinPower, CampKeys::GetInt(Key_TumlinPower));
    apply(values);
}

// Takes over the fields that are present and leaves the others as they were. An error stops the
// reading, but what was read before it stays, and the state still counts as synced so that the
// opening test can go on.
void EventReturnedPlayerManager::ApplyDocument(const Json& values) {
    try {
        if (!values[Key_LastLoginTime].AsString().empty())
            lastLoginTime = values[Key_LastLoginTime].AsString();
        if (!values[Key_StartTime].AsString().empty())
            returnedRewardStartTime = values[Key_StartTime].AsString();
        // SaveEventSaveData writes the lists as JSON text, for example "[true,false]", which has
        // to be parsed a second time; a list stored as a real array is used directly.
        const auto readList = [&values](const char* key) {
            const Json& stored = values[key];
            return stored.IsString() ? Json::Parse(stored.AsString()) : stored;
        };
        if (values.Has(Key_LoginRewardsState)) {
            loginRewardsState.clear();
            for (const Json& flag : readList(Key_LoginRewardsState).Items())
                loginRewardsState.push_back(flag.AsBool());
        }
        if (values.Has(Key_GiftPackBuyNum)) {
            giftPackBuyNum.clear();
            for (const Json& count : readList(Key_GiftPackBuyNum).Items())
                giftPackBuyNum.push_back(count.AsInt());
        }
        if (values.Has(Key_TumlinPower))
            tumlinPower = values[Key_TumlinPower].AsInt();
    } catch (const std::exception& error) {
        Log::Warning(std::string("[EventReturnedPlayerManager] The saved state stops here: ") + error.what());
    }
    // The lists are indexed by day and pack, so they always hold one entry for each.
    loginRewardsState.resize(kDays, false);
    // Never shortened, unlike the days: counts for packs beyond the first five, which
    // AddGiftPackBuy can add, survive a reload.
    giftPackBuyNum.resize(std::max<size_t>(giftPackBuyNum.size(), kPacks), 0);
    isSync = true;
}

// Has three outcomes: a running period goes on, a player with too little power gets none, and
// otherwise the length of the absence decides. Each outcome moves the last login to today, so an
// absence is judged once; a player below the power limit has to stay away for another 30 days
// after reaching it.
void EventReturnedPlayerManager::CheckOpenState() {
    if (!isSync)
        return;
    const std::string today = DayText(Now());
    // Without a recorded login the absence counts from today, so a new player isn't taken for a
    // returning one.
    if (lastLoginTime.empty())
        lastLoginTime = today;
    if (returnedRewardStartTime.empty())
        returnedRewardStartTime = kEpochDay;
    if (GetEndTime() > Now()) {
        returnedRewardItems = GetRewardList();
        lastLoginTime = today;
        returnedRewardOpen = true;
    } else if (UIGlobal::GetHomeTumlinsPower() < limitedTumlinPower) {
        lastLoginTime = today;
        returnedRewardOpen = false;
    } else {
        // Must be measured before the last login is overwritten. It counts from midnight of the
        // stored day: a last login on 20240301 reaches 30 days at 00:00 UTC on 20240331.
        const TimeSpan gap = Now() - ParseDay(lastLoginTime);
        lastLoginTime = today;
        if (gap >= eventOpenLimitUnLoginTime) {
            returnedRewardStartTime = today;
            loginRewardsState.assign(kDays, false);
            giftPackBuyNum.assign(kPacks, 0);
            // The power is frozen for the whole period and must be set before GetRewardList, which
            // picks the tier from it. Growing stronger during the period therefore doesn't change
            // the rewards.
            tumlinPower = UIGlobal::GetHomeTumlinsPower();
            SaveEventSaveData();
            returnedRewardItems = GetRewardList();
            returnedRewardOpen = true;
            ZoAnalyticsHelper::trackActivityStart(EventName);
            return;
        }
        returnedRewardOpen = false;
    }
    SaveEventSaveData();
}

// The end is compared again on each call because returnedRewardOpen is set only by CheckOpenState
// and would stay true when the period runs out during a session.
bool EventReturnedPlayerManager::isOpen() const {
    return isSync && returnedRewardOpen && TimeSystem::IsGetServerSuccess() && Now() < GetEndTime();
}

DateTime EventReturnedPlayerManager::GetStartTime() const {
    return ParseDay(returnedRewardStartTime);
}

// The end is exclusive: a start on 20240301 ends at 00:00 UTC on 20240309. An unreadable start is
// passed on as the minimum date, which lies in the past and so reads as closed.
DateTime EventReturnedPlayerManager::GetEndTime() const {
    const DateTime start = GetStartTime();
    return start == DateTime::MinValue() ? start : start + eventOpenTime;
}

std::string EventReturnedPlayerManager::GetEndDate() const {
    return DayText(GetEndTime());
}

bool EventReturnedPlayerManager::shouldShowGiftPannel() const {
    const auto& packs = eventReturnedGiftLists.returnedGiftData;
    for (size_t index = 0; index < packs.size(); ++index) {
        if (GiftPackBuys(static_cast<int>(index)) < packs[index].buyLimit)
            return true;
    }
    return false;
}

// A power equal to a limit still belongs to the lower tier. With limits of 60 and 100, a power of
// 60 gets the first tier, 61 the second and 101 the third.
std::vector<ReturnedRewardItem> EventReturnedPlayerManager::GetRewardList() const {
    if (tumlinPower > returnedRewardData.limit_2)
        return returnedRewardData.returnedRewardItems_3;
    if (tumlinPower > returnedRewardData.limit_1)
        return returnedRewardData.returnedRewardItems_2;
    return returnedRewardData.returnedRewardItems_1;
}

// The start day itself is day 1. With a start on 20240301, 3 March gives 2 + 1 = 3, so days 1 to 3
// can be had, and a missed day stays available afterwards.
bool EventReturnedPlayerManager::CanGetReward(int dayIndex) const {
    return DaysSinceStart(GetStartTime()) + 1 >= dayIndex;
}

// True means not yet taken. Days outside the list give false, which also protects the index in
// ClaimReturnedReward.
bool EventReturnedPlayerManager::CheckRewardState(int dayIndex) const {
    return dayIndex >= 1 && dayIndex <= static_cast<int>(loginRewardsState.size()) && !loginRewardsState[dayIndex - 1];
}

bool EventReturnedPlayerManager::checkOneDayCanGetReward(int dayIndex) const {
    return CanGetReward(dayIndex) && CheckRewardState(dayIndex);
}

bool EventReturnedPlayerManager::ShouldShowPip() const {
    for (int day = 1; day <= static_cast<int>(returnedRewardItems.size()); ++day) {
        if (checkOneDayCanGetReward(day))
            return true;
    }
    return false;
}

void EventReturnedPlayerManager::ClaimReturnedReward(int rewardIndex) {
    if (!CheckRewardState(rewardIndex) || rewardIndex > static_cast<int>(returnedRewardItems.size()))
        return;
    // Marked before anything is given, so a second call for the same day stops at the check above.
    loginRewardsState[rewardIndex - 1] = true;
    const ReturnedRewardItem& item = returnedRewardItems[rewardIndex - 1];
    std::vector<RewardPackItem> rewards;
    for (const auto& [name, count] : {std::pair{item.rewardName1, item.rewardNum1},
                                      {item.rewardName2, item.rewardNum2},
                                      {item.rewardName3, item.rewardNum3}}) {
        if (!name.empty())
            rewards.emplace_back(name, count, kHomeLevel, EventName);
    }
    RewardPackSystem::Instance()->GiveReward(rewards, true);
    // The day's mark and its rewards are written in one save.
    SaveEventSaveData();
    SaveSet::Request(0);
    ZoAnalyticsHelper::trackActivityStep(EventName, rewardIndex);
    // Reported when the seventh day is claimed, even if earlier days are still unclaimed.
    if (rewardIndex == kDays)
        ZoAnalyticsHelper::trackActivityEnd(EventName);
}

// Only sets the values; a caller that needs the save set written asks for that itself.
void EventReturnedPlayerManager::SaveEventSaveData() const {
    CampKeys::SetString(Key_LastLoginTime, lastLoginTime);
    CampKeys::SetString(Key_StartTime, returnedRewardStartTime);
    CampKeys::SetString(Key_LoginRewardsState, Json(loginRewardsState).Dump());
    CampKeys::SetString(Key_GiftPackBuyNum, Json(giftPackBuyNum).Dump());
    CampKeys::SetInt(Key_TumlinPower, tumlinPower);
    Document().SetKeyValue(Json::Object({{Key_LastLoginTime, lastLoginTime},
                                         {Key_StartTime, returnedRewardStartTime},
                                         {Key_LoginRewardsState, Json(loginRewardsState).Dump()},
                                         {Key_GiftPackBuyNum, Json(giftPackBuyNum).Dump()},
                                         {Key_TumlinPower, tumlinPower}}));
}

int EventReturnedPlayerManager::GiftPackBuys(int index) const {
    return index >= 0 && index < static_cast<int>(giftPackBuyNum.size()) ? giftPackBuyNum[index] : 0;
}

void EventReturnedPlayerManager::AddGiftPackBuy(int index) {
    if (index < 0)
        return;
    // A pack beyond the known ones extends the list with zeros: index 6 on five entries makes
    // seven, of which the last is then counted.
    if (index >= static_cast<int>(giftPackBuyNum.size()))
        giftPackBuyNum.resize(index + 1, 0);
    ++giftPackBuyNum[index];
    SaveEventSaveData();
    // A purchase's count is saved with the purchase.
    SaveSet::Request(0);
}

void EventReturnedPlayerManager::ShowEventPanelPopup() {
    if (ShouldShowPip())
        UIManager::Instance()->OpenUIPanel("Kivo/Returned/UIPanel_ReturnedEntry", UIShowLayer::Popup);
}

void EventReturnedPlayerManager::DelayShowEventPanelPopup() {
    if (ShouldShowPip())
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelDataBase>("Kivo/Returned/UIPanel_ReturnedEntry", UIShowLayer::Popup), UIShowLayer::Popup);
}

void EventReturnedPlayerManager::ShowEventPanelLoginReward() {
    UIManager::Instance()->AddLastWaitShowList(MakeShared<UIPanelData_DailyActivity>(true, kDailyActivityTab));
}

void EventReturnedPlayerManager::ShowEventPanelPackages() {
    UIManager::Instance()->OpenUIPanel("Kivo/Returned/UIPanel_ReturnedGifts", UIShowLayer::Popup);
}
