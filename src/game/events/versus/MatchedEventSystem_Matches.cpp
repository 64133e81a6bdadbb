/*
 * Drives a timed event in which the player races an opponent through a task list: it searches for
 * a match, decides from the server's data whether the match runs, is won, lost or skipped, and
 * shows each outcome once. Replies fill the Cloud values, and RefreshCloudData then compares them
 * with the Current values, raises what changed and copies them over. Pushed messages come in by a
 * second path that can show the same outcomes. Both paths share start-time marks kept in the
 * player's saves, so whichever comes first shows the outcome and the other stays quiet.
 */
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// The pause after a result was shown before StartSearchMatch may search again; MarkFinished sets
// the time it counts from.
constexpr TimeSpan kCoolDown = TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond);
constexpr TimeSpan kNoSearchBeforeTheEnd = TimeSpan::FromTicks(4 * TimeSpan::TicksPerHour);
// Counted in calls of StartSearchMatch that get past its checks, not by a clock, so it equals
// seconds only when that method is called once a second.
constexpr int kSecondsBetweenSearches = 10;
constexpr float kProgressTipSeconds = 3;
constexpr const char* kVersusPanel = "Kivo/Competition/UIPanel_CompetitionPanel";
constexpr const char* kResultPanel = "Kivo/Competition/UIPanel_CompetitionVictory";

// Counts pair with tasks by index, and a task without a count is not done. With tasks that need 3
// and 5, counts of {3, 4} or {3} give false and {3, 6} gives true. An empty task list gives true.
bool AllDone(const std::vector<std::pair<std::string, int>>& tasks, const std::vector<int>& counts) {
    for (size_t task = 0; task < tasks.size(); ++task)
        if (task >= counts.size() || counts[task] < tasks[task].second)
            return false;
    return true;
}

} // namespace

// ---- matchmaking ----

void MatchedEventSystem::StartSearchMatch() {
    if (matchState == ActivityMatchState::InProgress || !IsActiveMatch)
        return;
    // While a match's result is on show the search waits: the player's answer there, to rest or to race on, decides
    // whether it goes on, and no versus panel opens over the result.
    if (UIManager::Instance()->ContainesUI(kResultPanel))
        return;
    Log::Warning("StartSearchMatch");
    const DateTime now = TimeSystem::ServerUtcNow();
    // A negative totalMatch skips the daily limit. The test against the start keeps the elapsed
    // days above zero, so the first day already allows one day's matches.
    if (totalMatch >= 0 && now > activityDateTime.startDateTime) {
        const float days = static_cast<float>((now - activityDateTime.startDateTime).TotalDays());
        // The limit grows by one day's share as each day begins, and matches left over carry on. A
        // day and a half in, ceil gives 2, so the search stops at twice OneDayMaxMatchCount.
        if (totalMatch >= static_cast<int>(std::ceil(days)) * OneDayMaxMatchCount) {
            Log::Warning("StartSearchMatch++++++++CloudFunction_CancelMatch");
            // The reply to this clears IsActiveMatch in ParseActiveMatch, and the first check of
            // this method then stops further searches.
            return CloudFunction_ActiveMatch(false);
        }
    }
    // Also true once the event is over, as the time left is then negative.
    if (activityDateTime.endDateTime - now <= kNoSearchBeforeTheEnd) {
        Log::Warning("No matching in the last four hours of the event");
        return CloudFunction_ActiveMatch(false);
    }
    if (lastTaskFinishDate + kCoolDown > now)
        return;
    // The count drops before it is tested: from 10, nine calls bring it down to 1 and return, and
    // the tenth reaches 0 and searches.
    if (--searchCountDown >= 1)
        return;
    // Set again before the request goes out, so that calls made while the reply is on its way
    // don't send a second search at once.
    searchCountDown = kSecondsBetweenSearches;
    Log::Warning("StartSearchMatch------------CloudFunction_StartMatch");
    // The success callback runs when the reply holds a match. Nothing is bound to a failure: the
    // next search simply comes when the countdown has run out again.
    CloudFunction_StartMatch(Bind(&Host(),
                                  [this] {
                                      searchCountDown = kSecondsBetweenSearches;
                                      OpenVersusPanel(0, true, static_cast<int>(ShowUIType::RefreshSame));
                                  }),
                             {});
}

// ---- local progress ----

