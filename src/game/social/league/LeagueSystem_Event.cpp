/*
 * Runs a league event from its schedule to the payment of its tiers. The schedule text is parsed
 * first and asks for the configuration, whose parsing sends the init request; the reply fills
 * currentEventData and lastEventData, and its success callback, StartLeagueEvent, arms the end
 * timer and collects an earlier event. Merges in the event level add points to the SaveData
 * fields, which SaveData_Event copies into the stored record and a spaced timer sends as totals.
 * RefreshLeagueEventState derives the state from this shared data, so it has to run after a change
 * to it.
 */
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/live/Event_Active.h"
#include "game/level/Level.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/WindLoot.h"
#include "game/world/objects/DrawnObject.h"

AT_START_UP(
    (Globals::InALeagueEventLevelQuery = [] { return LeagueSystem::Instance()->IsInLeagueEventLevel(); }, true));
// The first function tells whether a wish is on in the event level, the second creates the
// floating item at the given speed. The level check comes first, so isWish is not read outside the
// event.
AT_START_UP((WindLoot::Taker = {
                 [] {
                     const Ref<LeagueSystem> league = LeagueSystem::Instance();
                     return league->IsInLeagueEventLevel() && league->eventLevelController->isWish;
                 },
                 [](float speed) { LeagueSystem::Instance()->eventLevelController->TryCreateFloatingItem(speed, ""); }},
             true));

namespace {

// The event whose collection the saves hold as asked for, until its tiers are paid or the server tells that it never
// recorded the collection.
constexpr const char* kAskedEventKey = "league_event_asked";

std::string GrantOfEvent(const std::string& eventId) {
    // This key marks the tiers of one event as paid. PayLastEventTiers both looks it up and grants
    // under it, so the text must stay the same between runs: event "12_a" gives "club_event_12_a".
    return "club_event_" + eventId;
}

const TimeSpan kEventSendSpacing = TimeSpan::FromMinutes(1);
constexpr const char* kHomeLevel = "Level_Home";

// What an update of the member's points and a leaving of the league both send: the points and the coins of the wishing
// well won in the event so far.
Json EventPointsRequest(const std::string& leagueID, const std::string& eventStart, int eventPoint, int wishWellPoint) {
    return Json::Object(
        {{"id", leagueID}, {"leagueevent_id", eventStart}, {"event_point", eventPoint}, {"event_coin", wishWellPoint}});
}

void LeaveEventLevelForHome() {
    // A player who is already at home is not sent through another load of the same level.
    if (PlayState::CurrentLevelID() != kHomeLevel)
        PlaySession::Current()->LoadLevel(kHomeLevel);
}

} // namespace

// --- Schedule and configuration ---

void LeagueSystem::RequestLeagueEventConfig() {
    Event_Active::Instance()->RequestLeagueEventOpenDate();
}

bool LeagueSystem::IsInLeagueEventLevel() const {
    // The empty name is refused before the comparison, as it would otherwise match a current level
    // id that is empty too.
    return HasLeague() && !nowLeagueEventLevelName.empty() && PlayState::CurrentLevelID() == nowLeagueEventLevelName &&
           isInitSystem && isOpenEvent;
}

void LeagueSystem::ParseLeagueEventOpenDate(const std::string& text) {
    if (text.empty()) {
        isOpenEvent = isNoticeEvent = false;
        DebugSetting::LogError("league_event DateConfig isNullOrEmpty");
        return;
    }
    const Shared<LeagueActivityTimeInfo> info = LeagueActivityTimeInfo::ToInfo(text);
    // Unreadable text keeps the former schedule and asks for no configuration, whereas empty text
    // above also closes the event and its notice.
    if (!info)
        return;
    leagueActivityTimeInfo = info;
    info->RefreshOpenInfo();
    isNoticeEvent = info->IsNotice;
    Event_Active::Instance()->RequestLeagueEventConfig(info->Event_ID);
}

