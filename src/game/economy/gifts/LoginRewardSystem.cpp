/*
 * Works out what each of the 30 calendar days shows and records what the player has claimed.
 * RefreshLoginRewardData reads the remote table and the stored window, and
 * CalCulateRewardItemState then derives the state of every table entry from the window's start
 * date and its two lists of marks. GiveReward pays and SetCurrentRewardIndexCollected marks, in
 * that order, because the payment looks at marks that are still unset. Clearing hasLoadData and
 * isInitData makes the next use read the stored window again.
 */
#include "game/economy/gifts/LoginRewardSystem.h"

#include "game/backend/Snap_Message.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Compares dates and not elapsed hours, so 23:59 to 00:01 the next day is one day. The result is
// negative when from lies on a later date than to.
int CalendarDaysBetween(DateTime from, DateTime to) {
    return static_cast<int>((to.Date() - from.Date()).TotalDays());
}

// The length decides the unit: 10 digits are seconds and 13 are milliseconds. Text of any other
// form gives no time, which leaves the caller's default in place.
std::optional<DateTime> ReadUnixTime(const std::string& text) {
    if (!Regex(R"(^\d{10}$|^\d{13}$)").IsMatch(text))
        return std::nullopt;
    const int64_t value = Parse::Int64(text).value_or(0);
    return text.size() == 10 ? DateTime::FromUnixTimeSeconds(value) : DateTime::FromUnixTimeMilliseconds(value);
}

} // namespace

LoginRewardSystem::LoginRewardSystem() {
    // Each save asks GetSaveData for a fresh record, so the marks need no copying to the save set
    // when they change.
    SaveSet::Add(ZoSaveLoad::Activity_SignInReward, [] { return LoginRewardSystem::Instance()->GetSaveData(); });
}

namespace {

// The server's resets may come before anything has asked for the calendar.
bool RouteResets() {
    Snap_Message::Route(LoginRewardSystem::kResetMessageKey,
                        [](const std::string& json) { LoginRewardSystem::Instance()->ParseSnapMessageToReset(json); });
    return true;
}

} // namespace

AT_START_UP(RouteResets());

void LoginRewardSystem::InitSys() {
    if (!hasLoadData)
        LoadData();
}

void LoginRewardSystem::LoadData() {
    // Set before the read, so a missing record also counts as loaded and a save that reaches
    // InitSys from here does not load again.
    hasLoadData = true;
    const Shared<SaveData_LoginReward> record = ZoSaveLoad::LoadLoginReward();
    if (!record) {
        // A start in 1970 lies far more than 30 days back, so the next CalCulateRewardItemState
        // opens a new window at the current day.
        lastResetDateTime = DateTime::FromUnixTimeSeconds(0);
        isCollectedInDayArray.assign(kWindowDays, false);
        isCollectedDoubleInDayArray.assign(kWindowDays, false);
        // The calendar's file is made with the set's next save.
        SaveSet::Request();
        return;
    }
    lastResetDateTime = record->lastResetDateTime;
    // A list of another length is ignored and the member keeps its own marks. The day index runs
    // up to 29 without a further check, so both lists must hold 30.
    if (record->isCollectedInDayArray && Lists::Count(*record->isCollectedInDayArray) == kWindowDays)
        isCollectedInDayArray = *record->isCollectedInDayArray;
    if (record->isCollectedDoubleInDayArray && Lists::Count(*record->isCollectedDoubleInDayArray) == kWindowDays)
        isCollectedDoubleInDayArray = *record->isCollectedDoubleInDayArray;
}

OrderedMap<int, LoginRewardItemData> LoginRewardSystem::ReadTable() {
    OrderedMap<int, LoginRewardItemData> table;
    for (const auto& [key, value] : RemoteConfig::TryGetSignInRewardDict()) {
        // Keys that are no number or lie outside 1 to 30 are skipped, which can leave gaps in the
        // table; readers therefore look days up with Find.
        const std::optional<int> day = Parse::Int(key);
        if (!day || *day < 1 || *day > kWindowDays)
            continue;
        const std::string text = value.IsString() ? value.AsString() : value.ToString();
        // Only the first reward of a list counts: "gems,5;wood,2" gives gems with a count of 5. A
        // missing or unreadable count becomes 0.
        const std::vector<std::string> first = Text::Split(Text::Split(text, ';').front(), ',');
        LoginRewardItemData item;
        item.rewardNumIndex = *day;
        item.prefabName = UIGlobal::TryGetSeasonItemNowPrefab(Text::Trim(first.front()));
        item.count = first.size() > 1 ? Parse::Int(Text::Trim(first[1])).value_or(0) : 0;
        table.Add(*day, item);
    }
    return table;
}

