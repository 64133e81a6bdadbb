/*
 * Runs a score event with a point track, a daily board and a weekly board on top of
 * `ScoreEventBase`. The schedule and event parsers fill the flags and the record that scoring
 * depends on; each board action is then matched against the record's tasks, and the points it
 * earns are saved, uploaded and turned into a track level. Server replies are sorted by their key:
 * weekly ones are handled here, daily ones go to the base, and others are dropped. `CurrentPoints`
 * and `CurrentLevel` tie the parts together, so points must change before progress is read, and
 * the old level must be taken before that reading overwrites it.
 */
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// An absent field and a JSON null both come back as empty text, so the readers below need only one
// test for "not given".
std::string WeeklyText(const Json& object, const char* key) {
    return object.Has(key) && !object[key].IsNull() ? object[key].ToString() : std::string();
}

// Lenient on purpose of display rows: a blank, absent or non-numeric value becomes 0 and throws
// nothing, unlike a task's score or the rank cycle, which are refused when unreadable.
int WeeklyNumber(const Json& object, const char* key) {
    return Parse::Int(Text::Trim(WeeklyText(object, key))).value_or(0);
}

// Accepts the list either as a JSON array or as text that itself holds one, such as "[{...}]".
// Anything else gives an empty list, so callers can loop without checking.
std::vector<Json> WeeklyList(const Json& object, const char* key) {
    if (!object.Has(key))
        return {};
    const Json& value = object[key];
    if (value.IsArray())
        return value.Items();
    const std::optional<Json> parsed = Json::TryParse(value.ToString());
    return parsed && parsed->IsArray() ? parsed->Items() : std::vector<Json>{};
}

// Keeps two cases apart: an absent time is `MinValue`, an unreadable one is none. A local time is
// converted to UTC, while a time of any other kind keeps its clock reading and is only labelled
// UTC.
std::optional<DateTime> WeeklyTime(const Json& object, const char* key) {
    const std::string text = WeeklyText(object, key);
    if (text.empty())
        return DateTime::MinValue();
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time)
        return std::nullopt;
    return DateTime::SpecifyKind(time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : *time,
                                 DateTimeKind::Utc);
}

} // namespace

// Throws when the document, a score or the vault is malformed, so a caller gets a whole record or
// none. `Active` needs the exact text "true"; an absent field leaves the event inactive.
Shared<ActivityData_FindTreasureNew> ActivityData_FindTreasureNew::Parse(const std::string& json,
                                                                         const RewardWord& word) {
    const Json document = Json::Parse(json);
    auto record = MakeShared<ActivityData_FindTreasureNew>();
    record->ID = WeeklyText(document, "id");
    record->NameKey = WeeklyText(document, "name");
    record->EventIconName = WeeklyText(document, "icon_name");
    record->Active = WeeklyText(document, "active") == "true";
    // With 0 as the absent score, a task that gives no score still matches actions but adds
    // nothing to the points.
    record->Tasks = ParseTasks(document, 0);
    record->TipLocKey = WeeklyText(document, "tip");
    record->Rewards = ParseRewards(document, word);
    record->ParseVault(document, word);
    return record;
}

