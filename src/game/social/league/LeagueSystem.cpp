/*
 * Sends the club's requests to cloud functions and reads their replies into one local picture of
 * the player's club. A request stores its callback in a member and calls its function; the reply
 * comes back by function name to a reader, which checks the envelope, updates the data and then
 * runs the stored callback. There is one callback slot for a function, so a second request made
 * before the reply replaces the first one's callback. Founding a club goes through ServerAsks
 * instead, because a price hangs on the answer. InitSystem starts it all once the home camp is
 * strong enough and the player is signed in.
 */
#include "game/social/league/LeagueSystem.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/account/OwnPlayerId.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ProfanityCheck.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr const char* kCreateReason = "create league";
constexpr const char* kCreateRefusedReason = "create league refused";

constexpr int kMostInitsARun = 6;
const TimeSpan kInitSpacing = TimeSpan::FromSeconds(30);
constexpr int kPowerGate = 75;

// The functions whose requests show the progress bar, which their reply hides.
const std::set<std::string>& BarFunctions() {
    // Deliver hides the bar only for the names in this set, so a function whose request shows the
    // bar must be listed here, or the bar stays up after its reply.
    static const std::set<std::string> names = {"club-search",
                                                "club-create",
                                                "club-change_league_info",
                                                "club-join",
                                                "club-leave",
                                                "club-remove_member",
                                                "club-change_leader",
                                                "club-claim_reward",
                                                "club-weekly_chest_init",
                                                "club-weekly_chest_collect"};
    return names;
}

using ReplyReader = void (LeagueSystem::*)(const Json&);

const std::vector<std::pair<const char*, ReplyReader>>& Readers() {
    // This table serves both the routes for replies and the handling of failed calls, so one new
    // entry covers both for a new function.
    static const std::vector<std::pair<const char*, ReplyReader>> readers = {
        {LeagueSystem::CloudFuncKey_Init, &LeagueSystem::ParseCloudFunc_Init},
        {LeagueSystem::CloudFuncKey_Search, &LeagueSystem::ParseCloudFunc_Search},
        {LeagueSystem::CloudFuncKey_RecommendList, &LeagueSystem::ParseCloudFunc_RecommendList},
        {LeagueSystem::CloudFuncKey_Create, &LeagueSystem::ParseCloudFunc_Create},
        {LeagueSystem::CloudFuncKey_RemoveMember, &LeagueSystem::ParseCloudFunc_RemoveMember},
        {LeagueSystem::CloudFuncKey_ChangeLeagueInfo, &LeagueSystem::ParseCloudFunc_ChangeLeagueInfo},
        {LeagueSystem::CloudFuncKey_Join, &LeagueSystem::ParseCloudFunc_Join},
        {LeagueSystem::CloudFuncKey_Leave, &LeagueSystem::ParseCloudFunc_Leave},
        {LeagueSystem::CloudFuncKey_ChangeLeader, &LeagueSystem::ParseCloudFunc_ChangeLeader},
        {LeagueSystem::CloudFuncKey_GetMyLeague, &LeagueSystem::ParseCloudFunc_GetMyLeague},
        {LeagueSystem::CloudFuncKey_ChangeMyselfInfo, &LeagueSystem::ParseCloudFunc_Change_myself_info},
        {LeagueSystem::CloudFuncKey_ClaimReward, &LeagueSystem::ParseCloudFunc_ClaimReward},
        {LeagueSystem::CloudFunKey_weekly_chest_init, &LeagueSystem::ParseCloudFunc_WeeklyChestInit},
        {LeagueSystem::CloudFunKey_weekly_chest_update, &LeagueSystem::ParseCloudFunc_WeeklyChestUpdate},
        {LeagueSystem::CloudFunKey_event_init, &LeagueSystem::ParseCloudFunction_EventInit},
        {LeagueSystem::CloudFunKey_event_update, &LeagueSystem::ParseCloudFunction_EventUpdatePoint},
        {LeagueSystem::CloudFunKey_event_refresh, &LeagueSystem::ParseCloudFunction_EventMemberRefresh},
        {LeagueSystem::CloudFunKey_event_collect, &LeagueSystem::ParseCloudFunction_EventCollect},
        {LeagueSystem::CloudFunKey_event_quit, &LeagueSystem::ParseCloudFunction_EventQuitLeague},
        {LeagueSystem::CloudFunKey_weekly_chest_refresh, &LeagueSystem::ParseCloudFunc_WeeklyChestRefresh},
        {LeagueSystem::CloudFunKey_weekly_chest_collect, &LeagueSystem::ParseCloudFunc_WeeklyChestCollect},
    };
    return readers;
}