void LoginRewardSystem::RefreshLoginRewardData(bool forceUpdate) {
    // Without the server's time no day can be told, so the table is emptied and nothing can be
    // claimed until a later refresh succeeds.
    if (!TimeSystem::IsGetServerSuccess()) {
        LoginRewardDict = {};
        return;
    }
    if (forceUpdate || !isInitData) {
        OrderedMap<int, LoginRewardItemData> table = ReadTable();
        // An empty table leaves isInitData as it was, so a first refresh that fails here is tried
        // again at the next question.
        if (table.Count() == 0) {
            Log::Warning("Cannot get RemoteConfig sign in Reward");
            return;
        }
        LoginRewardDict = std::move(table);
        LoadData();
    }
    // Runs even when the table is already there, because the day may have changed since the last
    // refresh.
    CalCulateRewardItemState();
    isInitData = true;
}

// Rewards are handed out by the number collected, not by the date. With a window begun on the 1st,
// today the 4th and one of the three earlier days missed, passed is 3, collected 2 and missed 1.
// Entries 1 and 2 are then collected, 3 is today's, 4 to 29 are future and 30 is missed.
void LoginRewardSystem::CalCulateRewardItemState() {
    const DateTime now = TimeSystem::ServerUtcNow();
    int passed = CalendarDaysBetween(lastResetDateTime, now);
    // The window starts after the server's current date. The negative allPassDays is kept as a
    // sign: TodayMark then answers true and SetCurrentRewardIndexCollected changes nothing.
    if (passed < 0) {
        LoginRewardDict = {};
        allPassDays = passed;
        return;
    }
    int collected = 0;
    int missed = 0;
    // Past this check passed is 0 to 29 and can index the marks. Today is left out of the count,
    // since it is not missed until it is over.
    if (passed < kWindowDays && Lists::Count(isCollectedInDayArray) == kWindowDays) {
        for (int day = 0; day < passed; ++day)
            (isCollectedInDayArray[day] ? collected : missed) += 1;
    } else {
        // The old window is over, or its marks do not fit, so a new one starts today with index 0
        // and no claims.
        lastResetDateTime = now;
        isCollectedInDayArray.assign(kWindowDays, false);
        isCollectedDoubleInDayArray.assign(kWindowDays, false);
        SaveData();
        passed = 0;
    }
    allPassDays = passed;
    beforeCollectDays = collected;
    missDays = missed;
    currentRewardNumIndex = collected + 1;
    isCollectOverToday = isCollectedInDayArray[passed] && isCollectedDoubleInDayArray[passed];
    const bool collectedToday = isCollectedInDayArray[passed] || isCollectedDoubleInDayArray[passed];
    for (int day = 1; day <= kWindowDays; ++day) {
        LoginRewardItemData* item = LoginRewardDict.Find(day);
        if (!item) {
            Log::Info(Concat("cannot find currentDayNum:", day));
            continue;
        }
        if (day < currentRewardNumIndex)
            item->rewardItemState = LoginRewardItemState::isCollectedBefore;
        else if (day == currentRewardNumIndex)
            item->rewardItemState =
                collectedToday ? LoginRewardItemState::isTodayHasCollected : LoginRewardItemState::isTodayNeverCollect;
        else
            item->rewardItemState =
                day < kWindowDays + 1 - missed ? LoginRewardItemState::isFuture : LoginRewardItemState::isMiss;
    }
}

// A negative day reads as already collected, which keeps a window that has not begun from offering
// a claim.
bool LoginRewardSystem::TodayMark(const std::vector<bool>& marks) const {
    if (allPassDays < 0)
        return true;
    return allPassDays < Lists::Count(marks) && marks[allPassDays];
}

bool LoginRewardSystem::IsTodayCollectedNormal() {
    if (!isInitData)
        RefreshLoginRewardData(false);
    // The answer rests on allPassDays from the last refresh; asking does not move the calendar to
    // a new day.
    return TodayMark(isCollectedInDayArray);
}

bool LoginRewardSystem::IsTodayCollectedAD() {
    if (!isInitData)
        RefreshLoginRewardData(false);
    return TodayMark(isCollectedDoubleInDayArray);
}

// Pays without marking anything. With a count of 50, an ad watched first pays 100, while an ad
// after a plain claim pays another 50, so the day comes to 100 either way.
void LoginRewardSystem::GiveReward(bool isDoubleADBtn) {
    const LoginRewardItemData* item = LoginRewardDict.Find(currentRewardNumIndex);
    if (!item)
        return;
    const bool firstToday =
        allPassDays >= 0 && !isCollectedInDayArray[allPassDays] && !isCollectedDoubleInDayArray[allPassDays];
    const bool doubled = isDoubleADBtn && firstToday;
    // The label is the day of the window from 1, which runs ahead of currentRewardNumIndex once a
    // day has been missed.
    if (!doubled)
        ZoAnalyticsHelper::SendCustomEvent("signin_reward", {{"label", ToText(allPassDays + 1)}});
    UIGlobal::GiveReward_WithTip("", item->prefabName, doubled ? item->count * 2 : item->count,
                                 EnumEconEarnType::LOGIN);
}