bool MatchedEventSystem::IsHasCurrentTaskMyProgress(const std::string& matchID, int& task1, int& task2,
                                                    int& task3) const {
    // Cleared first, so that a caller who ignores a false result still reads zeros and not the
    // counts of another match.
    task1 = task2 = task3 = 0;
    try {
        constexpr auto kOldStore = CampKeys::From::KeyValueStore;
        // The saves hold the progress of one match at a time, and it counts only for the match
        // whose id was stored with it.
        if (matchID.empty() || CampKeys::GetString(Family().progressIdKey, "", kOldStore) != matchID)
            return false;
        task1 = CampKeys::GetInt(std::string(Family().progressKey) + "1", 0, kOldStore);
        task2 = CampKeys::GetInt(std::string(Family().progressKey) + "2", 0, kOldStore);
        task3 = CampKeys::GetInt(std::string(Family().progressKey) + "3", 0, kOldStore);
        return true;
    } catch (const std::exception& e) {
        // A read can throw after an earlier count was filled in; this keeps a half-read set from
        // reaching the caller.
        task1 = task2 = task3 = 0;
        Log::Error(Concat("IsHasCurrentTaskMyProgress error!", e.what()));
        return false;
    }
}

void MatchedEventSystem::SetCurrentTaskMyProgress(const std::string& matchID, int task1, int task2, int task3) {
    // The progress in a match is saved with the play that made it.
    SaveSet::Request();
    // Dropping the id is enough to void the counts, which stay stored: a missing id reads as
    // empty, and IsHasCurrentTaskMyProgress accepts no empty id.
    if (matchID.empty())
        return CampKeys::DeleteKey(Family().progressIdKey);
    CampKeys::SetString(Family().progressIdKey, matchID);
    CampKeys::SetInt(std::string(Family().progressKey) + "1", task1);
    CampKeys::SetInt(std::string(Family().progressKey) + "2", task2);
    CampKeys::SetInt(std::string(Family().progressKey) + "3", task3);
}

// ---- once-per-match guards ----

bool MatchedEventSystem::GuardOnce(const char* key, DateTime start) {
    // A match that began at or before the event's start belongs to no round of this event; this
    // also turns away a start time that was never set.
    if (start <= activityDateTime.startDateTime)
        return false;
    // Each key keeps the start of the latest match it let through, so one number guards against
    // repeats and late arrivals. With 200 stored, starts of 150 and 200 are refused, while 250
    // passes and replaces it. Zero means that nothing is stored yet.
    const int64_t stored = CampKeys::GetLong(Key(key), 0, CampKeys::From::KeyValueStore);
    if (stored != 0 && stored >= start.Ticks())
        return false;
    CampKeys::SetLong(Key(key), start.Ticks());
    return true;
}

// A true answer uses up the match's one pass, even if the caller then shows nothing. Ask once in a
// branch and keep the answer, as RefreshCloudData does with its local first.
bool MatchedEventSystem::TryShowMatchResult(DateTime matchStartTime) {
    return GuardOnce("LastMatchTaskDate", matchStartTime);
}

bool MatchedEventSystem::TryShowCurrentMatch_UsedForSnapMessageStartMatch(DateTime matchStartTime) {
    return GuardOnce("CurrentMatchTaskDate", matchStartTime);
}

bool MatchedEventSystem::TryShowSkipMatch(DateTime currentStartTime, DateTime tempStartTime) {
    // The popup concerns only the match the player knows as the current one, and two matches are
    // taken as the same when their start times are equal.
    if (currentStartTime == DateTime::MinValue() || currentStartTime != tempStartTime)
        return false;
    return GuardOnce("SkipMatchTaskDate", tempStartTime);
}

// Stores the rank as it answers, so a second call with the same rank gives false. Only the last
// rank is kept: 5, then 4, then 5 again counts as new each time.
bool MatchedEventSystem::IsSnapRankMessageNew(int snapRank) {
    if (snapRank < 0 || snapRank == CampKeys::GetInt(Key("LastMatchSnapRank"), -1, CampKeys::From::KeyValueStore))
        return false;
    CampKeys::SetInt(Key("LastMatchSnapRank"), snapRank);
    return true;
}

// Records a rank without announcing it, for the first rank learned, when there is no earlier one
// to compare it with.
void MatchedEventSystem::SetSnapRankMessageNew(int snapRank) {
    if (snapRank >= 0)
        CampKeys::SetInt(Key("LastMatchSnapRank"), snapRank);
}

// ---- applying the server's view ----

void MatchedEventSystem::MarkFinished() {
    lastTaskFinishDate = TimeSystem::ServerUtcNow();
    lastTaskFinishDateAdd5 = lastTaskFinishDate + kCoolDown;
}