void LeagueSystem::ParseLeagueEventConfig(const std::string& text) {
    if (text.empty()) {
        isOpenEvent = isNoticeEvent = false;
        DebugSetting::LogError("league_event eventConfig isNullOrEmpty");
        return;
    }
    // The ids below are built from the schedule, so a configuration that comes before it is
    // dropped without a change.
    if (!leagueActivityTimeInfo)
        return;
    Shared<LeagueEventConfig> config;
    if (!TryParseEventJson(text, config)) {
        isOpenEvent = isNoticeEvent = false;
        return;
    }
    // The stored record has to be read before the comparison below. Otherwise
    // SaveData_LeagueEvent_EventID would still be empty after a start, and an earlier event that
    // waits to be collected would not be asked for.
    ReadEventRecordOnce();
    leagueEventConfig = config;
    nowLeagueEventLevelName = config->custom_data.level_name;
    const LeagueActivityTimeInfo& info = *leagueActivityTimeInfo;
    std::string current;
    std::string earlier;
    // While the event is open or closing, its id is the current one, and the saved id counts as
    // earlier only if it differs: saved "A_1" with current "B_2" asks for both, saved "B_2" asks
    // for the current one alone. In other phases just the saved id is asked for, as the earlier
    // event.
    if (info.IsOpen || info.IsClose) {
        current = Concat(info.Event_ID, "_", LeagueActivityTimeInfo::ConvertDateToID(info.StartDate));
        if (!SaveData_LeagueEvent_EventID.empty() && SaveData_LeagueEvent_EventID != current)
            earlier = SaveData_LeagueEvent_EventID;
    } else {
        earlier = SaveData_LeagueEvent_EventID;
    }
    CloudFunction_EventInit(LeagueID, current, earlier, Bind(this, [this, config] { StartLeagueEvent(config); }),
                            Bind(this, [this] { RefreshOpenEventTab(); }));
}

// Runs as the success callback of the init request, so currentEventData and lastEventData already
// hold what the server answered. Either may be null.
void LeagueSystem::StartLeagueEvent(const Shared<LeagueEventConfig>& config) {
    const Shared<LeagueActivityTimeInfo> info = leagueActivityTimeInfo;
    if (info && info->IsOpen) {
        InitGoldPassPrice(GoldPassConfigName);
        if (info->EndDate > TimeSystem::ServerDateTimeOffsetNow()) {
            const DateTimeOffset deadline = DeviceDeadline(info->EndDate);
            const auto time = TimeSystem::Instance();
            const bool armed = leagueEventNextRefreshTimer && !leagueEventNextRefreshTimer->IsFinish();
            // The configuration can be parsed more than once. A running timer with the same
            // deadline is kept; one with another deadline is removed first, so that
            // OnLeagueEventEnd does not run twice.
            if (!armed || leagueEventNextRefreshTimer->DeadTime != deadline) {
                if (armed)
                    time->RemoveTimer(leagueEventNextRefreshTimer->TimerID);
                leagueEventNextRefreshTimer = time->AddTimer(deadline, {}, Bind(this, &LeagueSystem::OnLeagueEventEnd));
            }
        }
    }
    if (lastEventData)
        lastEventData->SetEventConfig(config);
    // The order matters: the deletion clears the saved event id along with the points, and the
    // reset then writes the id of the current event. The other way round the new id would be lost
    // at once.
    const Callback adoptCurrent = Bind(this, [this] {
        DeleteLocalDataInLeagueEvent();
        ResetSaveData_LeagueEvent_EventID();
    });
    // With no earlier event left to collect, the local data is replaced only if it belongs to
    // another event, so points already earned in the current one survive a restart.
    if (!lastEventData || lastEventData->IsCollectedReward) {
        if (currentEventData && currentEventData->EventID != SaveData_LeagueEvent_EventID)
            adoptCurrent();
    } else {
        // The earlier event is collected before its local data goes. The current event is adopted
        // after a failure as well, so a failed collection does not hold up the new event.
        CollectLastEventAsync(Bind(this,
                                   [this, adoptCurrent] {
                                       if (lastEventData)
                                           lastEventData->UpdateCollectedState(true);
                                       RefreshLeagueEventState();
                                       adoptCurrent();
                                   }),
                              adoptCurrent);
    }
    if (currentEventData && info) {
        currentEventData->SetEventConfig(leagueEventConfig);
        currentEventData->SetStartAndEndTime(info->StartDate, info->EndDate);
    }
    // The flag keeps the preview from opening again each time the configuration is parsed during
    // the notice.
    if (!isOpenedPreViewPanel && leagueActivityState == LeagueActivityState::InNotice) {
        isOpenedPreViewPanel = true;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_League_EventPreview", UIShowLayer::Popup);
    }
    RefreshOpenEventTab();
}

