/*
 * Runs the weekly chest of a league: it takes the open week from remote config, asks the server
 * for the last and the current week, counts points earned in play and pays out a finished chest. A
 * request stores its callbacks in fields, and the matching ParseCloudFunc method runs them through
 * RunPending. RefreshLeagueWeeklyChestState derives one state from the league, the window and both
 * weeks; earning, refreshing and the pip depend on it, so it must run after those change. The
 * player's points and an unsettled ask for a chest live in the saves and outlast a restart.
 */
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kWeekWindowsKey = "league_weekly_chest";
// These two keys work as a pair: the date is the start of the week to which the flag under the
// second key belongs.
constexpr const char* kChestDateKey = "LeagueChestDateMessage";
constexpr const char* kChestPipKey = "LeagueChestPipMessage";
// The week whose chest the saves hold as asked for, until it is paid or the server tells that it was never collected.
constexpr const char* kAskedChestKey = "league_chest_asked";
const TimeSpan kChestSendSpacing = TimeSpan::FromMinutes(1);

void RefreshOpenChestTab() {
    if (Ref<PopupUIBase> panel; UIManager::Instance() && UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        LeagueSystem::OnChestTabChanged.Raise();
}

} // namespace

// Timers run on the device clock, so a server time is shifted by the difference between the
// clocks. If the server says 12:05 while the device says 12:00, a server deadline of 13:00 becomes
// 12:55 on the device, and both are 55 minutes away.
DateTimeOffset LeagueSystem::DeviceDeadline(DateTimeOffset serverTime) {
    const TimeSpan ahead = TimeSystem::ServerDateTimeOffsetNow() - TimeSystem::ClientDateTimeOffsetUtcNow();
    return serverTime - ahead;
}

void LeagueSystem::LoadData_WeeklyChest() {
    constexpr auto kOldStore = CampKeys::From::KeyValueStore;
    SaveData_LeagueWeeklyChestWeeklyID = CampKeys::GetString(SaveKey_LeagueWeeklyChestWeeklyID, "", kOldStore);
    SaveData_LeagueWeeklyChestPoints = CampKeys::GetInt(SaveKey_LeagueWeeklyChestPoints, 0, kOldStore);
}

void LeagueSystem::SaveData_WeeklyChest() {
    // Without a week ID the points belong to no week, so the saves are left as they are.
    if (SaveData_LeagueWeeklyChestWeeklyID.empty())
        return;
    // The chest's points are saved with the rewards that earned and spent them.
    CampKeys::SetString(SaveKey_LeagueWeeklyChestWeeklyID, SaveData_LeagueWeeklyChestWeeklyID);
    CampKeys::SetInt(SaveKey_LeagueWeeklyChestPoints, SaveData_LeagueWeeklyChestPoints);
    SaveSet::Request(0);
}

void LeagueSystem::InitLeagueWeeklyChest() {
    // The order matters: the window is stored before the request goes out, because the reply
    // handler takes the end of the current week from it. A window config that cannot be used ends
    // the method with neither a request nor a timer.
    if (Text::IsBlank(LeagueID))
        return;
    leagueChestRewardData.ParseConfig();
    LoadData_WeeklyChest();
    const std::string config = ZentaSdk::Instance()->GetRemoteConfigString(kWeekWindowsKey);
    const std::optional<Json> windows = Json::TryParse(config);
    if (config.empty() || !windows || !windows->IsObject() || !windows->Has("date"))
        return;
    const Json& dates = (*windows)["date"];
    activityOpenInfo_LeagueWeeklyChest =
        ActivityOpenInfo::ToInfo(dates.IsString() ? dates.AsString() : dates.Dump(), true);
    // While the window is closed weekId stays empty, yet the request is still sent: its reply also
    // brings the last week, whose chest may be waiting.
    std::string weekId;
    if (activityOpenInfo_LeagueWeeklyChest) {
        activityOpenInfo_LeagueWeeklyChest->RefreshOpenInfo();
        if (activityOpenInfo_LeagueWeeklyChest->IsOpen)
            weekId = ActivityOpenInfo::ConvertDateToID(activityOpenInfo_LeagueWeeklyChest->StartDate);
    }
    const Callback done = Bind(this, [this] {
        RefreshOpenChestTab();
        RefreshMainPanelPip();
    });
    CloudFunction_WeeklyChestInit(LeagueID, weekId, done, done);
    ArmChestRefreshTimer();
}