void MatchedEventSystem::ShowSkipPopup() const {
    const auto popup =
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get("Script/Event_Scavenge_Skip"),
                                                 ScriptLocalization::Get("Script/Event_Scavenge_Skip_Opponent"),
                                                 UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"));
    if (UIManager::Instance()->ContainesUI(kVersusPanel))
        UIManager::Instance()->OpenUIPanel(popup, UIShowLayer::Popup, ShowUIType::RemoveAll);
    else
        UIManager::Show(popup);
}

// Expects the reply to be parsed already, match and player data both, since it reads
// currentMatchID and the Cloud values. ParseUpdateTask passes true for showResultChange, as its
// reply follows the player's own progress; the other parsers pass false, which keeps the progress,
// streak and tier notices quiet.
void MatchedEventSystem::RefreshCloudData(bool showResultChange) {
    // Kept before CurrentMatchRankType is overwritten below: rewards are those of the tier held
    // before this reply, even if the match has just changed it.
    const Competition_MatchRankType lastRankType = CurrentMatchRankType;
    bool showMatchVictory = false;
    bool isShowMatchTaskProgress = false;
    bool showWinTimes = false;
    bool showRankUpdate = false;
    const bool home = PlayState::InAHomeArea();
    const DateTime now = TimeSystem::ServerUtcNow();
    const Competition_MatchTask& cloud = cloudMatchTask;
    const auto rewardsOfLastTier = [&]() -> const std::vector<GiftReward>* {
        const auto rewards = matchRewardDict.find(static_cast<int>(lastRankType));
        return rewards != matchRewardDict.end() ? &rewards->second : nullptr;
    };

    // Also taken when a parser emptied cloudMatchTask for want of a match. currentMatchTask then
    // stays as it was, while the ranks, streaks and score below are still applied.
    if (cloud.startTime == DateTime::MinValue() || cloud.startTime <= activityDateTime.startDateTime ||
        !cloud.HasEqualLists()) {
        Log::Warning("cloudMatchTask data error");
    } else {
        if (cloud.isSkip) {
            if (!currentMatchID.empty() && TryShowSkipMatch(currentMatchTask.startTime, cloud.startTime))
                ShowSkipPopup();
            // A match that a side left is over, as the server holds it: the player searches for the next one, as the
            // popup asks, where the panel had shown it running until its time was up, with wins that counted for
            // nothing and no search.
            matchState = ActivityMatchState::NoMatch;
            OnMatchOver();
        } else if (now > cloud.endTime) {
            // The time ran out with the match still in the server's data, so it is shown as lost
            // and reported with false for finished tasks.
            matchState = ActivityMatchState::NoMatch;
            const bool first = TryShowMatchResult(cloud.startTime);
            if (first && GuidePlayManager::IsNoPlay()) {
                if (const auto* rewards = rewardsOfLastTier())
                    OpenResult(false, cloud, rewards, static_cast<int>(ShowUIType::RemoveAll));
                MarkFinished();
            }
            if (first)
                ZoAnalyticsHelper::Competition_Match_TaskFinish(activityDateTime.eventKey, false);
            OnMatchOver();
        } else {
            const auto& tasks = *cloud.taskList;
            const auto& mine = *cloud.myselfProgress;
            // lastTaskIndex is the task last sent by CloudFunction_UpdateTask; the bounds matter
            // because this match may have fewer tasks than the one it was sent for.
            if (showResultChange && lastTaskIndex >= 0 && lastTaskIndex < Lists::Count(mine)) {
                ShowTaskProgress(tasks[lastTaskIndex].first, mine[lastTaskIndex], tasks[lastTaskIndex].second);
                isShowMatchTaskProgress = true;
            }
            // Tested before the opponent's side, so the player wins when both lists are complete
            // in the same reply. The victory itself is left to ShowMatchVictoryAsync, which can
            // let the progress tip show first.
            if (AllDone(tasks, mine)) {
                matchState = ActivityMatchState::NoMatch;
                if (TryShowMatchResult(cloud.startTime)) {
                    ZoAnalyticsHelper::Competition_Match_TaskFinish(activityDateTime.eventKey, true);
                    showMatchVictory = true;
                }
                OnMatchOver();
            } else if (AllDone(tasks, *cloud.opponentProgress)) {
                matchState = ActivityMatchState::NoMatch;
                const bool first = TryShowMatchResult(cloud.startTime);
                if (first && GuidePlayManager::IsNoPlay()) {
                    OpenResult(false, cloud, rewardsOfLastTier(), static_cast<int>(ShowUIType::RemoveAll));
                    MarkFinished();
                }
                if (first)
                    ZoAnalyticsHelper::Competition_Match_TaskFinish(activityDateTime.eventKey, true);
                OnMatchOver();
            } else {
                matchState = ActivityMatchState::InProgress;
                OnMatchRunning();
                // Only the mark is wanted here, not the answer: a pushed message about this same
                // match will then not open the versus panel again.
                TryShowCurrentMatch_UsedForSnapMessageStartMatch(cloud.startTime);
            }
        }
        // Copied last, because the skip check above needs the start time of the match known before
        // this reply.
        currentMatchTask = cloudMatchTask;
    }
    // An empty match id overrules whatever state the match data led to.
    if (currentMatchID.empty())
        matchState = ActivityMatchState::NoMatch;

    if (CloudMatchRankType != CurrentMatchRankType) {
        if (showResultChange && home) {
            ZoAnalyticsHelper::Competition_Match_Rank(activityDateTime.eventKey, static_cast<int>(lastRankType));
            showRankUpdate = true;
        }
        CurrentMatchRankType = CloudMatchRankType;
    }
    CurrentWinTimes = CloudWinTimes;
    if (CloudMatchWinTimes != CurrentMatchWinTimes) {
        // A streak that falls back to 0 is stored without a popup.
        showWinTimes = CloudMatchWinTimes >= 1 && showResultChange && home;
        CurrentMatchWinTimes = CloudMatchWinTimes;
    }
    CurrentScore = CloudScore;
    if (CloudLeaderBoardRank != CurrentLeaderBoardRank) {
        // A rank of -1 means none was known yet, so the first one is recorded and not raised as a
        // change.
        if (CurrentLeaderBoardRank == -1)
            SetSnapRankMessageNew(CloudLeaderBoardRank);
        else if (IsSnapRankMessageNew(CloudLeaderBoardRank) && home)
            OnMatchRankChanged.Raise(CurrentLeaderBoardRank, CloudLeaderBoardRank);
        CurrentLeaderBoardRank = CloudLeaderBoardRank;
    }
    RefreshMyselfProfile();
    // The match and the old tier go in as arguments, since the routine may wait some seconds and
    // another reply can replace the members meanwhile.
    Routines::Start(&Host(), ShowMatchVictoryAsync(lastRankType, showMatchVictory, isShowMatchTaskProgress,
                                                   showWinTimes, showRankUpdate, cloudMatchTask));
}