void LeagueSystem::OnLeagueEventEnd() {
    if (HasLeague()) {
        // CloudFunction_EventUpdatePoint returns without running a callback when the id is empty,
        // so the collection chained to it would not start. The current event's id is taken and
        // saved first.
        if (SaveData_LeagueEvent_EventID.empty() && currentEventData) {
            SaveData_LeagueEvent_EventID = currentEventData->EventID;
            leagueEventSaveData->eventID = SaveData_LeagueEvent_EventID;
            SaveData_Event();
        }
        if (currentEventData && currentEventData->EventID == SaveData_LeagueEvent_EventID) {
            const std::string eventId = currentEventData->EventID;
            const Callback collect = Bind(this, [this, eventId] {
                CloudFunction_EventCollect(eventId,
                                           Bind(this,
                                                [this] {
                                                    if (currentEventData)
                                                        currentEventData->UpdateCollectedState(true);
                                                    RefreshLeagueEventState();
                                                }),
                                           {});
            });
            // The final totals go out before the collection, which closes the event for this
            // member. The same callback serves success and failure, so the collection is tried
            // even if the totals were refused.
            CloudFunction_EventUpdatePoint(LeagueID, SaveData_LeagueEvent_EventID, SaveData_LeagueEventPoints,
                                           SaveData_LeagueEventCoins, collect, collect);
        }
    }
    // Only a player who stands in the event level needs the notice that it has ended; its button
    // leads home.
    if (leagueEventConfig && PlayState::CurrentLevelID() == leagueEventConfig->custom_data.level_name) {
        const auto dialog = ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
            ScriptLocalization::Get("Script/Event_Scavenge_End"), ScriptLocalization::Get("UI/Btn/OK"), true,
            Action<>(&LeaveEventLevelForHome), UIShowLayer::PopupFront);
        UIManager::Show(dialog, ShowUIType::RefreshSame);
    }
    isOpenEvent = false;
}

// --- State ---

void LeagueSystem::RefreshLeagueEventState() {
    using State = LeagueActivityState;
    // The checks below run in order of precedence and the first match decides: no league, no
    // configuration, an earlier event to collect, a change of league, the running event, and
    // closed if none applies.
    if (!HasLeague()) {
        leagueActivityState = State::NoLeague;
        return;
    }
    if (!leagueEventConfig) {
        leagueActivityState = State::Error;
        return;
    }
    // Without tiers the threshold is 0. With tiers at 100 and 300, a league total of 80 leaves
    // nothing to collect and the checks go on, while 100 is enough for WaitForCollect.
    const int firstTier = leagueEventConfig->league_point.empty() ? 0 : leagueEventConfig->league_point.front();
    if (lastEventData && !lastEventData->IsCollectedReward &&
        lastEventData->EventPoints_LeagueTotal.eventPoint >= firstTier) {
        leagueActivityState = State::WaitForCollect;
        isOpenEvent = true;
        return;
    }
    if (const Shared<LeagueActivityTimeInfo> info = leagueActivityTimeInfo) {
        const bool running = info->IsNotice || info->IsOpen || info->IsClose;
        // A change of league bars the player only while the event is in notice, open or closing;
        // after that the state falls through to NotOpen_Closed.
        if (isChangeLeagueInCurrentEvent && running) {
            leagueActivityState = State::CannotEnter_ChangeLeague;
            isOpenEvent = true;
            return;
        }
        if (currentEventData && currentEventData->IsInitSuccess && running) {
            // Notice and close leave isOpenEvent as it was; of these three phases just the open
            // one sets it.
            if (info->IsNotice) {
                leagueActivityState = State::InNotice;
            } else if (info->IsOpen) {
                leagueActivityState = State::InProgress;
                isOpenEvent = true;
            } else {
                leagueActivityState = State::InClose;
            }
            return;
        }
    }
    leagueActivityState = State::NotOpen_Closed;
    isOpenEvent = false;
}

bool LeagueSystem::HasLeagueActivityToCollect() const {
    // The state is only as fresh as the last refresh, so the event's own flag is asked again in
    // case it was collected since.
    return leagueActivityState == LeagueActivityState::WaitForCollect && lastEventData &&
           !lastEventData->IsCollectedReward;
}

std::vector<RewardPackItem> LeagueSystem::ReachedLeagueTierRewards(const LeagueEventConfig& config, int clubTotal) {
    std::vector<RewardPackItem> rewards;
    // Each tier is judged by itself, so the thresholds need not be sorted. With points {100, 300,
    // 600} and a total of 350, the first two rewards are given. The shorter list sets the end, and
    // a reward with no name or no positive count is passed over.
    for (size_t tier = 0; tier < config.league_point.size() && tier < config.league_rewards.size(); ++tier) {
        const GiftReward& reward = config.league_rewards[tier];
        if (clubTotal >= config.league_point[tier] && !reward.name.empty() && reward.num > 0)
            rewards.emplace_back(reward.name, reward.num);
    }
    return rewards;
}