void Deliver(ReplyReader reader, const std::string& name, const std::string& json) {
    // The bar goes before the reader runs, so it is hidden even when the reply turns out to be
    // unreadable. Text that is not JSON reaches the reader as an empty value, which ReadEnvelope
    // turns down.
    if (BarFunctions().contains(name))
        ZentaSdk::Instance()->HideProgressBar();
    (*LeagueSystem::Instance().operator->().*reader)(Json::TryParse(json).value_or(Json()));
}

// A call that fails on its way is read as a refusal: the reader logs it and nothing changes.
void OnFunctionFailed(const std::string& report) {
    const auto [name, json] = ServerUtils::SplitReport(report);
    for (const auto& [function, reader] : Readers()) {
        // The made-up reply takes the same way as a real one. Its result is not "ok", so
        // ReadEnvelope logs it and returns false, and the success callback does not run.
        if (name == function)
            Deliver(reader, name, Json::Object({{"result", "error"}, {"data", Json::Object()}}).Dump());
    }
}

std::string LowerName(LeagueType type) {
    return Text::ToLower(EnumName(type));
}

std::string WithoutFlagPrefix(const std::string& flag) {
    // The server gets the flag without the local prefix; a flag that does not start with it goes
    // out unchanged.
    return flag.starts_with(LeagueData::LeagueFlag_Prefix)
               ? flag.substr(std::string_view(LeagueData::LeagueFlag_Prefix).size())
               : flag;
}

} // namespace

LeagueSystem::LeagueSystem() {
    leagueEventSaveData = MakeShared<LeagueEventSaveData>();
    ZentaSdkListener::OnChatMessage.Add(this, &LeagueSystem::OnChatMessage);
    // The account's own handler of the sign-in may run after this one: the start waits a frame for it.
    ZentaSdkListener::OnFirestoreConnected.Add(this, [this](const std::string&) {
        // The exchange clears the mark as it reads it, so one waiting start leads to one routine,
        // and later sign-ins do not start the system again.
        if (std::exchange(initAfterSignIn, false) && !isInitSystem)
            Routines::Start(this, InitAfterSignIn());
    });
    GameActionHandler::OnAction.Add(
        this, [this](GameActionTypeID id, Ref<DrawnObject> target) { OnChestPoints(static_cast<int>(id), target); });
    GameActionHandler::OnEveryAction.Add(
        this, [this](GameActionTypeID id, Ref<DrawnObject> target) { OnEventAction(id, target); });
    RegisterRoutes();
}

void LeagueSystem::RegisterRoutes() {
    // The routes belong to the whole process and not to one instance, so the static mark keeps a
    // second LeagueSystem from adding them again. For the same reason the handlers look up
    // Instance() when a reply arrives and do not capture this.
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    for (const auto& [function, reader] : Readers()) {
        const std::string name = function;
        CloudFunctionDispatcher::Route(
            name, [name, reader = reader](const std::string& json) { Deliver(reader, name, json); });
    }
    ZentaSdkListener::OnCloudFunctionFailed.Add(&OnFunctionFailed);
    Snap_Message::Route("league_change",
                        [](const std::string& text) { LeagueSystem::Instance()->JustifyLocalLeagueData(text); });
}

void LeagueSystem::Call(const char* function, const Json& body, bool showBar) {
    if (showBar)
        ZentaSdk::Instance()->ShowProgressBar();
    // An empty or missing body uses the overload without an argument, so the function is called
    // with no body at all and not with "{}".
    if (body.IsObject() && body.Size() > 0)
        ZentaSdk::Instance()->CloudFunction(function, body.Dump());
    else
        ZentaSdk::Instance()->CloudFunction(function);
}

void LeagueSystem::CallAfterSave(const char* function, const Json& body) {
    // The call is hooked to the next save before that save is requested; the other way round, the
    // save could go by without the call. It is for requests that must not reach the server ahead
    // of the player's saved state.
    SaveSet::AfterNextSave([function, body] { return Action<>([function, body] { Call(function, body, false); }); });
    SaveSet::Request(0);
}

// --- Queries ---

bool LeagueSystem::PowerEnoughToOpenLeague() const {
    // The power must be above the gate: 75 keeps the club closed and 76 opens it.
    return UIGlobal::GetHomeTumlinsPower() > kPowerGate;
}

std::string LeagueSystem::UID_Myself() const {
    // The account's own id comes first; the id kept from the last my_data is the fallback while
    // the account has none.
    return OwnPlayerId::Get().value_or(uid_Myself);
}

void LeagueSystem::SetUID_Myself(const std::string& uid) {
    // A reply may lack the uid, which then reads as empty; an id that is already known must
    // survive that.
    if (uid.empty())
        return;
    uid_Myself = uid;
    OwnPlayerId::Set(uid);
}

bool LeagueSystem::IsLeader() const {
    // Both ids are checked for being empty before they are compared, because two unknown ids would
    // be equal and make the player a leader.
    const std::string me = UID_Myself();
    return !me.empty() && leagueData_Myself && leagueData_Myself->leaderInfo &&
           !leagueData_Myself->leaderInfo->uid.empty() && leagueData_Myself->leaderInfo->uid == me;
}