void MatchedEventSystem::ShowTaskProgress(const std::string& task, int count, int required) const {
    OnMatchTaskProgress.Raise(task, count, required);
}

Routine MatchedEventSystem::ShowMatchVictoryAsync(Competition_MatchRankType lastRankType, bool showMatchVictory,
                                                  bool isShowMatchTaskProgress, bool showWinTimes, bool showRankUpdate,
                                                  Competition_MatchTask tempMatchTask) {
    if (showMatchVictory) {
        if (isShowMatchTaskProgress)
            co_await Seconds(kProgressTipSeconds);
        const auto rewards = matchRewardDict.find(static_cast<int>(lastRankType));
        // Looked at after the wait, as play may have begun during it. The reward is given only
        // together with the result panel, and a tier without rewards gets neither.
        if (GuidePlayManager::IsNoPlay() && rewards != matchRewardDict.end()) {
            OpenResult(true, tempMatchTask, &rewards->second, static_cast<int>(ShowUIType::AddFirst));
            GiveReward_MatchVictory(rewards->second);
        }
        if (GuidePlayManager::IsNoPlay())
            MarkFinished();
    }
    // The area is checked again because the player may have left home during the wait. The popups
    // read the Cloud values at this point, so they show the newest ones.
    if (showWinTimes && PlayState::InAHomeArea())
        UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_Competition_Upgrade>(CloudMatchWinTimes),
                                                 UIShowLayer::PopupNear);
    if (showRankUpdate && PlayState::InAHomeArea())
        UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_Competition_Upgrade>(CloudMatchRankType),
                                                 UIShowLayer::PopupNear);
}

void MatchedEventSystem::GiveReward_MatchVictory(const std::vector<GiftReward>& giftRewardList) {
    UIGlobal::GiveReward_WithTip(ScriptLocalization::Get(Family().nameTerm) +
                                     ScriptLocalization::Get("Dialogs/Level_UI_Reward"),
                                 giftRewardList, EnumEconEarnType::MATCH_WIN, false, false);
}