void LeagueSystem::ArmChestRefreshTimer() {
    const auto& info = activityOpenInfo_LeagueWeeklyChest;
    // A date that has passed gets no timer. Such a timer could fire at once, and as its callback
    // leads back to InitLeagueWeeklyChest and then here, it could be armed again and again.
    if (!info || info->NextRefreshDate <= TimeSystem::ServerDateTimeOffsetNow() ||
        info->NextRefreshDate == DateTimeOffset::MaxValue())
        return;
    const DateTimeOffset deadline = DeviceDeadline(info->NextRefreshDate);
    if (leagueWeeklyChestNextRefreshTimer && !leagueWeeklyChestNextRefreshTimer->IsFinish()) {
        // An equal deadline keeps the running timer. A different one replaces it, so that two
        // timers never wait for the same refresh.
        if (leagueWeeklyChestNextRefreshTimer->DeadTime == deadline)
            return;
        TimeSystem::Instance()->RemoveTimer(leagueWeeklyChestNextRefreshTimer->TimerID);
    }
    leagueWeeklyChestNextRefreshTimer = TimeSystem::Instance()->AddTimer(
        deadline, {}, Bind(this, [this] {
            if (!HasLeague())
                return;
            // Points counted for the current week are sent before the new week is read, since the
            // init reply refills or drops currentWeeklyChestData. The init then follows whether
            // that update succeeds or fails. If the saved points belong to another week, it runs
            // straight away.
            if (!currentWeeklyChestData || SaveData_LeagueWeeklyChestWeeklyID != currentWeeklyChestData->WeeklyID)
                return InitLeagueWeeklyChest();
            const Callback again = Bind(this, [this] { InitLeagueWeeklyChest(); });
            CloudFunction_WeeklyChestUpdate(LeagueID, SaveData_LeagueWeeklyChestWeeklyID,
                                            SaveData_LeagueWeeklyChestPoints, again, again);
        }));
}

// --- Requests ---

void LeagueSystem::CloudFunction_WeeklyChestInit(const std::string& leagueID, const std::string& weekID,
                                                 Callback success, Callback fail) {
    // Each kind of request has one pair of callback fields, so a second request of the same kind
    // replaces the callbacks of one that still waits for its reply.
    cloudFuncSuccessCB_WeeklyChestInit_success = std::move(success);
    cloudFuncSuccessCB_WeeklyChestInit_fail = std::move(fail);
    // Unlike the other three requests, this one may go out with an empty week ID.
    Call(CloudFunKey_weekly_chest_init, Json::Object({{"id", leagueID}, {"week_id", weekID}}), false);
}

void LeagueSystem::CloudFunction_WeeklyChestUpdate(const std::string& leagueID, const std::string& weekID, int point,
                                                   Callback success, Callback fail) {
    // point is the player's total for the week, not the latest gain. Without points or a week
    // nothing is sent and neither callback runs, so a caller must not count on being called back.
    if (point < 1 || weekID.empty())
        return;
    cloudFuncSuccessCB_WeeklyChestUpdate_success = std::move(success);
    cloudFuncSuccessCB_WeeklyChestUpdate_fail = std::move(fail);
    CallAfterSave(CloudFunKey_weekly_chest_update,
                  Json::Object({{"id", leagueID}, {"week_id", weekID}, {"point", point}}));
}

void LeagueSystem::CloudFunction_WeeklyChestRefresh(const std::string& leagueID, const std::string& weekID,
                                                    Callback success, Callback fail) {
    if (weekID.empty())
        return;
    cloudFuncSuccessCB_WeeklyChestRefresh_success = std::move(success);
    cloudFuncSuccessCB_WeeklyChestRefresh_fail = std::move(fail);
    Call(CloudFunKey_weekly_chest_refresh, Json::Object({{"id", leagueID}, {"week_id", weekID}}), false);
}

void LeagueSystem::CloudFunction_WeeklyChestCollect(const std::string& leagueID, const std::string& weekID_Collect,
                                                    const std::string& weekID_next, Callback success, Callback fail) {
    if (weekID_Collect.empty())
        return;
    cloudFuncSuccessCB_WeeklyChestCollect_success = std::move(success);
    cloudFuncSuccessCB_WeeklyChestCollect_fail = std::move(fail);
    Call(CloudFunKey_weekly_chest_collect,
         Json::Object({{"id", leagueID}, {"id_collect", weekID_Collect}, {"id_next", weekID_next}}), true);
}