bool LeagueSystem::IsMySelf_ByUid(const std::string& uid) const {
    return !uid.empty() && uid == UID_Myself();
}

bool LeagueSystem::IsLeagueLeader_ByUid(const std::string& uid) const {
    if (uid.empty() || !leagueData_Myself || !leagueData_Myself->leaderInfo ||
        leagueData_Myself->leaderInfo->uid.empty())
        return false;
    return leagueData_Myself->leaderInfo->uid == uid;
}

namespace {

bool IsBanned(bool bannedEverywhere, const OrderedMap<std::string, DateTimeOffset>& bans, const std::string& leagueID,
              DateTimeOffset& end) {
    // The general ban wins over the bans of single clubs and has no end of its own, so a fixed far
    // date is given for display.
    if (bannedEverywhere) {
        end = DateTimeOffset(2030, 1, 1, 0, 0, 0, TimeSpan());
        return true;
    }
    // A club's ban runs by the server's clock, so changing the device's clock does not shorten it.
    // With an end of 12:00:00 the player is banned at 11:59:59 and free at 12:00:00, and the entry
    // may stay in the map after that. A player who is not banned gets MinValue as the end.
    if (const DateTimeOffset* until = bans.Find(leagueID); until && TimeSystem::ServerDateTimeOffsetNow() < *until) {
        end = *until;
        return true;
    }
    end = DateTimeOffset::MinValue();
    return false;
}

} // namespace

bool LeagueSystem::IsPlayerBanned_JoinThisLeague(const std::string& leagueID, DateTimeOffset& end) const {
    return IsBanned(playerBannedLeagueAll, playerBannedLeagueJoinDict, leagueID, end);
}

bool LeagueSystem::IsPlayerBanned_SendLeagueChat(const std::string& leagueID, DateTimeOffset& end) const {
    return IsBanned(playerBannedLeagueAllChat, playerBannedChatLeagueDict, leagueID, end);
}

std::string LeagueSystem::GetLeagueTypeDisplayText(LeagueType type) {
    switch (type) {
    case LeagueType::Hard: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind3");
    case LeagueType::Easy: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind1");
    // Every type other than Hard and Easy gets the middle text.
    default: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind2");
    }
}

std::string LeagueSystem::GetLeagueTypeTipText(LeagueType type) {
    switch (type) {
    case LeagueType::Hard: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind3_Sub");
    case LeagueType::Easy: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind1_Sub");
    default: return ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Type_Kind2_Sub");
    }
}

bool LeagueSystem::IsValidLeagueName(std::string& name) {
    if (Text::IsBlank(name))
        return false;
    // Letters, digits, punctuation and spaces; symbols such as "+" or "$" and emoji are refused.
    for (const char32_t c : Text::ToCodePoints(name)) {
        if (!Text::IsLetterOrDigit(c) && !Text::IsPunctuation(c) && !Text::IsWhiteSpace(c))
            return false;
    }
    if (ProfanityCheck::IsLimitChat(name))
        return false;
    return !name.starts_with("www.") && !Text::Contains(name, "://") && !name.ends_with(".com");
}

bool LeagueSystem::IsValidLeagueText(std::string& text, bool canEmpty) {
    if (Text::IsBlank(text))
        return canEmpty;
    // A blank text is settled above by canEmpty, so only a text with content is checked for its
    // words. A club's name is held to stricter rules in IsValidLeagueName.
    return !ProfanityCheck::IsLimitChat(text);
}

bool LeagueSystem::CanShowLeaguePip(bool) const {
    return HasLeague() && HasNewChatMessageDate();
}

void LeagueSystem::RefreshMainPanelPip() const {
    OnPipChanged.Raise(*this);
}

bool LeagueSystem::LeaguePanelOnTop() const {
    const auto ui = UIManager::Instance();
    return ui && ui->IsFirstUI(PanelKey) && ui->GetUIByPrefabName(PanelKey);
}

// --- Start-up ---

void LeagueSystem::InitSystem() {
    if (!PowerEnoughToOpenLeague() || initCount >= kMostInitsARun)
        return;
    // The club's calls answer for the signed-in player: before the sign-in the server has no one to answer for, so
    // the start waits for it and counts no try.
    if (!FirebaseSystem::Instance()->IsFirebaseLinked()) {
        initAfterSignIn = true;
        return;
    }
    const DateTimeOffset now = TimeSystem::ClientDateTimeOffsetUtcNow();
    // The first try does not wait. After a try at 0:00, one at 0:20 is dropped and costs nothing,
    // and one at 0:30 goes through.
    if (initCount > 0 && lastInitDate + kInitSpacing > now)
        return;
    // The try is counted as it is sent and not as it succeeds, so starts that fail use up the six
    // as well and a broken connection cannot cause endless calls.
    lastInitDate = now;
    ++initCount;
    // This runs from StartLeague, after the player's data and club have been read.
    // UpdateMyselfInfo therefore finds the LeagueID and the member list it compares with, and
    // isInitSystem becomes true only after a reply that was accepted.
    CloudFunction_Init([this] {
        CloudFunction_UpdateMyselfInfo(false);
        isInitSystem = true;
        RefreshLeagueWeeklyChestState();
        OnEntryDue.Raise(*this);
    });
}