void LoginRewardSystem::SetCurrentRewardIndexCollected(bool isDoubleRewardCollected) {
    LoginRewardItemData* item = LoginRewardDict.Find(currentRewardNumIndex);
    if (!item) {
        Log::Info(Concat("cannot find this day in loginRewardDict, day:", currentRewardNumIndex));
        return;
    }
    // An entry already collected today still passes, so that the ad can follow a plain claim.
    if ((item->rewardItemState != LoginRewardItemState::isTodayNeverCollect &&
         item->rewardItemState != LoginRewardItemState::isTodayHasCollected) ||
        allPassDays < 0)
        return;
    item->rewardItemState = LoginRewardItemState::isTodayHasCollected;
    // An ad sets both marks, which closes the day for the plain claim too. A plain claim sets one
    // mark and leaves the ad open.
    if (isDoubleRewardCollected) {
        isCollectOverToday = true;
        isCollectedInDayArray[allPassDays] = true;
        isCollectedDoubleInDayArray[allPassDays] = true;
    } else {
        isCollectedInDayArray[allPassDays] = true;
    }
    SaveData();
}

// A last showing that lies after now does not allow another, even on a different date.
bool LoginRewardSystem::IsAnotherDay(DateTime lastShown, DateTime now) {
    // The whole date counts: a showing on the 5th of one month does not stand for the 5th of the next.
    return lastShown < now && lastShown.Date() != now.Date();
}

bool LoginRewardSystem::NeedAutoShowPanel() const {
    if (!TimeSystem::IsGetServerSuccess() || !GuidePlayManager::IsNoPlay() || UI_TutorManager::AnyTutoring())
        return false;
    if (PlayState::InAHomeArea() && !GoalManager::IsFogGoalComplete(FogGroupID::C))
        return false;
    // With nothing stored the ticks are 0, the earliest date there is, so the first showing is
    // allowed.
    const int64_t ticks = MMUtils::GetLong(kAutoShowKey, 0);
    return IsAnotherDay(DateTime(ticks, DateTimeKind::Utc), TimeSystem::ServerUtcNow());
}

void LoginRewardSystem::SetAutoShowPanelNow() {
    if (TimeSystem::IsGetServerSuccess())
        MMUtils::SetLong(kAutoShowKey, TimeSystem::ServerUtcNow().Ticks());
}

// Digits in "collected" stand for days from the window's start: 0 is unclaimed, 1 the plain claim,
// 2 to 9 both. "102" marks day 1 plain and day 3 both; days past the text's end stay unclaimed and
// characters past the 30th are ignored.
void LoginRewardSystem::ParseSnapMessageToReset(const std::string& json) {
    if (Text::Trim(json).empty())
        return;
    try {
        const Json message = Json::Parse(json);
        const auto record = MakeShared<SaveData_LoginReward>();
        // The start used when "refreshDate" is absent or has neither accepted length.
        record->lastResetDateTime = TimeSystem::ServerUtcNow();
        if (message.Has("refreshDate"))
            if (const auto start = ReadUnixTime(message["refreshDate"].IsString() ? message["refreshDate"].AsString()
                                                                                  : message["refreshDate"].ToString()))
                record->lastResetDateTime = *start;
        // Without marks nothing is stored, even if the message carried a valid start.
        if (!message.Has("collected"))
            return;
        const std::string collected =
            message["collected"].IsString() ? message["collected"].AsString() : message["collected"].ToString();
        if (Text::Trim(collected).empty())
            return;
        std::vector<bool> plain(kWindowDays), ad(kWindowDays);
        for (int day = 0; day < kWindowDays && day < Lists::Count(collected); ++day) {
            const char mark = collected[day];
            plain[day] = mark >= '1' && mark <= '9';
            ad[day] = mark >= '2' && mark <= '9';
        }
        record->isCollectedInDayArray = plain;
        record->isCollectedDoubleInDayArray = ad;
        ZoSaveLoad::SaveLoginReward(record);
        // What is live is read again from the stored window at its next use.
        hasLoadData = false;
        // With both flags down, GetSaveData loads the new record before it answers, so a save in
        // between does not write the old marks back.
        isInitData = false;
    } catch (const std::exception& error) {
        Log::Warning(Concat("The sign-in reset message could not be read: ", error.what()));
    }
}

Shared<SaveData_LoginReward> LoginRewardSystem::GetSaveData() {
    // Loads first, as a save before the first load would otherwise replace the stored marks with
    // empty ones.
    InitSys();
    const auto record = MakeShared<SaveData_LoginReward>();
    record->lastResetDateTime = lastResetDateTime;
    record->isCollectedInDayArray = isCollectedInDayArray;
    record->isCollectedDoubleInDayArray = isCollectedDoubleInDayArray;
    return record;
}

void LoginRewardSystem::SaveData() {
    SaveSet::Request(0);
}