void LeagueSystem::RunPending(const Callback& success, const Callback& fail, bool ok) {
    // success and fail refer to the fields, which a callback overwrites if it starts the same
    // request again. The copy keeps the running callback alive through that.
    const Callback action = ok ? success : fail;
    if (action)
        action();
}

// --- Replies ---

void LeagueSystem::ParseCloudFunc_WeeklyChestInit(const Json& reply) {
    isChangeLeagueInCurrentWeeklyChest = false;
    // Both weeks are dropped and the state is derived anew before the callback runs, so that
    // whatever it redraws no longer offers an old chest.
    const auto failed = [this] {
        currentWeeklyChestData = nullptr;
        lastWeeklyChestData = nullptr;
        RefreshLeagueWeeklyChestState();
        RunPending(cloudFuncSuccessCB_WeeklyChestInit_success, cloudFuncSuccessCB_WeeklyChestInit_fail, false);
    };
    try {
        const std::optional<Json> start = StartReplyData(reply, isChangeLeagueInCurrentWeeklyChest);
        if (!start)
            return failed();
        const Json& data = *start;
        chestLevelConfig.clear();
        for (const Json& level : Nested(data["chest_lv"]).Items())
            chestLevelConfig.push_back(level.AsInt());
        chestRewardConfig = RewardPackItem::StringToList(data["chest_reward"].AsString());
        const std::string me = UID_Myself();
        const std::string last = data["last_week"].IsNull() ? "" : Nested(data["last_week"]).Dump();
        // Null and "{}" both mean that there is no such week. An existing week object is filled
        // again and not replaced, so other holders of the pointer see the new values.
        if (!last.empty() && last != "{}") {
            if (!lastWeeklyChestData)
                lastWeeklyChestData = MakeShared<LeagueWeeklyChestData>();
            lastWeeklyChestData->InitLeagueWeeklyChestData(last, chestLevelConfig, chestRewardConfig, me,
                                                           DateTimeOffset::MinValue());
        } else {
            lastWeeklyChestData = nullptr;
        }
        const std::string current = data["current_week"].IsNull() ? "" : Nested(data["current_week"]).Dump();
        if (!current.empty() && current != "{}") {
            if (!currentWeeklyChestData)
                currentWeeklyChestData = MakeShared<LeagueWeeklyChestData>();
            const DateTimeOffset end =
                activityOpenInfo_LeagueWeeklyChest ? activityOpenInfo_LeagueWeeklyChest->EndDate : DateTimeOffset();
            currentWeeklyChestData->InitLeagueWeeklyChestData(current, chestLevelConfig, chestRewardConfig, me, end);
            // A current week that belongs to another league must not gain points here. The flag
            // keeps the state away from InProgress, the one state in which UpdateLeagueWeeklyChest
            // counts them.
            if (currentWeeklyChestData->BelongToLeagueID != LeagueID) {
                isChangeLeagueInCurrentWeeklyChest = true;
                RefreshLeagueWeeklyChestState();
                RunPending(cloudFuncSuccessCB_WeeklyChestInit_success, cloudFuncSuccessCB_WeeklyChestInit_fail, false);
            }
        } else {
            currentWeeklyChestData = nullptr;
        }
        SettleAskedChest();
        RefreshLeagueWeeklyChestState();
        RunPending(cloudFuncSuccessCB_WeeklyChestInit_success, cloudFuncSuccessCB_WeeklyChestInit_fail, true);
    } catch (const std::exception&) {
        failed();
    }
}

void LeagueSystem::ParseCloudFunc_WeeklyChestUpdate(const Json& reply) {
    // The checks run from left to right, so the reply's data reaches the current week only if the
    // server answered ok and there is a week to hold it.
    const bool ok = reply["result"].AsString() == "ok" && reply.Has("data") && currentWeeklyChestData &&
                    currentWeeklyChestData->UpdateLeagueWeeklyChestMemberstData(Nested(reply["data"]).Dump());
    RunPending(cloudFuncSuccessCB_WeeklyChestUpdate_success, cloudFuncSuccessCB_WeeklyChestUpdate_fail, ok);
}