// Reached from two sides: from the reply to a collection, and from SettleAskedEvent when an
// earlier reply was lost. The grant key lets the two share this code without paying an event
// twice.
void LeagueSystem::PayLastEventTiers() {
    if (!lastEventData || !leagueEventConfig)
        return;
    const std::string grant = GrantOfEvent(lastEventData->EventID);
    if (SaveSet::WasGranted(grant)) {
        // The tiers were paid before, so all that may be left is the ask. It is removed only if it
        // names this event, since an ask for another event still has to be settled.
        if (CampKeys::GetString(kAskedEventKey) == lastEventData->EventID) {
            CampKeys::DeleteKey(kAskedEventKey);
            SaveSet::Request(0);
        }
        return;
    }
    // The event's own configuration goes first, because the thresholds may have changed since.
    // Right after an init reply it may not be set yet, as StartLeagueEvent sets it later; then the
    // configuration just parsed is used.
    const LeagueEventConfig& config =
        lastEventData->nowEventConfig ? *lastEventData->nowEventConfig : *leagueEventConfig;
    const std::vector<RewardPackItem> rewards =
        ReachedLeagueTierRewards(config, lastEventData->EventPoints_LeagueTotal.eventPoint);
    // The tiers and the end of their ask are saved together, before the player can act again.
    SaveSet::GrantOnce(grant, [&] {
        // A total below the first tier gives no rewards, but the grant is still recorded and the
        // ask still ends.
        if (!rewards.empty())
            RewardPackSystem::Instance()->GiveReward(rewards, true);
        if (CampKeys::GetString(kAskedEventKey) == lastEventData->EventID)
            CampKeys::DeleteKey(kAskedEventKey);
        return true;
    });
}

void LeagueSystem::SettleAskedEvent() {
    const std::string asked = CampKeys::GetString(kAskedEventKey);
    // An ask is settled only against a reading of the very event it names; until such a reading
    // comes, it stays in the saves.
    if (asked.empty() || !lastEventData || lastEventData->EventID != asked)
        return;
    // The server holds the event as collected while the ask is still in the saves, so the reply
    // may never have been handled. The tiers are paid now, unless the grant shows that they were.
    if (lastEventData->IsCollectedReward)
        return PayLastEventTiers();
    // A reading of the event that the server gave before it heard the collection tells nothing of the ask.
    if (eventCollectUnderWay)
        return;
    // Never recorded by the server: the event is collected again as it always is.
    CampKeys::DeleteKey(kAskedEventKey);
    SaveSet::Request(0);
}

void LeagueSystem::RefreshOpenEventTab() const {
    // The event is raised only while the league panel can be found, so listeners are not called
    // without it.
    if (Ref<PopupUIBase> panel; UIManager::Instance() && UIManager::Instance()->TryGetUI(PanelKey, panel))
        OnEventTabChanged.Raise();
}

// --- Requests ---

void LeagueSystem::CloudFunction_EventInit(const std::string& leagueID, const std::string& leagueeventStartStr,
                                           const std::string& lastLeagueeventStartStr, Callback success,
                                           Callback fail) {
    // One id is enough for a request. With both empty nothing is sent, neither callback runs, and
    // the callbacks of an earlier request stay in place.
    if (leagueeventStartStr.empty() && lastLeagueeventStartStr.empty())
        return;
    // The callbacks wait in fields until the reply is parsed. There is one pair for each kind of
    // request, so a second request before the reply takes the place of the first one's callbacks.
    cloudFuncSuccessCB_EventInit_success = std::move(success);
    cloudFuncSuccessCB_EventInit_fail = std::move(fail);
    Call(CloudFunKey_event_init,
         Json::Object(
             {{"id", leagueID}, {"leagueevent_id", leagueeventStartStr}, {"last_event_id", lastLeagueeventStartStr}}),
         false);
}

void LeagueSystem::CloudFunction_EventUpdatePoint(const std::string& leagueID, const std::string& leagueeventStartStr,
                                                  int eventPoint, int wishWellPoint, Callback success, Callback fail) {
    if (leagueeventStartStr.empty())
        return;
    cloudFuncSuccessCB_EventUpdatePoint_success = std::move(success);
    cloudFuncSuccessCB_EventUpdatePoint_fail = std::move(fail);
    CallAfterSave(CloudFunKey_event_update,
                  EventPointsRequest(leagueID, leagueeventStartStr, eventPoint, wishWellPoint));
}

void LeagueSystem::CloudFunction_EventMemberRefresh(const std::string& leagueID, const std::string& leagueeventStartStr,
                                                    Callback success, Callback fail) {
    if (leagueeventStartStr.empty())
        return;
    cloudFuncSuccessCB_EventMemberRefresh_success = std::move(success);
    cloudFuncSuccessCB_EventMemberRefresh_fail = std::move(fail);
    Call(CloudFunKey_event_refresh, Json::Object({{"id", leagueID}, {"leagueevent_id", leagueeventStartStr}}), false);
}