Routine LeagueSystem::InitAfterSignIn() {
    co_await NextFrame();
    InitSystem();
}

void LeagueSystem::CloudFunction_Init(Callback successCB, Callback) {
    cloudFuncSuccessCB_Init = std::move(successCB);
    Call(CloudFuncKey_Init, {}, false);
}

// --- Requests ---

void LeagueSystem::CloudFunction_Search(const std::string& key, bool useMoreOption, LeagueType type,
                                        const std::string& languageCode, bool onlyCanJoin, Callback successCB,
                                        Callback) {
    cloudFuncSuccessCB_Search = std::move(successCB);
    Json body = Json::Object({{"key", key}});
    // Without the extra options the key is sent alone. With them, onlyCanJoin sends the player's
    // own power; otherwise the largest int is sent, so that the player's power sets no bound.
    if (useMoreOption) {
        body.Set("type", LowerName(type));
        body.Set("language", languageCode);
        body.Set("min_power", onlyCanJoin ? UIGlobal::GetHomeTumlinsPower() : INT32_MAX);
    }
    Call(CloudFuncKey_Search, body, true);
}

void LeagueSystem::CloudFunction_RecommendList(Callback successCB, Callback) {
    cloudFuncSuccessCB_RecommendList = std::move(successCB);
    Call(CloudFuncKey_RecommendList, {}, false);
}

void LeagueSystem::CloudFunction_Create(const std::string& leagueName, const std::string& flag, LeagueType leagueType,
                                        const std::string& desc, const std::string& languageCode, int minPower,
                                        bool visibility, Callback successCB, Callback failueCB_HasSame) {
    // These three texts must not be blank. The check comes before the price is asked for, so a
    // refusal here has nothing to give back.
    if (Text::IsBlank(leagueName) || Text::IsBlank(flag) || Text::IsBlank(languageCode))
        return;
    // The price goes with the ask; it counts as spent once the server has made the club.
    if (!Currencies::AskPrice(CurrencyID::Emblems, CreateLeagueCost, kCreateReason))
        return;
    const Json body = Json::Object({{"name", leagueName},
                                    {"flag", WithoutFlagPrefix(flag)},
                                    {"type", LowerName(leagueType)},
                                    {"desc", desc},
                                    {"language", languageCode},
                                    {"min_power", minPower},
                                    {"visibility", visibility ? 1 : 0}});
    // No save can hold the ask, or the disk refused it: the server never hears of the club, and the price is the
    // player's.
    const auto giveBack = [this] {
        createInFlight = false;
        ZentaSdk::Instance()->HideProgressBar();
        Currencies::ReturnPrice(CurrencyID::Emblems, CreateLeagueCost, kCreateRefusedReason);
    };
    // The cost is kept with the ask, so the reader can settle or return the right sum even if the
    // answer comes in a later run. When Send refuses at once, the price goes back here; the bar is
    // not up yet, so there is nothing to hide.
    if (!ServerAsks::Send(CloudFuncKey_Create, body, Json::Object({{"cost", CreateLeagueCost}}), giveBack)) {
        Currencies::ReturnPrice(CurrencyID::Emblems, CreateLeagueCost, kCreateRefusedReason);
        return;
    }
    // Set only for an ask that was taken on. The reader uses this mark to tell a club founded in
    // this run, whose callbacks are waiting, from an ask left over from an earlier one.
    createInFlight = true;
    cloudFuncSuccessCB_Create = std::move(successCB);
    cloudFuncFailCB_Create_HasSame = std::move(failueCB_HasSame);
    ZentaSdk::Instance()->ShowProgressBar();
}