// ---- pushed messages ----

Competition_MatchTask MatchedEventSystem::ParseSnapMessageMatch(const std::string& json) const {
    // The true cuts each count to what its task requires: 7 on a task that needs 5 reads as 5.
    return ReadMatch(Json::Parse(json), true);
}

// Judges a pushed match by the opponent's progress and the clock alone. The player's own win comes
// through RefreshCloudData.
void MatchedEventSystem::GetSnapMessage_Match(const std::string& json) {
    if (json.empty())
        return;
    try {
        const Competition_MatchTask match = ParseSnapMessageMatch(json);
        // A message may arrive after a newer match has begun; one about an earlier match is
        // dropped. The same match passes, as its progress may have moved on.
        if (currentMatchTask.startTime != DateTime::MinValue() && match.startTime < currentMatchTask.startTime)
            return;
        if (match.startTime == DateTime::MinValue() || match.startTime <= activityDateTime.startDateTime ||
            !match.HasEqualLists())
            return;
        if (match.isSkip) {
            if (!currentMatchID.empty() && TryShowSkipMatch(currentMatchTask.startTime, match.startTime)) {
                ShowSkipPopup();
                // Without an id, RefreshCloudData holds the state at NoMatch until a reply names a
                // match again.
                currentMatchID.clear();
                currentMatchTask = match;
            }
            OnMatchOver();
        }
        if (TimeSystem::ServerUtcNow() > match.endTime) {
            matchState = ActivityMatchState::NoMatch;
            if (TryShowMatchResult(match.startTime)) {
                if (GuidePlayManager::IsNoPlay()) {
                    // No reward list goes with a result from a pushed message, unlike the results
                    // that RefreshCloudData opens.
                    OpenResult(false, match, nullptr, static_cast<int>(ShowUIType::AddFirst));
                    MarkFinished();
                }
                ZoAnalyticsHelper::Competition_Match_TaskFinish(activityDateTime.eventKey, false);
            }
            OnMatchOver();
        } else if (!AllDone(*match.taskList, *match.opponentProgress)) {
            // The first word of a new match: the message only prompts a request for the full match
            // data, and the versus panel opens once that reply has been applied. A match that
            // RefreshCloudData has already seen running is refused by the guard.
            if (TryShowCurrentMatch_UsedForSnapMessageStartMatch(match.startTime))
                CloudFunction_MatchInfo(
                    Bind(&Host(), [this] { OpenVersusPanel(0, true, static_cast<int>(ShowUIType::RefreshSame)); }), {},
                    false);
        } else {
            matchState = ActivityMatchState::NoMatch;
            if (TryShowMatchResult(match.startTime)) {
                if (GuidePlayManager::IsNoPlay()) {
                    // Read before OpenResult, since it decides how the result is shown: in place
                    // of an open versus panel, or added first otherwise.
                    const bool panelOpen = UIManager::Instance()->ContainesUI(kVersusPanel);
                    OpenResult(false, match, nullptr,
                               static_cast<int>(panelOpen ? ShowUIType::RemoveAll : ShowUIType::AddFirst));
                    MarkFinished();
                }
                ZoAnalyticsHelper::Competition_Match_TaskFinish(activityDateTime.eventKey, true);
            }
            OnMatchOver();
        }
    } catch (const std::exception& e) {
        Log::Error(Concat("GetSnapMessage_Match error!", e.what()));
    }
}

void MatchedEventSystem::GetSnapMessage_Rank(const std::string& json) {
    if (json.empty())
        return;
    try {
        const int place = Parse::Int(Text::Trim(json)).value_or(0);
        // The order matters: IsSnapRankMessageNew stores the place, so a message that repeats the
        // current rank returns before it touches the saves.
        if (place == CurrentLeaderBoardRank || !IsSnapRankMessageNew(place))
            return;
        // Raised only when both ranks are known, as a change needs a place to move from.
        if (CurrentLeaderBoardRank != -1 && CloudLeaderBoardRank != -1 && PlayState::InAHomeArea())
            OnMatchRankChanged.Raise(CurrentLeaderBoardRank, place);
        // Both are set together, so that the next RefreshCloudData finds no difference and does
        // not raise the same change twice.
        CurrentLeaderBoardRank = CloudLeaderBoardRank = place;
    } catch (const std::exception& e) {
        Log::Error(Concat("GetSnapMessage_MatchRank error!", e.what()));
    }
}