void LeagueSystem::CloudFunction_EventCollect(const std::string& leagueeventStartStr, Callback success, Callback fail) {
    if (leagueeventStartStr.empty())
        return;
    // The server records the collection as it answers: the saves hold the ask first, so that a start after a lost
    // answer or a failed save finds the event collected and pays its tiers once, and an ask the disk refused is not
    // sent.
    CampKeys::SetString(kAskedEventKey, leagueeventStartStr);
    // It goes out once a save that holds the ask, written behind play, is on disk, and is under way from the press on,
    // so that a reading of the event in between keeps the ask.
    eventCollectUnderWay = true;
    SavedFirst::Then(
        [this, leagueeventStartStr, success, fail] {
            // The callbacks are stored as the request goes out, not at the press: if the save is
            // refused there is no reply to run them, and the failure function below calls fail
            // itself.
            cloudFuncSuccessCB_EventCollect_success = success;
            cloudFuncSuccessCB_EventCollect_fail = fail;
            Call(CloudFunKey_event_collect, Json::Object({{"leagueevent_id", leagueeventStartStr}}), false);
        },
        [this, fail] {
            // No reply will come to clear the flag. Left set, it would make SettleAskedEvent keep
            // an ask that the server never heard.
            eventCollectUnderWay = false;
            if (fail)
                fail();
        });
}

void LeagueSystem::CloudFunction_EventQuitLeague(const std::string& leagueID, const std::string& leagueeventStartStr,
                                                 int eventPoint, int wishWellPoint, Callback success, Callback fail) {
    if (leagueeventStartStr.empty())
        return;
    cloudFuncSuccessCB_EventQuitLeague_success = std::move(success);
    cloudFuncSuccessCB_EventQuitLeague_fail = std::move(fail);
    Call(CloudFunKey_event_quit, EventPointsRequest(leagueID, leagueeventStartStr, eventPoint, wishWellPoint), false);
}

// --- Replies ---

void LeagueSystem::ParseCloudFunction_EventInit(const Json& reply) {
    isChangeLeagueInCurrentEvent = false;
    // A reply that cannot be used drops both events, so that the state is not derived from a
    // half-read answer. The state is refreshed before the failure callback, which redraws the tab.
    const auto failed = [this] {
        currentEventData = nullptr;
        lastEventData = nullptr;
        RefreshLeagueEventState();
        RunPending(cloudFuncSuccessCB_EventInit_success, cloudFuncSuccessCB_EventInit_fail, false);
    };
    try {
        const std::optional<Json> start = StartReplyData(reply, isChangeLeagueInCurrentEvent);
        if (!start)
            return failed();
        const Json& data = *start;
        // The members are checked before one is read, so a malformed "last" fails the reply before
        // "current" has changed anything. Null is allowed and means that there is no such event.
        for (const auto& [key, value] : data.Members()) {
            if (!value.IsNull() && !Nested(value).IsObject())
                return failed();
        }
        if (data.Has("current") && !data["current"].IsNull()) {
            const Json current = Nested(data["current"]);
            if (!currentEventData)
                currentEventData = MakeShared<LeagueActivityData>();
            if (current.Has("user") && current.Has("event")) {
                const DateTimeOffset end = leagueActivityTimeInfo ? leagueActivityTimeInfo->EndDate : DateTimeOffset();
                currentEventData->InitLeagueActivityData(Nested(current["user"]).Dump(),
                                                         Nested(current["event"]).Dump(), UID_Myself(), end);
                // The points were made for another league. The mark lets RefreshLeagueEventState
                // bar the event with CannotEnter_ChangeLeague, unless the tiers of an earlier
                // event are still to be collected.
                if (currentEventData->BelongToLeagueID != LeagueID) {
                    isChangeLeagueInCurrentEvent = true;
                    RefreshLeagueEventState();
                    RunPending(cloudFuncSuccessCB_EventInit_success, cloudFuncSuccessCB_EventInit_fail, false);
                }
            }
        } else {
            currentEventData = nullptr;
        }
        if (data.Has("last") && !data["last"].IsNull()) {
            const Json last = Nested(data["last"]);
            if (!lastEventData)
                lastEventData = MakeShared<LeagueActivityData>();
            if (last.Has("user"))
                lastEventData->InitLeagueActivityCollectData(Nested(last["user"]).Dump());
        } else {
            lastEventData = nullptr;
        }
        // The old ask is settled before the callback, because StartLeagueEvent may collect the
        // same event and write a new ask. The state is refreshed before it too, since
        // StartLeagueEvent reads it to decide on the preview.
        SettleAskedEvent();
        RefreshLeagueEventState();
        RunPending(cloudFuncSuccessCB_EventInit_success, cloudFuncSuccessCB_EventInit_fail, true);
    } catch (const std::exception&) {
        failed();
    }
}

void LeagueSystem::ParseCloudFunction_EventUpdatePoint(const Json& reply) {
    bool ok = reply["result"].AsString() == "ok";
    const Json data = Nested(reply["data"]);
    if (ok && data.IsObject()) {
        // Success needs each value in the data to read as an integer: "120" passes, while a single
        // "x" makes the whole update count as failed. An object without members passes.
        for (const auto& [key, value] : data.Members())
            ok = ok && Parse::Int(value.AsString()).has_value();
    } else {
        ok = false;
    }
    RunPending(cloudFuncSuccessCB_EventUpdatePoint_success, cloudFuncSuccessCB_EventUpdatePoint_fail, ok);
}