void LeagueSystem::ParseCloudFunc_WeeklyChestRefresh(const Json& reply) {
    const bool ok = reply["result"].AsString() == "ok" && reply.Has("data") && currentWeeklyChestData &&
                    currentWeeklyChestData->UpdateLeagueWeeklyChestMemberstData(Nested(reply["data"]).Dump());
    RunPending(cloudFuncSuccessCB_WeeklyChestRefresh_success, cloudFuncSuccessCB_WeeklyChestRefresh_fail, ok);
}

void LeagueSystem::ParseCloudFunc_WeeklyChestCollect(const Json& reply) {
    // The flag comes down on success and failure alike. Were it left up after a failure,
    // SettleAskedChest would keep the ask for an uncollected week.
    chestCollectUnderWay = false;
    const Json data = Nested(reply["data"]);
    const bool ok = reply["result"].AsString() == "ok" && data.IsObject() &&
                    Text::ToLower(data["chest_collected"].AsString()) == "true";
    if (ok) {
        // The mark has to come before SettleAskedChest, which pays only for a week marked as
        // collected.
        if (lastWeeklyChestData)
            lastWeeklyChestData->UpdateCollectedState(true);
        SettleAskedChest();
        RefreshLeagueWeeklyChestState();
    }
    RunPending(cloudFuncSuccessCB_WeeklyChestCollect_success, cloudFuncSuccessCB_WeeklyChestCollect_fail, ok);
}

// The week ID makes the grant unique: week "12" gives "club_chest_12". Paid chests are recognised
// by this text, so changing its form would let a chest that was already paid be paid again.
std::string LeagueSystem::GrantOfChest(const std::string& weekId) {
    return "club_chest_" + weekId;
}

// Closes the ask kept in the saves once the server's view of that week is known. An ask for a week
// other than the loaded last week stays untouched. For the same week there are three outcomes:
// collected but not granted is paid, collected and granted just loses the ask, and uncollected
// loses it too unless a collect request is still under way.
void LeagueSystem::SettleAskedChest() {
    const std::string asked = CampKeys::GetString(kAskedChestKey);
    if (asked.empty() || !lastWeeklyChestData || lastWeeklyChestData->WeeklyID != asked)
        return;
    // The chest and the end of its ask are saved together, before the player can act again.
    if (lastWeeklyChestData->IsCollectedChest && !SaveSet::WasGranted(GrantOfChest(asked))) {
        SaveSet::GrantOnce(GrantOfChest(asked), [this] {
            GiveCollectedChest();
            CampKeys::DeleteKey(kAskedChestKey);
            return true;
        });
        return;
    }
    // Paid before, or never recorded by the server and so still to be collected.
    if (!lastWeeklyChestData->IsCollectedChest && chestCollectUnderWay)
        return;
    CampKeys::DeleteKey(kAskedChestKey);
    SaveSet::Request(0);
}

// --- State ---

void LeagueSystem::RefreshLeagueWeeklyChestState() {
    // The first match wins. An uncollected last week outranks all but a missing league, so its
    // chest can be collected while the window is closed or after a change of league. Until that is
    // done, the current week is not InProgress and earns no points.
    if (!isInitSystem)
        return;
    using State = LeagueWeeklyChestState;
    const bool open = activityOpenInfo_LeagueWeeklyChest && activityOpenInfo_LeagueWeeklyChest->IsOpen;
    if (!HasLeague()) {
        leagueWeeklyChestActivityState = State::NoLeague;
    } else if (lastWeeklyChestData && lastWeeklyChestData->IsUnlockLeagueWeeklyChest() &&
               lastWeeklyChestData->ReachedAChestLevel() && !lastWeeklyChestData->IsCollectedChest) {
        // A week that ended below the first level has nothing to collect and gives way to the week under way.
        leagueWeeklyChestActivityState = State::WaitForCollect;
    } else if (!open) {
        leagueWeeklyChestActivityState = State::NotOpen_Closed;
    } else if (isChangeLeagueInCurrentWeeklyChest) {
        leagueWeeklyChestActivityState = State::NotOpen_ChangeLeague;
    } else if (currentWeeklyChestData && currentWeeklyChestData->IsInitSuccess) {
        leagueWeeklyChestActivityState = State::InProgress;
        const std::string start = currentWeeklyChestData->StartDate.ToString();
        const std::optional<DateTimeOffset> stored = DateTimeOffset::TryParse(MMUtils::GetString(kChestDateKey, ""));
        // Another start date means a new week, and lowering the flag lets the pip show again.
        // Ticks are compared, so the text form of the stored date does not matter.
        if (!stored || stored->UtcTicks() != currentWeeklyChestData->StartDate.UtcTicks()) {
            MMUtils::SetString(kChestDateKey, start);
            if (stored)
                MMUtils::SetBool(kChestPipKey, false);
        }
    } else {
        leagueWeeklyChestActivityState = State::Error;
    }
}

