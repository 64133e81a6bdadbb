/*
 * Finds out which score event run is due, loads its document and keeps the player's run in step
 * with it. Start-up loads the saved run, then either asks for the schedule or goes straight to the
 * current event. The schedule parser picks a window and requests that event's document, which
 * becomes the shared activity record. The init flags note how far this has come, and the task and
 * reward lookups read the record, so they give nothing until it has arrived.
 */
#include "game/events/versus/ActivitySystem_FindTreasure.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kHuntOldStore = CampKeys::From::KeyValueStore;

// Limits how far a window is stepped forward. With a cycle of 7 days the last window tried starts
// 693 days after the first.
constexpr int kScoreEventCycles = 100;

std::optional<Json> JsonList(const std::string& text) {
    if (Text::Trim(text).empty())
        return std::nullopt;
    const std::optional<Json> list = Json::TryParse(text);
    // The list may itself be wrapped in a JSON string, which is opened once. The result need not
    // be a list, so callers still have to check.
    if (list && list->IsString())
        return Json::TryParse(list->AsString());
    return list;
}

// A schedule's date text as an instant: a text with a zone is converted from it; one without is UTC.
DateTime ScheduleInstant(const Json& value) {
    // An empty text gives the epoch and an unreadable one MinValue. A time of 10:00+02:00 becomes
    // 08:00 UTC, while 10:00 without a zone stays 10:00 UTC.
    const std::string text = value.ToString();
    if (text.empty())
        return DateTime::UnixEpoch();
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time)
        return DateTime::MinValue();
    return DateTime::SpecifyKind(time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : *time,
                                 DateTimeKind::Utc);
}

std::vector<ScoreEventOpenInfo> ReadScoreEventList(const std::string& text) {
    std::vector<ScoreEventOpenInfo> events;
    const std::optional<Json> list = JsonList(text);
    if (!list || !list->IsArray())
        return events;
    for (const Json& entry : list->Items()) {
        const std::string id = entry["event_id"].ToString();
        if (id.empty())
            continue;
        ScoreEventOpenInfo info{id, entry["open_version"].ToString(), {}};
        // The dates, too, may be a list or the text of one. If the text can't be read, the event
        // stays in the list with no windows.
        const std::optional<Json> dates =
            entry["dates"].IsString() ? JsonList(entry["dates"].AsString()) : std::optional(entry["dates"]);
        for (const Json& window : dates ? dates->Items() : std::vector<Json>{}) {
            const int cycle = Parse::Int(Text::Trim(window["cycle"].ToString())).value_or(0);
            // The schedule search steps by this number of days, so a cycle below 1 would never
            // move forward.
            if (window["is_active"].ToString() == "0" || cycle < 1)
                continue;
            const DateTime start = ScheduleInstant(window["start"]);
            // Without a notice date the window is taken up one second before its start.
            const DateTime notice = window.Has("notice") && !window["notice"].ToString().empty()
                                        ? ScheduleInstant(window["notice"])
                                        : start.AddSeconds(-1);
            info.dates.push_back({cycle, notice, start, ScheduleInstant(window["end"])});
        }
        events.push_back(std::move(info));
    }
    return events;
}

} // namespace

ActivitySystem_FindTreasure::ActivitySystem_FindTreasure() : ScoreEventBase("FT_", "point") {}

// ---- readiness

bool ActivitySystem_FindTreasure::firstDay() {
    return InnerMetrics::FirstSession().IsToday();
}

bool ActivitySystem_FindTreasure::OpenPointsActivity() const {
    // On the day of the first session the event stays closed, whatever the base class would say.
    return !firstDay() && ScoreEventBase::OpenPointsActivity();
}

void ActivitySystem_FindTreasure::LogActivityOpenStateParam() const {
    Log::Info(Format("[ActivitySystem_FindTreasure] openState:{0} firstDay:{1} InitSystem:{2} InitOpenDateSuccess:{3} "
                     "InOpenData:{4} InitEventConfigSuccess:{5} InitRemoteConfigSuccess:{6}",
                     OpenPointsActivity(), firstDay(), InitSystem, InitOpenDateSuccess, InOpenData,
                     InitEventConfigSuccess, InitRemoteConfigSuccess));
}

// Null means that there is no record yet or that it has no rewards. The pointer leads into the
// current record, so don't keep it across a new document.
const std::vector<FindTreasureReward>* ActivitySystem_FindTreasure::FindTreasureRewards() const {
    if (!FindTreasureActivityData)
        return nullptr;
    const auto& rows = isNewbie ? FindTreasureActivityData->Rewards_Newbie : FindTreasureActivityData->Rewards;
    return rows ? &*rows : nullptr;
}