void LeagueSystem::ParseCloudFunction_EventMemberRefresh(const Json& reply) {
    if (reply["result"].AsString() != "ok" || !reply.Has("data"))
        return RunPending(cloudFuncSuccessCB_EventMemberRefresh_success, cloudFuncSuccessCB_EventMemberRefresh_fail,
                          false);
    using State = LeagueActivityState;
    // The member list is taken over only in the states in which the current event counts as
    // running or barred. In the others the data is left unread and the success callback does not
    // run.
    const bool shows = leagueActivityState == State::CannotEnter_ChangeLeague ||
                       leagueActivityState == State::InProgress || leagueActivityState == State::InClose;
    if (shows && currentEventData && currentEventData->UpdateLeaguActivityMemberstData(Nested(reply["data"]).Dump()))
        RunPending(cloudFuncSuccessCB_EventMemberRefresh_success, cloudFuncSuccessCB_EventMemberRefresh_fail, true);
}

void LeagueSystem::ParseCloudFunction_EventCollect(const Json& reply) {
    // Cleared on any answer, even a refusal, so that the next reading of the event can settle the
    // ask that is still in the saves.
    eventCollectUnderWay = false;
    if (reply["result"].AsString() != "ok")
        return RunPending(cloudFuncSuccessCB_EventCollect_success, cloudFuncSuccessCB_EventCollect_fail, false);
    // The server accepted the request but has no event to hand back. The last event is dropped so
    // that the state no longer waits for a collection, and no tiers are paid.
    if (!reply.Has("data") || reply["data"].IsNull()) {
        lastEventData = nullptr;
        RefreshLeagueEventState();
        return RunPending(cloudFuncSuccessCB_EventCollect_success, cloudFuncSuccessCB_EventCollect_fail, false);
    }
    const Json data = Nested(reply["data"]);
    lastEventData = MakeShared<LeagueActivityData>();
    if (!data.Has("user"))
        return;
    if (lastEventData->InitLeagueActivityCollectData(Nested(data["user"]).Dump())) {
        // The configuration is set first, because PayLastEventTiers looks for the event's own one.
        // The payment then comes before the callback, which may wipe the local data of the event.
        lastEventData->SetEventConfig(leagueEventConfig);
        PayLastEventTiers();
        RefreshLeagueEventState();
        RunPending(cloudFuncSuccessCB_EventCollect_success, cloudFuncSuccessCB_EventCollect_fail, true);
    } else {
        RunPending(cloudFuncSuccessCB_EventCollect_success, cloudFuncSuccessCB_EventCollect_fail, false);
    }
}

void LeagueSystem::ParseCloudFunction_EventQuitLeague(const Json& reply) {
    RunPending(cloudFuncSuccessCB_EventQuitLeague_success, cloudFuncSuccessCB_EventQuitLeague_fail,
               reply["result"].AsString() == "ok");
}

// --- The collect, the refresh, the pass and leaving ---

void LeagueSystem::CollectLastEventAsync(Callback success, Callback fail) {
    // Neither callback runs when there is nothing to collect, so a caller that depends on one has
    // to check this condition itself, as StartLeagueEvent does.
    if (!lastEventData || lastEventData->IsCollectedReward)
        return;
    CloudFunction_EventCollect(lastEventData->EventID, std::move(success), std::move(fail));
}

void LeagueSystem::RefreshLeagueEventMemberDataAsync(Callback success) {
    if (HasLeague() && isInitSystem && currentEventData)
        CloudFunction_EventMemberRefresh(LeagueID, currentEventData->EventID, std::move(success), {});
}

void LeagueSystem::BuyGoldPassSuccessCallBack() {
    isBuyGoldPass = true;
    // The pass is written to the record here because SaveData_Event copies the id, the points and
    // the coins, but not the pass. It is saved before the rewards are given.
    leagueEventSaveData->hasPayPass = true;
    SaveData_Event();
    if (!nowLeagueEventLevelName.empty())
        ZoAnalyticsHelper::LeagueEvent_BuyPass(nowLeagueEventLevelName);
    eventLevelController->RefreshUnlockWish();
    const auto config = currentEventData ? currentEventData->nowEventConfig : nullptr;
    const int index = eventLevelController->nowEventUnlockIndex;
    // A pass bought before the first tier is reached has nothing to pay back; a negative index
    // likewise means that no tier is unlocked.
    if (!config || config->point.empty() || SaveData_LeagueEventPoints < config->point.front() || index < 0)
        return;
    std::vector<RewardPackItem> rewards;
    // The gold rewards of tiers passed before the purchase are given now. The index counts from 0
    // and is included, so an index of 2 pays tiers 0, 1 and 2, or fewer if the list is shorter.
    for (int tier = 0; tier <= index && tier < static_cast<int>(config->goldRewards.size()); ++tier) {
        const GiftReward& reward = config->goldRewards[tier];
        if (!reward.name.empty() && reward.num > 0)
            rewards.emplace_back(reward.name, reward.num);
    }
    if (!rewards.empty())
        RewardPackSystem::Instance()->GiveReward(rewards, true);
}