void LeagueSystem::CloudFunction_ChangeLeagueInfo(const std::string& leagueName, const std::string& flag,
                                                  LeagueType leagueType, const std::string& desc,
                                                  const std::string& daily_message, const std::string& languageCode,
                                                  int minPower, bool visibility, Callback successCB) {
    cloudFuncSuccessCB_ChangeLeagueInfo = std::move(successCB);
    if (Text::IsBlank(LeagueID))
        return;
    // Only what differs from the loaded club is sent. With a limit raised from 100 to 120 and
    // nothing else touched, the body holds league_id and min_power. Without a loaded club the
    // values are compared with the defaults of LeagueData.
    const LeagueData current = leagueData_Myself ? *leagueData_Myself : LeagueData();
    Json body = Json::Object({{"league_id", LeagueID}});
    if (!Text::IsBlank(leagueName) && leagueName != current.leagueName)
        body.Set("name", leagueName);
    if (!Text::IsBlank(flag) && flag != current.leagueFlag)
        body.Set("flag", WithoutFlagPrefix(flag));
    if (leagueType != current.leagueType)
        body.Set("type", LowerName(leagueType));
    // An empty description or daily message counts as a change and is sent, so that both can be
    // cleared; a blank name, flag or language counts as not given and is left out.
    if (desc != current.leagueDescription)
        body.Set("desc", desc);
    if (daily_message != current.daily_message)
        body.Set("daily_message", daily_message);
    if (!Text::IsBlank(languageCode) && languageCode != current.LeagueLanguageCode())
        body.Set("language", languageCode);
    if (minPower != current.minPowerLimitCount)
        body.Set("min_power", minPower);
    if (visibility != current.visibility)
        body.Set("visibility", visibility ? 1 : 0);
    // The body starts with league_id, so a size of one means that nothing changed. No request goes
    // out then, and without a reply the callback does not run.
    if (body.Size() == 1)
        return;
    Call(CloudFuncKey_ChangeLeagueInfo, body, true);
}

void LeagueSystem::CloudFunction_Join(const std::string& leagueID, Callback successCB, Callback) {
    cloudFuncSuccessCB_Join = std::move(successCB);
    Call(CloudFuncKey_Join, Json::Object({{"league_id", leagueID}}), true);
}

void LeagueSystem::CloudFunction_Leave(const std::string& leagueID, Callback successCB, Callback) {
    cloudFuncSuccessCB_Leave = std::move(successCB);
    Call(CloudFuncKey_Leave, Json::Object({{"league_id", leagueID}}), true);
}

void LeagueSystem::CloudFunction_RemoveMember(const std::string& memberUID, Callback successCB, Callback) {
    cloudFuncSuccessCB_RemoveMember = std::move(successCB);
    Call(CloudFuncKey_RemoveMember, Json::Object({{"member_uid", memberUID}}), true);
}

void LeagueSystem::CloudFunction_ChangeLeader(const std::string& leaguageID, const std::string& newLeaderUID,
                                              Callback successCB, Callback) {
    cloudFuncSuccessCB_ChangeLeader = std::move(successCB);
    Call(CloudFuncKey_ChangeLeader, Json::Object({{"league_id", leaguageID}, {"member_id", newLeaderUID}}), true);
}

void LeagueSystem::CloudFunction_GetMyLeague(const std::string& leagueID, Action<Shared<LeagueData>> successCB,
                                             Callback) {
    cloudFuncSuccessCB_GetMyLeague = std::move(successCB);
    Call(CloudFuncKey_GetMyLeague, Json::Object({{"league_id", leagueID}}), false);
}

void LeagueSystem::CloudFunction_UpdateMyselfInfo(bool isUpdateProfile) {
    if (Text::IsBlank(LeagueID))
        return;
    // The server is spared a call when the member list already shows the player's current power
    // and stars. A profile change skips this comparison, since neither number would reveal it. If
    // the player is not in the list, the call is made too.
    if (!isUpdateProfile && leagueData_Myself && leagueData_Myself->membersList) {
        for (const auto& member : *leagueData_Myself->membersList) {
            if (!member || member->uid != UID_Myself())
                continue;
            if (member->power == UIGlobal::GetHomeTumlinsPower() &&
                member->star == LevelDataManager::TotalStarsEarned())
                return;
            break;
        }
    }
    Call(CloudFuncKey_ChangeMyselfInfo, Json::Object({{"league_id", LeagueID}}), false);
}

void LeagueSystem::JustifyLocalLeagueData(const std::string& text) {
    try {
        // The text is the time of the club's last change in Unix milliseconds; anything that is
        // not a number is ignored.
        const std::optional<int64_t> changed = Parse::Int64(Text::Trim(text));
        if (!changed)
            return;
        // Only a newer change is worth a fetch: with a local time of 1700000000000 the same number
        // does nothing, and 1700000000001 fetches the club. Without a club or its data there is
        // nothing to compare, so the fetch is made.
        if (HasLeague() && leagueData_Myself && *changed <= leagueData_Myself->changeTime.ToUnixTimeMilliseconds())
            return;
        CloudFunction_GetMyLeague(LeagueID, [this](Shared<LeagueData> league) { OnLeagueRefreshed(league); });
    } catch (const std::exception&) {
    }
}