// ---- start-up and the schedule

void ActivitySystem_FindTreasure::InitSystem_Point() {
    // The schedule is judged by server time. Until that is known nothing is loaded and InitSystem
    // isn't set, so this has to be called again.
    if (!TimeSystem::IsGetServerSuccess())
        return;
    LoadData();
    InitSystem = true;
    // When the schedule is needed, the open flags are left to ParseEventConfig_ScoreEvent.
    // Otherwise the current run goes on: both are set here, and the request names the event by its
    // lower-case id.
    if (NeedGetActivityFromEventConfig_ByServerTime())
        return Event_Active::Instance()->RequestTreause(true, "");
    InitOpenDateSuccess = true;
    InOpenData = true;
    RefreshActivity_ByDateTime();
    Event_Active::Instance()->RequestTreause(false, Text::ToLower(currentEventNameID));
}

void ActivitySystem_FindTreasure::ParseEventConfig_ScoreEvent(const std::string& scoreEventsStr,
                                                              const std::string& CollectionName) {
    // Blank text leaves the flags alone, so the schedule still counts as not received, unlike a
    // schedule with no open run.
    if (Text::Trim(scoreEventsStr).empty())
        return;
    Log::Warning("ParseEventConfig_ScoreEvent:" + scoreEventsStr);
    Event_Active::scoreEventOpenInfoList = ReadScoreEventList(scoreEventsStr);
    const DateTime now = TimeSystem::ServerUtcNow();
    for (const ScoreEventOpenInfo& event : Event_Active::scoreEventOpenInfoList) {
        for (const ScoreEventOpenDate& window : event.dates) {
            DateTime notice = window.noticeDate, start = window.startDate, end = window.endDate;
            // Steps a window through its repeats until one fits or the next notice lies ahead.
            for (int cycle = 0; cycle < kScoreEventCycles && now >= notice; ++cycle) {
                // A run stays eligible for one day after its end, for settling results. With days
                // 0 to 10 and a cycle of 14, day 10.5 still finds the run, while day 12 finds none
                // until the notice for day 14.
                const DateTime resultEnd = end.AddDays(1);
                if (now < resultEnd) {
                    // The event id comes back every cycle, so only the id and the end date
                    // together identify a run.
                    const bool sameRun = !currentEventNameID.empty() && currentEventNameID == event.eventID &&
                                         activityEndDateTime == end;
                    if (sameRun && isClaimedLeaderBoard) {
                        Log::Info("FindTreasure: 是当前活动并且领取过奖励 " + currentEventNameID);
                    } else if (now >= end && (currentEventNameID.empty() || currentEventNameID != event.eventID)) {
                        Log::Info("FindTreasure: 没有参加过当前的活动且当前活动在结算期 " + currentEventNameID);
                    } else {
                        Event_Active::MatchEventMap.Set(event.eventID, "");
                        Event_Active::CurrentScoreEvent = event;
                        Event_Active::CurrentScoreEventOpenDate = {window.cycleDays, notice, start, end};
                        InitOpenDateSuccess = true;
                        // A client below the event's version doesn't open it or load its document;
                        // the search goes on with later windows.
                        if (Player_BaseInfo::CompareLargeOrEqualLocalVersion(event.openVersion)) {
                            InOpenData = true;
                            Log::Info("FindTreasure: 开启当前活动 " + event.eventID);
                            Event_Active::Instance()->ReadDocument(event.eventID);
                            // The first fitting window in list order wins.
                            return;
                        }
                    }
                }
                // All three dates move by the same amount, so the run keeps its length. They are
                // copies, and the stored list keeps the first window.
                notice = notice.AddDays(window.cycleDays);
                start = start.AddDays(window.cycleDays);
                end = end.AddDays(window.cycleDays);
            }
        }
    }
    // The schedule is known, but no run is open to this player.
    InitOpenDateSuccess = true;
    InOpenData = false;
}