void LeagueSystem::ClearLeagueEvent() {
    if (!currentEventData)
        return;
    // The event is cleared only once the server confirms the leaving. After a failure the timer
    // and the event data stay, so the event can go on.
    CloudFunction_EventQuitLeague(
        LeagueID, currentEventData->EventID, SaveData_LeagueEventPoints, SaveData_LeagueEventCoins,
        Bind(this,
             [this] {
                 // Without this the timer would still call OnLeagueEventEnd for an event that the
                 // member has left.
                 if (leagueEventNextRefreshTimer)
                     TimeSystem::Instance()->RemoveTimer(leagueEventNextRefreshTimer->TimerID);
                 currentEventData = nullptr;
                 lastEventData = nullptr;
                 RefreshLeagueEventState();
             }),
        {});
}

// --- Local data ---

void LeagueSystem::DeleteLocalDataInLeagueEvent() {
    // The record, the level's save files and the fields in memory are reset together; a leftover
    // in one of them would carry points, coins or the pass into the next event.
    leagueEventSaveData = MakeShared<LeagueEventSaveData>();
    if (!nowLeagueEventLevelName.empty())
        Level::DeleteSaveFileAndBackup(nowLeagueEventLevelName);
    CampKeys::DeleteKey(LeagueEventSaveData::SaveKey);
    eventLevelController->Clear();
    SaveData_LeagueEventPoints = 0;
    SaveData_LeagueEventCoins = 0;
    // From here until ResetSaveData_LeagueEvent_EventID names an event, UpdateLeagueEventPoint
    // ignores new points, as it refuses an empty id.
    SaveData_LeagueEvent_EventID.clear();
    isBuyGoldPass = false;
    SaveSet::Request(0);
}

void LeagueSystem::ResetSaveData_LeagueEvent_EventID() {
    // Without a current event the id stays as the deletion left it, empty.
    if (!currentEventData)
        return;
    SaveData_LeagueEvent_EventID = currentEventData->EventID;
    leagueEventSaveData->eventID = SaveData_LeagueEvent_EventID;
    SaveData_Event();
}

void LeagueSystem::RecieveEventCurrency(int value) {
    if (value < 0)
        return;
    // The points are added and saved here but not sent. They reach the server with the next
    // update, which carries totals and not differences.
    SaveData_LeagueEventPoints += value;
    eventLevelController->RefreshKivo_EventBar();
    SaveData_Event();
}

void LeagueSystem::SaveData_Event() {
    // The fields in memory lead and the record follows, so a change made directly to these three
    // members of the record is overwritten here.
    leagueEventSaveData->eventID = SaveData_LeagueEvent_EventID;
    leagueEventSaveData->selfScore = SaveData_LeagueEventPoints;
    leagueEventSaveData->selfCoin = SaveData_LeagueEventCoins;
    // The record is saved with the camp that earned it.
    CampKeys::SetString(LeagueEventSaveData::SaveKey, leagueEventSaveData->ToJson().Dump());
    SaveSet::Request(0);
}

void LeagueSystem::LoadData_Event() {
    // Set before the reading, so that an empty or unusable record also counts as read and is not
    // tried again.
    m_eventRecordRead = true;
    const std::string text = CampKeys::GetString(LeagueEventSaveData::SaveKey, "", CampKeys::From::KeyValueStore);
    if (text.empty())
        return;
    const std::optional<Json> stored = Json::TryParse(text);
    const bool versionOne = stored && stored->IsObject() && stored->Has("dataVersion") &&
                            Parse::Int((*stored)["dataVersion"].AsString()) == 1;
    // A version 1 record that ReadStored refuses leaves the fields as they are. Text without that
    // version is not read at all, and the fields take what leagueEventSaveData already holds.
    if (versionOne && !leagueEventSaveData->ReadStored(text))
        return;
    SaveData_LeagueEvent_EventID = leagueEventSaveData->eventID;
    SaveData_LeagueEventPoints = leagueEventSaveData->selfScore;
    SaveData_LeagueEventCoins = leagueEventSaveData->selfCoin;
    isBuyGoldPass = leagueEventSaveData->hasPayPass;
}

void LeagueSystem::ReadEventRecordOnce() {
    // The configuration may be parsed again during play; the fields in memory are then newer or
    // equal and must not be replaced from the store.
    if (!m_eventRecordRead)
        LoadData_Event();
}

// --- Points ---