// An unknown mission or category does not throw. It becomes `None` or `NONE`, and a `NONE`
// category makes `Counts` refuse every target, so the row stays in the list without scoring.
std::vector<ActivityData_FindTreasureNew::Task> ActivityData_FindTreasureNew::ParseTasks(const Json& document,
                                                                                         int absentScore) {
    std::vector<Task> tasks;
    for (const Json& row : WeeklyList(document, "tasks")) {
        Task task;
        task.mission = EnumParse<GameActionTypeID>(WeeklyText(row, "mission")).value_or(GameActionTypeID::None);
        task.category = EnumParse<CategoryID>(WeeklyText(row, "category")).value_or(CategoryID::NONE);
        task.chain = WeeklyText(row, "chain");
        task.score = absentScore;
        if (const std::string score = WeeklyText(row, "score"); !score.empty()) {
            const auto value = Parse::Int(Text::Trim(score));
            // One bad score abandons the whole list. Reading it as 0 would let a broken
            // configuration pass as a valid one.
            if (!value)
                throw std::runtime_error("not a number: score " + score);
            task.score = *value;
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

std::vector<FindTreasureReward> ActivityData_FindTreasureNew::ParseRewards(const Json& document,
                                                                           const RewardWord& word) {
    std::vector<FindTreasureReward> rewards;
    for (const Json& row : WeeklyList(document, "rewards"))
        rewards.push_back({WeeklyNumber(row, "point"),
                           UIGlobal::TryGetSeasonItemNowPrefab(WeeklyText(row, "free_item")),
                           WeeklyNumber(row, "free_num"), UIGlobal::TryGetSeasonItemNowPrefab(WeeklyText(row, "item")),
                           WeeklyNumber(row, "num"), word});
    // Rows given as 30, 10, 20 points end up as 10, 20, 30, whatever their order in the document.
    // The sort is stable, so rows with equal points keep the document's order.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& a, const auto& b) { return a.needCount < b.needCount; });
    return rewards;
}

ActivitySystem_FindTreasureNew::ActivitySystem_FindTreasureNew() : ScoreEventBase("FTN_", "point") {}

// ---- start-up and the schedule

void ActivitySystem_FindTreasureNew::InitSystem_Point() {
    // Without server time nothing is loaded and `InitSystem` is not set, so the start-up has to be
    // called again once the time is there.
    if (!TimeSystem::IsGetServerSuccess())
        return;
    LoadData();
    InitSystem = true;
    if (NeedGetActivityFromEventConfig_ByServerTime())
        return;
    // Reached only when no schedule has to be fetched: the saved run is then taken as open before
    // the refresh looks at the dates.
    InitOpenDateSuccess = true;
    InOpenData = true;
    RefreshActivity_ByDateTime();
}

// The board rewards are requested first, even when `RefreshRun` then ends the refresh.
void ActivitySystem_FindTreasureNew::RefreshSystemData() {
    RemoteConfig::TryGet_Point_Rank_Reward(
        Bind(this, [this](const std::string& text) { ParseRemoteConfig_LeaderBoardReward(text); }));
    if (!RefreshRun())
        return;
    const auto refresh = [] { OnEntryDue.Raise(); };
    // From 10 points on, the entry event is handed to the board's initialisation as its callback;
    // with 9 or fewer it is raised at once.
    if (CurrentPoints > 9)
        CloudFunction_Init(refresh);
    else
        refresh();
}

// Blank text and "null" leave both flags alone. Any list, even an empty one, marks the schedule as
// received and the event as not open; text that is no list throws to the caller.
void ActivitySystem_FindTreasureNew::ParseEventConfig_ScoreEvent(const std::string& scoreEventsStr,
                                                                 const std::string&) {
    if (Text::Trim(scoreEventsStr).empty() || Text::Trim(scoreEventsStr) == "null")
        return;
    const Json list = Json::Parse(scoreEventsStr);
    if (!list.IsArray())
        throw std::runtime_error("the score events are no list");
    InitOpenDateSuccess = true;
    InOpenData = false;
}

void ActivitySystem_FindTreasureNew::ParseFindTreasureActivity_EventJson(const std::string& jsonStr) {
    if (Text::Trim(jsonStr).empty())
        return;
    try {
        auto record = ActivityData_FindTreasureNew::Parse(
            jsonStr, [] { return ActivitySystem_FindTreasure::Instance()->GetChangedReward(); });
        // An inactive record closes the event, but an active one does not open it: `InOpenData` is
        // only ever cleared here.
        if (!record->Active)
            InOpenData = false;
        FindTreasureActivityData = record;
        InitEventConfigSuccess = true;
    } catch (const std::exception& e) {
        // The record is replaced only after a full parse, so after an error the earlier one stays
        // in place and only the success flag drops.
        InitEventConfigSuccess = false;
        LogUtils::LogErrorToSDK("[Load activity_findTreasure json error]", e);
    }
}

// Moves the weekly window forward in whole cycles until its end lies after the server's time. With
// a cycle of 7, a window of 1 to 8 March and a present of 20 March, it becomes 8 to 15, then 15 to
// 22 March.
void ActivitySystem_FindTreasureNew::ParseEventConfig_ScoreEvent_ExtraRank(const std::string& rankConfig) {
    const Json config = Json::Parse(rankConfig);
    DateTime start = WeeklyTime(config, "startTime").value_or(DateTime::MinValue());
    DateTime end = WeeklyTime(config, "endTime").value_or(DateTime::MinValue());
    int cycle = 0;
    if (const std::string text = WeeklyText(config, "cycle"); !text.empty()) {
        const auto value = Parse::Int(Text::Trim(text));
        if (!value)
            throw std::runtime_error("not a number: cycle " + text);
        cycle = *value;
    }
    const DateTime now = TimerSystem::ServerUtcNow().UtcDateTime();
    // The cycle must be positive, or the end would never pass the present; with 0 or less the
    // window stays as configured. An end exactly equal to now counts as over.
    while (cycle > 0 && end <= now) {
        start = start.AddDays(cycle);
        end = end.AddDays(cycle);
    }
    // Stored last, so a cycle that is no number throws before the old window is touched.
    weekRankStartTime = start;
    weekRankEndTime = end;
}

void ActivitySystem_FindTreasureNew::RestartActivity() {
    IsActivityStart = true;
    TakeScheduledRun();
    ClearTrackForNewRun();
}

bool ActivitySystem_FindTreasureNew::CanAutoShowTip() {
    return ActivitySystem_FindTreasure::Instance()->CanAutoShowTip();
}

bool ActivitySystem_FindTreasureNew::CanShowQuestion_TabTip() {
    return ActivitySystem_FindTreasure::Instance()->CanShowQuestion_TabTip();
}

// ---- points

bool ActivityData_FindTreasureNew::Task::Counts(GameActionTypeID action, const DrawnObject& target) const {
    if (mission != action || category == CategoryID::NONE)
        return false;
    if (category != CategoryID::ANY && !target.HasCategory(category))
        return false;
    // A target without a definition has an empty chain, so it can match only tasks that name no
    // chain.
    const std::string targetChain = target.Definition ? target.Definition->ChainLocID() : "";
    return chain.empty() || (!targetChain.empty() && targetChain == chain);
}

void ActivitySystem_FindTreasureNew::AddActivityListener() {
    GameActionHandler::OnAction.Add(this, &ActivitySystem_FindTreasureNew::FindTreasure_CategoryBasedGoalAction);
}

// Every matching task scores, not just the first: an action that fits tasks worth 5 and 3 adds 8
// points, in two rounds that each save, upload and refresh the progress.
void ActivitySystem_FindTreasureNew::FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType,
                                                                          Ref<DrawnObject> targetObject) {
    if (!OpenPointsActivity() || !targetObject || activityState != ActivityState::InProgress || !IsActivityStart ||
        !ConfigActive() || FindTreasureActivityData->Tasks.empty())
        return;
    for (const ActivityData_FindTreasureNew::Task& task : FindTreasureActivityData->Tasks) {
        if (!task.Counts(actionType, *targetObject))
            continue;
        CurrentPoints += task.score;
        Save_CurrentPoints();
        UploadAfterScoring();
        // Must be read before `GetCurrentProgress`, which overwrites `CurrentLevel`. The points
        // that finish the track therefore still fly to the entry; later ones only raise the
        // progress event.
        const int levelBefore = CurrentLevel;
        int level = 0, finished = 0, target = 0;
        GetCurrentProgress(level, finished, target, true);
        if (levelBefore != TotalLevel && GuidePlayManager::IsNoPlay() && targetObject) {
            FlyToFindTreasure(targetObject->RootPosition());
        } else {
            OnProgressChanged.Raise();
        }
    }
}

// The outputs are zeroed first, so a false result leaves zeros in them and `CurrentLevel`
// unchanged.
bool ActivitySystem_FindTreasureNew::GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel,
                                                        bool analytics) {
    tempLevel = finishedInLevel = targetInLevel = 0;
    if (!FindTreasureActivityData || FindTreasureActivityData->Rewards.empty())
        return false;
    const FindTreasureProgress::Place place =
        FindTreasureProgress::OnTrack(FindTreasureActivityData->Rewards, CurrentPoints);
    tempLevel = place.level;
    finishedInLevel = place.finished;
    targetInLevel = place.target;
    // Reports only a rise above the stored level, and only the level reached: going from 2 to 4
    // reports 4. A call without analytics stores the level too, so a later call no longer reports
    // that rise.
    if (analytics && tempLevel > 0 && tempLevel > CurrentLevel)
        ZoAnalyticsHelper::FindTreasureEvent_finishLevel(tempLevel);
    CurrentLevel = tempLevel;
    return true;
}

// ---- the boards

std::string ActivitySystem_FindTreasureNew::eventWeekRankKey() const {
    // The key comes from the run's start date, not from the weekly window: a run begun on 12 April
    // 2021 gives "point_week_20210412".
    return "point_week_" + activityStartDateTime.ToString("yyyyMMdd");
}

// The replies of the live score event's requests carry its key: this event takes only its own.
std::optional<ActivitySystem_FindTreasureNew::Board> ActivitySystem_FindTreasureNew::BoardOf(const Json& reply) const {
    const std::string key = reply["key"].ToString();
    if (key == eventWeekRankKey())
        return Board::Weekly;
    if (key == eventRankKey())
        return Board::Daily;
    return std::nullopt;
}

// `daily` runs inside this call, so a caller that gets false has nothing left to do and must
// return.
bool ActivitySystem_FindTreasureNew::IsWeeklyReply(const Json& reply, const Action<>& daily) const {
    const auto board = BoardOf(reply);
    if (board == Board::Daily)
        daily();
    return board == Board::Weekly;
}

void ActivitySystem_FindTreasureNew::ParsePoint_Init(const Json& reply) {
    // The order matters: an empty reply is dropped before its key is read, and the status is
    // checked only for weekly replies.
    if (reply.Size() == 0 || !IsWeeklyReply(reply, [&] { ScoreEventBase::ParsePoint_Init(reply); }) || !ReplyOk(reply))
        return;
    weekLeaderBoardID = reply["leaderboard"].ToString();
    if (const auto rank = Parse::Int(reply["rank"].ToString()))
        CurrentWeekLeaderBoardRank = *rank;
    if (cloudFunction_init_successCB)
        cloudFunction_init_successCB();
}

void ActivitySystem_FindTreasureNew::ParsePoint_Update(const Json& reply) {
    if (!IsWeeklyReply(reply, [&] { ScoreEventBase::ParsePoint_Update(reply); }))
        return;
    if (const auto rank = Parse::Int(reply["rank"].ToString()); rank && ReplyOk(reply))
        ShowRankChange(CurrentWeekLeaderBoardRank, *rank);
}

void ActivitySystem_FindTreasureNew::ParsePoint_GetRanks(const Json& reply) {
    if (!IsWeeklyReply(reply, [&] { ScoreEventBase::ParsePoint_GetRanks(reply); }))
        return;
    // The weekly rows go through the daily parser, then are moved to their own list.
    auto daily = std::move(rankingListDataList);
    // The daily parser works on the daily fields, so this rank is put back at the end; otherwise a
    // weekly reply could leave its rank on the daily board.
    const int dailyRank = CurrentLeaderBoardRank;
    ScoreEventBase::ParsePoint_GetRanks(reply);
    weekRankingListDataList = std::exchange(rankingListDataList, std::move(daily));
    if (const auto rank = Parse::Int(reply["rank"].ToString()))
        CurrentWeekLeaderBoardRank = *rank;
    CurrentLeaderBoardRank = dailyRank;
}

void ActivitySystem_FindTreasureNew::ParsePoint_ClaimRewards(const Json& reply) {
    if (!IsWeeklyReply(reply, [&] { ScoreEventBase::ParsePoint_ClaimRewards(reply); }))
        return;
    if (reply.Size() == 0 || !ReplyOk(reply))
        return;
    // A reward already claimed is only marked here. Giving it again would pay the player twice.
    if (Parse::Int(reply["claimed"].ToString()) == 1) {
        isClaimedWeekLeaderBoard = true;
        return;
    }
    const auto rank = Parse::Int(reply["rank"].ToString());
    // A missing or negative rank gives nothing and leaves the claim flag unset, so a later reply
    // can still pay out.
    if (!rank || *rank < 0)
        return;
    CurrentWeekLeaderBoardRank = *rank;
    GiveWeekRankingListReward(*rank);
    isClaimedWeekLeaderBoard = true;
}

void ActivitySystem_FindTreasureNew::ParseRemoteConfig_WeekLeaderBoardReward(const std::string& rewardsStr) {
    try {
        ActivityRank::ReadBrackets(rewardsStr, weekLeaderBoardRewardList);
        InitRemoteConfigSuccess = true;
    } catch (const std::exception& e) {
        // A parse error ends here with a warning; the success flag is not set by the failed
        // reading.
        Log::Warning(Concat("[ParseRemoteConfig_WeekLeaderBoardReward] parse error: ", e.what()));
    }
}