void LeagueSystem::OnLeagueRefreshed(const Shared<LeagueData>& league) {
    RefreshMainPanelPip();
    const bool top = LeaguePanelOnTop();
    // ParseCloudFunc_GetMyLeague has read my_data before this runs, so the LeagueID is already the
    // new one. Having no club here means that the player is no longer a member.
    if (!HasLeague()) {
        leagueData_Myself = league;
        // The notice is left for the league window to show. The window is opened if it is not on
        // top; if it is, it only needs to redraw.
        openPanelCallBack = [](LeagueWindow& window) {
            window.ShowTopTip("Dialogs/Clan_Join_Title", "Dialogs/Chat_Notification_Player_Removed");
        };
        if (!top)
            UIManager::Instance()->OpenUIPanel(PanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
        else
            OnTopRedrawn.Raise();
        return;
    }
    if (!league) {
        // The player still has a club but the reply brought none that could be read. The data
        // already loaded stays in place, and the error is logged only if that data has a leader.
        if (leagueData_Myself && leagueData_Myself->leaderInfo)
            return DebugSetting::LogError("[League][GetMyLeague]Parse error!");
        return;
    }
    // This has to be worked out before the old data is replaced below. The player counts as
    // promoted when someone else led the old data and the player leads the new, so a leader who
    // merely refreshes gets no message.
    const bool wasLed =
        leagueData_Myself && leagueData_Myself->leaderInfo && leagueData_Myself->leaderInfo->uid != UID_Myself();
    const bool promoted = wasLed && league->leaderInfo && IsMySelf_ByUid(league->leaderInfo->uid);
    leagueData_Myself = league;
    // The new data is in place by now; the redraw and the message of the promotion are only for a
    // window the player is looking at.
    if (!top)
        return;
    OnTopRedrawn.Raise();
    if (promoted) {
        const std::string text = Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Promoted_Title"), "{0}", "");
        OnTopWindowShown.Raise(text, text);
    }
}

// --- Replies ---

Json LeagueSystem::Nested(const Json& value) {
    // The server may send an object as it is or as JSON text inside a string; both come out alike.
    // Text that does not parse gives an empty value, which the callers' IsObject checks turn down.
    if (value.IsString())
        return Json::TryParse(value.AsString()).value_or(Json());
    return value;
}

std::optional<Json> LeagueSystem::StartReplyData(const Json& reply, bool& changedLeague) {
    const std::string result = reply["result"].AsString();
    // Two results count as success here, while ReadEnvelope takes only "ok". For any other result
    // changedLeague keeps the value the caller gave it.
    if (result != "ok" && result != "change_league")
        return std::nullopt;
    changedLeague = result == "change_league";
    Json data = Nested(reply["data"]);
    if (!data.IsObject())
        return std::nullopt;
    return data;
}

bool LeagueSystem::ReadEnvelope(const Json& reply, const char* tag, Json& data) {
    // Returns true only when data holds an object that can be read; on false the caller must not
    // use it. An empty reply is dropped without a log entry.
    if (!reply.IsObject() || reply.Size() == 0)
        return false;
    // A reply without a result is let through, so a caller that needs a firm "ok" has to check for
    // it itself, as ParseCloudFunc_Create does.
    if (reply.Has("result") && reply["result"].AsString() != "ok") {
        DebugSetting::LogError(Format("[League][{0}]result is not ok!{1}", tag, reply["result"].AsString()));
        return false;
    }
    if (!reply.Has("data"))
        return false;
    const Json& raw = reply["data"];
    data = Nested(raw);
    if (!data.IsObject()) {
        DebugSetting::LogError(Format("[League][{0}]data is null!", tag));
        return false;
    }
    // Each member must be an object or the text of one: {"league": "{}"} passes and {"league": 5}
    // throws. The throw ends in Guarded, so a malformed reply is refused before any of it has been
    // stored.
    for (const auto& [key, value] : data.Members()) {
        if (!value.IsObject() && !(value.IsString() && Json::TryParse(value.AsString()).value_or(Json()).IsObject()))
            throw Error(Format("[League][{0}]Parse error!{1} is not an object", tag, key));
    }
    return true;
}

void LeagueSystem::ReadLeagueInto(const Json& data) {
    Shared<LeagueData> league;
    // The club is replaced only by one that parsed in full; if it is missing or broken, the old
    // one stays.
    if (data.Has("league") && ParseOneLeagueData(data["league"], league))
        leagueData_Myself = league;
}

namespace {

// Runs a reader, logging what it throws under its tag.
template <class Body>
void Guarded(const char* tag, Body body) {
    // Exceptions end here and do not reach the dispatcher. Nothing is rolled back: what the reader
    // stored before the throw stays stored.
    try {
        body();
    } catch (const std::exception& e) {
        DebugSetting::LogError(Format("[League][{0}]Parse error!{1}", tag, e.what()));
    }
}

} // namespace

template <class Read>
void LeagueSystem::OnReplyData(const Json& reply, const char* tag, Read read) {
    // The stored callbacks run inside this guard too, so an exception from a callback is also
    // logged under the reply's tag.
    Guarded(tag, [&] {
        Json data;
        if (ReadEnvelope(reply, tag, data))
            read(data);
    });
}

void LeagueSystem::ReadLeagueReply(const Json& reply, const char* tag, const Callback& done) {
    OnReplyData(reply, tag, [&](const Json& data) {
        // The data is stored before the callback runs, so the callback sees the new club. It runs
        // for each accepted reply, even one that brought no club.
        ReadLeagueInto(data);
        if (done)
            done();
    });
}

void LeagueSystem::ParseCloudFunc_Init(const Json& reply) {
    OnReplyData(reply, "Init", [&](const Json& data) { StartLeague(data, cloudFuncSuccessCB_Init); });
}

namespace {

std::vector<Shared<LeagueData>> ReadLeagueList(const Json& leagues) {
    std::vector<Shared<LeagueData>> list;
    for (const auto& [key, value] : leagues.Members()) {
        Shared<LeagueData> league;
        // A club that does not parse is left out, and the rest of the list is still shown.
        if (LeagueSystem::ParseOneLeagueData(value, league))
            list.push_back(league);
    }
    return list;
}

} // namespace

void LeagueSystem::ParseCloudFunc_Search(const Json& reply) {
    OnReplyData(reply, "Search", [&](const Json& data) {
        // The lookup needs exactly this spelling of the key. Without it the old list stays and the
        // callback does not run.
        if (!data.Has("leauges"))
            return;
        leagueDataList_Search = ReadLeagueList(data["leauges"]);
        if (cloudFuncSuccessCB_Search)
            cloudFuncSuccessCB_Search();
    });
}

void LeagueSystem::ParseCloudFunc_RecommendList(const Json& reply) {
    OnReplyData(reply, "RecommendList", [&](const Json& data) {
        if (!data.Has("leauges"))
            return;
        leagueDataList_Recommond = ReadLeagueList(data["leauges"]);
        // The weakest clubs come first, equal power is ordered by stars, and full ties keep the
        // server's order. Clubs with power and stars of 300/5, 200/9 and 200/4 come out as 200/4,
        // 200/9, 300/5.
        std::stable_sort(leagueDataList_Recommond.begin(), leagueDataList_Recommond.end(),
                         [](const auto& a, const auto& b) {
                             if (a->TotalPower != b->TotalPower)
                                 return a->TotalPower < b->TotalPower;
                             return a->TotalStar < b->TotalStar;
                         });
        if (cloudFuncSuccessCB_RecommendList)
            cloudFuncSuccessCB_RecommendList();
    });
}

void LeagueSystem::StartLeague(const Json& data, const Callback& done, bool freshChat) {
    // The steps build on each other. The player's data gives the LeagueID, then the club is read,
    // and only then do the chat, the weekly chest and the event start for it. The callback comes
    // last, so it finds all of this under way.
    ParseMyData(data["my_data"]);
    ReadLeagueInto(data);
    // Creating or joining a club must not show the messages of the former one, so the chat is
    // emptied before listening begins; a start at launch keeps what is there.
    if (freshChat)
        leagueChatData = MakeShared<LeagueChatData>();
    InitListenChat();
    InitLeagueWeeklyChest();
    if (HasLeague())
        RequestLeagueEventConfig();
    AskAgainForUnansweredClaim();
    if (done)
        done();
}

void LeagueSystem::ParseCloudFunc_Create(const Json& reply) {
    Guarded("Create", [&] {
        // A call that failed on its way keeps its ask, and the price, until the server tells whether it heard it.
        const std::optional<ServerAsks::Ask> ask = ServerAsks::Answered(reply);
        if (!ask)
            return Log::Warning("[Create] no answer came: the club's ask is settled by its id");
        ServerAsks::Settle(ask->id);
        // Read and cleared in one step, so that a later answer to an older ask is not taken for
        // one of this run.
        const bool askedInThisRun = std::exchange(createInFlight, false);
        Json data;
        // The explicit "ok" is needed because ReadEnvelope also accepts a reply without a result,
        // and here the price depends on the answer.
        const bool created = reply["result"].AsString() == "ok" && ReadEnvelope(reply, "Create", data);
        if (created)
            Currencies::SettlePrice(CurrencyID::Emblems, ask->kept["cost"].AsInt(0));
        else
            Currencies::ReturnPrice(CurrencyID::Emblems, ask->kept["cost"].AsInt(0), kCreateRefusedReason);
        // An ask sent again at a start ends there: the club, if made, is read as the league starts.
        if (!askedInThisRun)
            return;
        // A name already in use has its own callback, so that the player can be told to pick
        // another. By now the price has been returned.
        if (reply["result"].AsString() == "fail" && reply["message"].AsString() == "same_name") {
            if (cloudFuncFailCB_Create_HasSame)
                cloudFuncFailCB_Create_HasSame();
            return;
        }
        if (created)
            StartLeague(data, cloudFuncSuccessCB_Create, true);
    });
}

void LeagueSystem::ParseCloudFunc_Join(const Json& reply) {
    OnReplyData(reply, "Join", [&](const Json& data) { StartLeague(data, cloudFuncSuccessCB_Join, true); });
}

void LeagueSystem::ParseCloudFunc_Leave(const Json& reply) {
    OnReplyData(reply, "Leave", [&](const Json& data) {
        // The club is dropped only after my_data was read, because that step also renews the
        // LeagueID, and the two have to agree.
        if (data.Has("my_data") && ParseMyData(data["my_data"]))
            leagueData_Myself = nullptr;
        leagueChatData = MakeShared<LeagueChatData>();
        ClearLeagueWeeklyChest();
        ClearLeagueEvent();
        if (cloudFuncSuccessCB_Leave)
            cloudFuncSuccessCB_Leave();
    });
}

void LeagueSystem::ParseCloudFunc_RemoveMember(const Json& reply) {
    ReadLeagueReply(reply, "RemoveMember", cloudFuncSuccessCB_RemoveMember);
}

void LeagueSystem::ParseCloudFunc_ChangeLeagueInfo(const Json& reply) {
    ReadLeagueReply(reply, "ChangeLeagueInfo", cloudFuncSuccessCB_ChangeLeagueInfo);
}

void LeagueSystem::ParseCloudFunc_ChangeLeader(const Json& reply) {
    ReadLeagueReply(reply, "ChangeLeader", cloudFuncSuccessCB_ChangeLeader);
}

void LeagueSystem::ParseCloudFunc_Change_myself_info(const Json& reply) {
    OnReplyData(reply, "ParseCloudFunc_Change_myself_info", [&](const Json& data) {
        // The player's figures may come back changed, so the club is read again with them. No
        // callback waits for this reply.
        ParseMyData(data["my_data"]);
        ReadLeagueInto(data);
    });
}

void LeagueSystem::ParseCloudFunc_GetMyLeague(const Json& reply) {
    OnReplyData(reply, "GetMyLeague", [&](const Json& data) {
        ParseMyData(data["my_data"]);
        // The club is handed to the callback and not stored here, because OnLeagueRefreshed still
        // needs the old one to see a change of leader. A reply without a readable club passes on
        // null.
        Shared<LeagueData> league;
        if (data.Has("league") && !ParseOneLeagueData(data["league"], league))
            league = nullptr;
        if (cloudFuncSuccessCB_GetMyLeague)
            cloudFuncSuccessCB_GetMyLeague(league);
    });
}

bool LeagueSystem::ParseMyData(const Json& given) {
    try {
        const Json myData = Nested(given);
        // An empty or unreadable value changes nothing and returns false, so the caller can tell
        // it from a player without a club.
        if (!myData.IsObject() || myData.Size() == 0)
            return false;
        SetUID_Myself(myData["uid"].AsString());
        // A missing league_id empties the LeagueID: this is how the game learns that the player
        // has left or was removed.
        LeagueID = myData.Has("league_id") ? myData["league_id"].AsString() : "";
        const auto flag = [&](const char* key, bool& target) {
            const std::string text = Text::ToLower(myData[key].AsString());
            // The flags are compared as text in any case of letters, so "True" counts as true. A
            // missing key or any other word leaves the flag as it was.
            if (text == "true" || text == "false")
                target = text == "true";
        };
        flag("banned_all", playerBannedLeagueAll);
        flag("banned_all_chat", playerBannedLeagueAllChat);
        const auto bans = [&](const char* key, OrderedMap<std::string, DateTimeOffset>& target) {
            // A key that is present replaces the whole map, so a lifted ban disappears with it; a
            // missing key keeps the bans already known. An entry whose time cannot be read is
            // skipped.
            if (!myData.Has(key))
                return;
            target = {};
            const Json& raw = myData[key];
            const Json map = Nested(raw);
            for (const auto& [club, value] : map.Members()) {
                DateTimeOffset end;
                if (UIGlobal::TryParseTimeStampToDateTimeOffest(value.AsString(), end))
                    target.Set(club, end);
            }
        };
        bans("banned_chat_league", playerBannedChatLeagueDict);
        bans("banned_join_league", playerBannedLeagueJoinDict);
        return true;
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("ParseMyData error!", e));
        return false;
    }
}

bool LeagueSystem::BuyGoldPassForGems(int gems) {
    return Spend{.cost = gems,
                 .spendType = EnumEconSpendType::BUY_EVENTBUBBLE,
                 .grant =
                     [this] {
                         // This is the same step that runs when a bought pass is delivered, so
                         // paying with gems and buying the product end alike.
                         BuyGoldPassSuccessCallBack();
                         return true;
                     }}
        .Make();
}