void LeagueSystem::UpdateLeagueEventPoint(int eventPoint, int wishWellPoint, bool isRightNow) {
    // Points count only for a started system, a member of a league, an event that the server has
    // confirmed and a time up to its end. If one of these fails, the points are dropped and not
    // kept for later.
    if (!isInitSystem || eventPoint < 0 || wishWellPoint < 0 || Text::IsBlank(LeagueID))
        return;
    if (!currentEventData || !currentEventData->IsInitSuccess || SaveData_LeagueEvent_EventID.empty())
        return;
    if (TimeSystem::ServerDateTimeOffsetNow() > currentEventData->EndDate)
        return;
    // The saved points belong to another event, so the counters start from zero before the new
    // points are added. Otherwise the old total would be sent under the new id.
    if (SaveData_LeagueEvent_EventID != currentEventData->EventID) {
        SaveData_LeagueEvent_EventID = currentEventData->EventID;
        leagueEventSaveData->eventID = SaveData_LeagueEvent_EventID;
        SaveData_LeagueEventPoints = 0;
        SaveData_LeagueEventCoins = 0;
    }
    SaveData_LeagueEventPoints += eventPoint;
    SaveData_LeagueEventCoins += wishWellPoint;
    SaveData_Event();
    const Callback refreshBar = Bind(this, [this] { eventLevelController->RefreshKivo_EventBar(); });
    // This way sends at once and leaves a pending timer and the time of the last send alone.
    if (isRightNow) {
        if (SaveData_LeagueEvent_EventID == currentEventData->EventID)
            SendLeagueEventTotals(refreshBar);
        return;
    }
    const auto time = TimeSystem::Instance();
    // The pending send is replaced, not postponed, since its due time depends on the last send.
    // After a send at 12:00:00, merges at 12:00:10 and 12:00:40 both lead to a send at 12:01:00
    // that holds the points of both.
    if (leagueEventUpdatePointTimer && !leagueEventUpdatePointTimer->IsFinish())
        time->RemoveTimer(leagueEventUpdatePointTimer->TimerID);
    // The first send of a run goes at once, later ones a minute after the one before.
    const DateTimeOffset due = leagueEventLastUpdateDate == DateTimeOffset::MinValue()
                                   ? TimeSystem::ServerDateTimeOffsetNow()
                                   : leagueEventLastUpdateDate + kEventSendSpacing;
    leagueEventUpdatePointTimer =
        time->AddTimer(DeviceDeadline(due), {}, Bind(this, [this, refreshBar] {
                           leagueEventLastUpdateDate = TimeSystem::ServerDateTimeOffsetNow();
                           // The event may have changed or been left while the timer ran, so the
                           // ids are compared again before sending.
                           if (currentEventData && currentEventData->EventID == SaveData_LeagueEvent_EventID)
                               SendLeagueEventTotals(refreshBar);
                       }));
}

void LeagueSystem::SendLeagueEventTotals(Callback success) {
    // The totals are read at the moment of sending, so they include points added after the timer
    // was set, and a lost update is made good by the next one. A failure is not reported to the
    // caller.
    CloudFunction_EventUpdatePoint(LeagueID, SaveData_LeagueEvent_EventID, SaveData_LeagueEventPoints,
                                   SaveData_LeagueEventCoins, std::move(success), {});
}

// --- Merges in the event level ---

void LeagueSystem::OnEventAction(GameActionTypeID actionId, Ref<DrawnObject> target) {
    // The definition is read below for the points, so a target without one is refused here, as is
    // play under a change of league.
    if (!IsInLeagueEventLevel() || isChangeLeagueInCurrentEvent || !target || !target->Definition)
        return;
    const Shared<LeagueEventLevelController> level = eventLevelController;
    if (actionId == GameActionTypeID::Match) {
        level->MatchInLegueEvent(target);
        int points = level->GetEventPoint(*target->Definition);
        // A merge of the wished object earns a multiple: 5 points at a multiplier of 3 count as
        // 15. Only these points add to wishPointCount.
        if (level->IsWishTarget(target)) {
            points *= level->WishMultiplier(target->Definition->ItemLevel);
            level->wishPointCount += points;
            // Set before UpdateLeagueEventPoint, whose SaveData_Event writes the record; set after
            // it, the count would wait for the next save.
            leagueEventSaveData->LeagueEvent_wishPointCount = level->wishPointCount;
        }
        UpdateLeagueEventPoint(points, 0, false);
        // The bar is refreshed at once, as the refresh tied to the send may come up to a minute
        // later, and only if the server accepts the totals.
        level->RefreshKivo_EventBar();
        level->TrySetCreationPoints(points, target);
    } else if (actionId == GameActionTypeID::Create) {
        // A new object earns no points; it is lit only if it is what the wish asks for and
        // highlighting is on.
        if (level->IsWishTarget(target) && level->isHighLight)
            target->Emission(true);
    }
}