void ActivitySystem_FindTreasure::ParseFindTreasureActivity_EventJson(const std::string& jsonStr) {
    if (Text::Trim(jsonStr).empty() || Text::Trim(jsonStr) == "null")
        return;
    try {
        // The word is looked up whenever a reward name is read, not fixed at parse time.
        auto record = ActivityData_FindTreasure::Parse(jsonStr, [] { return Instance()->GetChangedReward(); });
        // The document can only close the event; an active one doesn't open it, as that is up to
        // the schedule.
        if (!record->Active)
            InOpenData = false;
        // Has to be set before RefreshCurrentTask, which reads this member and not the local
        // record.
        FindTreasureActivityData = record;
        GameActionTypeID mission = GameActionTypeID::None;
        CategoryID target = CategoryID::NONE;
        std::string icon;
        int level = 0;
        bool upLevel = false;
        std::set<std::string> chains;
        // Only the result matters here: the task is applied when there is a current one and a
        // reward track to go with it.
        if (RefreshCurrentTask(mission, target, icon, level, upLevel, chains))
            record->ApplyCurrentTask(CurrentPoints);
        InitEventConfigSuccess = true;
    } catch (const std::exception& e) {
        // If the parse itself threw, the earlier record is still in place, so this flag is what
        // tells that the newest document failed.
        InitEventConfigSuccess = false;
        LogUtils::LogErrorToSDK("[Load activity_findTreasure json error]", e);
    }
}

void ActivitySystem_FindTreasure::RefreshSystemData() {
    RemoteConfig::TryGet_Point_Rank_Reward(Bind(this, [this](const std::string& text) {
        // One reward text serves two systems, and both have to receive it.
        ParseRemoteConfig_LeaderBoardReward(text);
        ActivitySystem_FindTreasureNew::Instance()->ParseRemoteConfig_LeaderBoardReward(text);
    }));
    if (!RefreshRun())
        return;
    // From 10 progress points on, the cloud call goes first and the entry is refreshed in its
    // callback; below that the entry is refreshed at once.
    if (CurrentProgressPoints() > 9)
        CloudFunction_Init(Bind(this, [this] { RefreshHudEntry(); }));
    else
        RefreshHudEntry();
}

void ActivitySystem_FindTreasure::RefreshHudEntry() const {
    OnEntryDue.Raise();
}

void ActivitySystem_FindTreasure::RestartActivity() {
    IsActivityStart = true;
    TakeScheduledRun();
    // The flag is set for a weak camp and never cleared.
    if (UIGlobal::GetHomeTumlinsPower() <= kNewbiePower)
        isNewbie = true;
    // The same value that LoadData gives when no opening date is saved.
    playerOpenActivityDateTime = DateTime::MinValue();
    ClearTrackForNewRun();
}

void ActivitySystem_FindTreasure::LoadData() {
    // The base values come first, then the two that only this class adds.
    ScoreEventBase::LoadData();
    isNewbie = CampKeys::GetBool("FT_Newbie", false, kHuntOldStore);
    playerOpenActivityDateTime = CampKeys::HasKey("FT_OpenDate", kHuntOldStore)
                                     ? DateTime(CampKeys::GetLong("FT_OpenDate", 0, kHuntOldStore))
                                     : DateTime::MinValue();
}

void ActivitySystem_FindTreasure::SaveAll() {
    SaveRun();
    Save_IsNewbie();
}

void ActivitySystem_FindTreasure::Save_IsNewbie() {
    CampKeys::SetBool("FT_Newbie", isNewbie);
}

bool ActivitySystem_FindTreasure::CanAutoShowTip() {
    // The first call answers true and marks the tip as shown, so call it only when the tip will
    // really appear.
    if (MMUtils::GetBool("MM_FindTreasure_Tip"))
        return false;
    MMUtils::SetBool("MM_FindTreasure_Tip", true);
    return true;
}

bool ActivitySystem_FindTreasure::CanShowQuestion_TabTip() {
    // Works once, like CanAutoShowTip, but tests whether the key exists, so even a stored false
    // keeps the tip away.
    if (MMUtils::HasKey("Point_TabTips_New"))
        return false;
    MMUtils::SetBool("Point_TabTips_New", true);
    return true;
}

// ---- the current task

bool ActivitySystem_FindTreasure::RefreshCurrentTask(GameActionTypeID& actionType, CategoryID& target,
                                                     std::string& iconName, int& itemLevel, bool& includeUpLevel,
                                                     std::set<std::string>& chains) const {
    // The outputs are reset first, so on a false result the caller holds empty values and not
    // those of an earlier task.
    actionType = GameActionTypeID::None;
    target = CategoryID::NONE;
    iconName.clear();
    itemLevel = 0;
    includeUpLevel = false;
    chains.clear();
    // A reward track is required as well: tasks without rewards give no current task.
    if (!FindTreasureActivityData || !FindTreasureActivityData->Tasks || !FindTreasureRewards())
        return false;
    const FindTreasureTask* task = FindTreasureActivityData->CurrentTask(CurrentPoints);
    if (!task)
        return false;
    actionType = task->mission;
    target = task->target;
    iconName = task->icon;
    itemLevel = task->itemLevel;
    includeUpLevel = task->includeUpLevel;
    chains = task->chain;
    return true;
}