// The state can lag behind the data, for instance between UpdateCollectedState and the next
// refresh, so the week itself is checked again.
bool LeagueSystem::HasWeeklyChestToCollect() const {
    return leagueWeeklyChestActivityState == LeagueWeeklyChestState::WaitForCollect && lastWeeklyChestData &&
           lastWeeklyChestData->IsInitSuccess && !lastWeeklyChestData->IsCollectedChest;
}

// The stored flag works in reverse: true hides the pip. Although const, the method writes to
// MMUtils when the stored date is missing or belongs to another week, and then returns true.
bool LeagueSystem::CanShowLeagueChestPip() const {
    if (leagueWeeklyChestActivityState == LeagueWeeklyChestState::WaitForCollect)
        return lastWeeklyChestData && lastWeeklyChestData->IsInitSuccess && !lastWeeklyChestData->IsCollectedChest;
    if (leagueWeeklyChestActivityState != LeagueWeeklyChestState::InProgress || !currentWeeklyChestData ||
        !currentWeeklyChestData->IsInitSuccess)
        return false;
    const std::optional<DateTimeOffset> stored = DateTimeOffset::TryParse(MMUtils::GetString(kChestDateKey, ""));
    if (stored && stored->UtcTicks() == currentWeeklyChestData->StartDate.UtcTicks())
        return !MMUtils::GetBool(kChestPipKey, false);
    if (stored)
        MMUtils::SetBool(kChestPipKey, false);
    MMUtils::SetString(kChestDateKey, currentWeeklyChestData->StartDate.ToString());
    return true;
}

void LeagueSystem::SetLeagueChestPipData_Open(bool open) {
    // Passing true hides the pip until RefreshLeagueWeeklyChestState meets a week with another
    // start date.
    if (currentWeeklyChestData && currentWeeklyChestData->IsInitSuccess)
        MMUtils::SetBool(kChestPipKey, open);
}

int LeagueSystem::ChestLevelOf(const LeagueWeeklyChestData& week) {
    return LeagueChestLevelWalk::Of(week.ChestLevelPointsConfig, week.WeeklyChestPoints_LeagueTotal).level;
}

// --- Points ---

void LeagueSystem::OnChestPoints(int actionId, Ref<DrawnObject> target) {
    if (!PlayState::InAHomeArea() || actionId != static_cast<int>(GameActionTypeID::Create) || !isInitSystem ||
        !target || !target->Definition || target->Definition->DragonPower <= 0)
        return;
    // A sixth of the power, rounded up: 6 gives 1, 7 gives 2 and 13 gives 3. Dividing by 6.0 keeps
    // the fraction that ceil needs. As the power is above 0 here, the gain is at least 1.
    UpdateLeagueWeeklyChest(static_cast<int>(std::ceil(target->Definition->DragonPower / 6.0)));
}

void LeagueSystem::UpdateLeagueWeeklyChest(int add) {
    if (!isInitSystem || !HasLeague() || leagueWeeklyChestActivityState != LeagueWeeklyChestState::InProgress ||
        add <= 0 || !currentWeeklyChestData)
        return;
    // The first gain of a new week starts from 0: with 40 points saved for the old week, a gain of
    // 3 gives 3 and not 43.
    if (SaveData_LeagueWeeklyChestWeeklyID != currentWeeklyChestData->WeeklyID) {
        SaveData_LeagueWeeklyChestWeeklyID = currentWeeklyChestData->WeeklyID;
        SaveData_LeagueWeeklyChestPoints = 0;
    }
    SaveData_LeagueWeeklyChestPoints += add;
    SaveData_WeeklyChest();
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    // Sends are spaced by a minute. After a send at 10:00:00, a gain at 10:00:20 sets a timer for
    // 10:01:00, and a gain at 10:00:40 replaces it with one for the same moment, so one message
    // carries both. The last send date does not move while a timer waits, so steady gains cannot
    // keep pushing it back.
    if (now - leagueWeeklyChestLastUpdateDate > kChestSendSpacing) {
        leagueWeeklyChestLastUpdateDate = now;
        SendWeeklyChestTotal();
        return;
    }
    if (leagueWeeklyChestUpdatePointTimer && !leagueWeeklyChestUpdatePointTimer->IsFinish())
        TimeSystem::Instance()->RemoveTimer(leagueWeeklyChestUpdatePointTimer->TimerID);
    leagueWeeklyChestUpdatePointTimer = TimeSystem::Instance()->AddTimer(
        DeviceDeadline(leagueWeeklyChestLastUpdateDate + kChestSendSpacing), {}, Bind(this, [this] {
            leagueWeeklyChestLastUpdateDate = TimeSystem::ServerDateTimeOffsetNow();
            SendWeeklyChestTotal();
        }));
}

// The week is checked again because a timer may fire after the current week was changed or
// cleared, and old points must not count for a new week. The message carries the running total, so
// a later one includes what a lost one held.
void LeagueSystem::SendWeeklyChestTotal() {
    if (currentWeeklyChestData && SaveData_LeagueWeeklyChestWeeklyID == currentWeeklyChestData->WeeklyID)
        CloudFunction_WeeklyChestUpdate(LeagueID, SaveData_LeagueWeeklyChestWeeklyID, SaveData_LeagueWeeklyChestPoints);
}

void LeagueSystem::UpdateLeagueWeeklyChest_BeforeQuit() {
    // The total goes out at once, without regard to the spacing, because a waiting timer would not
    // survive the quit.
    if (isInitSystem && HasLeague() && currentWeeklyChestData && currentWeeklyChestData->IsInitSuccess)
        SendWeeklyChestTotal();
}

void LeagueSystem::CollectLastWeeklyChestAsync(Callback success, Callback fail) {
    if (!lastWeeklyChestData || !lastWeeklyChestData->IsUnlockLeagueWeeklyChest() ||
        !lastWeeklyChestData->ReachedAChestLevel() || lastWeeklyChestData->IsCollectedChest)
        return;
    // The server records the collection as it answers: the saves hold the ask first, so that a start after a lost
    // answer or a failed save finds the chest collected and pays it once, and an ask the disk refused is not sent.
    // It goes out once a save that holds the ask, written behind play, is on disk, and is under way from the press on,
    // so that a reading of the week in between keeps the ask.
    CampKeys::SetString(kAskedChestKey, lastWeeklyChestData->WeeklyID);
    chestCollectUnderWay = true;
    // The IDs of the league and the weeks are copied at the press, so a reply that changes the
    // weeks before the save is done does not change what is asked for.
    SavedFirst::Then([this, league = LeagueID, week = lastWeeklyChestData->WeeklyID,
                      current = currentWeeklyChestData ? currentWeeklyChestData->WeeklyID : "", success,
                      fail] { CloudFunction_WeeklyChestCollect(league, week, current, success, fail); },
                     [this, fail] {
                         // No request went out, so the flag comes down and SettleAskedChest is
                         // free to drop the ask when it next sees this week uncollected.
                         chestCollectUnderWay = false;
                         if (fail)
                             fail();
                     });
}

// The state picks the week to ask about. In the remaining states nothing is sent and success does
// not run.
void LeagueSystem::RefreshLeagueWeeklyDataAsync(Callback success) {
    Shared<LeagueWeeklyChestData> week;
    if (leagueWeeklyChestActivityState == LeagueWeeklyChestState::InProgress)
        week = currentWeeklyChestData;
    else if (leagueWeeklyChestActivityState == LeagueWeeklyChestState::WaitForCollect)
        week = lastWeeklyChestData;
    if (week)
        CloudFunction_WeeklyChestRefresh(LeagueID, week->WeeklyID, std::move(success));
}

// Saved points and an unsettled ask are kept. A waiting points timer is not removed, but
// SendWeeklyChestTotal does nothing while there is no current week. The state is refreshed last,
// because InProgress and WaitForCollect cannot hold without their weeks.
void LeagueSystem::ClearLeagueWeeklyChest() {
    if (leagueWeeklyChestNextRefreshTimer)
        TimeSystem::Instance()->RemoveTimer(leagueWeeklyChestNextRefreshTimer->TimerID);
    currentWeeklyChestData = nullptr;
    lastWeeklyChestData = nullptr;
    RefreshLeagueWeeklyChestState();
}
