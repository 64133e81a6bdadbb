#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/league_event/LeagueActivityData.h"
#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/events/league_event/LeagueEventSaveData.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/social/league/LeagueChestRewardData.h"
#include "game/social/league/LeagueData.h"
#include "game/social/league/LeagueWeeklyChestData.h"
#include "game/social/league/LeagueWindow.h"

class Component_TomeTipObj;
class DrawnObject;
namespace TumlinsTimer {
class Timer_DeadTime;
}

NAMED_ENUM(LeagueWeeklyChestState, None = 0, Error = 1, NoLeague = 2, NotOpen_Closed = 3, NotOpen_ChangeLeague = 4,
           WaitForCollect = 5, InProgress = 6)
NAMED_ENUM(LeagueActivityState, None = 0, Error = 1, NoLeague = 2, NotOpen_Closed = 3, CannotEnter_ChangeLeague = 4,
           WaitForCollect = 5, InNotice = 6, InProgress = 7, InClose = 8)

// The player's club, which the game calls a league: membership, the club chat, the weekly club chest and the
// club's league event. Everything it knows comes from the server's "club-" functions and the club's chat channel;
// each reply reaches it through the cloud-function dispatcher by the function's name. Nothing of it is saved but a
// few entries of the key/value store.
class LeagueSystem : public SingletonClass<LeagueSystem> {
public:
    using LeagueWeeklyChestActivityState = LeagueWeeklyChestState;
    using Callback = Action<>;

    static constexpr int CreateLeagueCost = 500;
    static constexpr int ShowLeagueLimitPower = 76;
    static constexpr int kMostMembers = 30;
    static constexpr const char* CloudFuncKey_Init = "club-init";
    static constexpr const char* CloudFuncKey_Search = "club-search";
    static constexpr const char* CloudFuncKey_RecommendList = "club-recommend_list";
    static constexpr const char* CloudFuncKey_Create = "club-create";
    static constexpr const char* CloudFuncKey_RemoveMember = "club-remove_member";
    static constexpr const char* CloudFuncKey_ChangeLeagueInfo = "club-change_league_info";
    static constexpr const char* CloudFuncKey_Join = "club-join";
    static constexpr const char* CloudFuncKey_Leave = "club-leave";
    static constexpr const char* CloudFuncKey_ChangeLeader = "club-change_leader";
    static constexpr const char* CloudFuncKey_GetMyLeague = "club-get_my_league";
    static constexpr const char* CloudFuncKey_ClaimReward = "club-claim_reward";
    static constexpr const char* CloudFuncKey_ChangeMyselfInfo = "club-update_myself_info";
    static constexpr const char* CloudFunKey_weekly_chest_init = "club-weekly_chest_init";
    static constexpr const char* CloudFunKey_weekly_chest_update = "club-weekly_chest_update";
    static constexpr const char* CloudFunKey_weekly_chest_refresh = "club-weekly_chest_refresh";
    static constexpr const char* CloudFunKey_weekly_chest_collect = "club-weekly_chest_collect";
    static constexpr const char* SaveKey_LeagueWeeklyChestWeeklyID = "league_weeklychest_id";
    static constexpr const char* SaveKey_LeagueWeeklyChestPoints = "league_weeklychest_points";
    static constexpr const char* PanelKey = "Kivo/UIPanel_League";
    static constexpr const char* CloudFunKey_event_init = "club-event_init";
    static constexpr const char* CloudFunKey_event_update = "club-event_update";
    static constexpr const char* CloudFunKey_event_refresh = "club-event_refresh";
    static constexpr const char* CloudFunKey_event_collect = "club-event_collect";
    static constexpr const char* CloudFunKey_event_quit = "club-event_quit";
    static constexpr const char* GoldPassConfigName = "leagueevent_pass";

    // What the league window hears. While it is on top of every other panel: that it draws itself again, that it
    // shows a window with a title and a text, and a chat message just added. While it is open at all: that its event
    // tab and its chest tab are drawn again.
    static inline Event<> OnTopRedrawn;
    static inline Event<const std::string&, const std::string&> OnTopWindowShown;
    static inline Event<const Shared<LeagueChatMessageBase>&> OnTopChatMessageAdded;
    static inline Event<> OnEventTabChanged;
    static inline Event<> OnChestTabChanged;
    LeagueSystem();

    // Sends the replies of the "club-" functions and the "league_change" notice here.
    static void RegisterRoutes();

    // --- Queries ---
    bool IsInitSuccess() const { return isInitSystem; }
    bool PowerEnoughToOpenLeague() const;
    bool HasLeague() const { return !Text::IsBlank(LeagueID); }
    bool IsLeader() const;
    bool IsMySelf_ByUid(const std::string& uid) const;
    bool IsLeagueLeader_ByUid(const std::string& uid) const;
    bool IsPlayerBanned_JoinThisLeague(const std::string& leagueID, DateTimeOffset& endDateTimeOffst) const;
    bool IsPlayerBanned_SendLeagueChat(const std::string& leagueID, DateTimeOffset& endDateTimeOffst) const;
    static std::string GetLeagueTypeDisplayText(LeagueType type);
    static std::string GetLeagueTypeTipText(LeagueType type);
    static bool IsValidLeagueName(std::string& name);
    static bool IsValidLeagueText(std::string& text, bool canEmpty);
    bool CanShowLeaguePip(bool ignoreChest) const;
    bool CanShowLeagueChestPip() const;
    // Shows or hides the HUD's league pip.
    void RefreshMainPanelPip() const;
    // What the HUD hears: that the club's pip may have changed, and that the club's entry shows, with its pip.
    static inline Event<const LeagueSystem&> OnPipChanged;
    static inline Event<const LeagueSystem&> OnEntryDue;
    bool HasWeeklyChestToCollect() const;
    bool HasLeagueActivityToCollect() const;
    std::string UID_Myself() const;
    void SetUID_Myself(const std::string& uid);

    // --- Start-up and membership ---
    // Waits for the sign-in, which it may be asked for before.
    void InitSystem();
    Routine InitAfterSignIn();
    void CloudFunction_Init(Callback successCB, Callback failueCB = {});
    void CloudFunction_Search(const std::string& key, bool useMoreOption, LeagueType type,
                              const std::string& languageCode, bool onlyCanJoin, Callback successCB,
                              Callback failueCB = {});
    void CloudFunction_RecommendList(Callback successCB, Callback failueCB = {});
    // Charges the club's price and asks the server for it in one save, so that a club is never made unpaid nor paid
    // for unmade; a name that is taken, or any refusal of the server, gives the price back.
    void CloudFunction_Create(const std::string& leagueName, const std::string& flag, LeagueType leagueType,
                              const std::string& desc, const std::string& languageCode, int minPower, bool visibility,
                              Callback successCB, Callback failueCB_HasSame);
    void CloudFunction_ChangeLeagueInfo(const std::string& leagueName, const std::string& flag, LeagueType leagueType,
                                        const std::string& desc, const std::string& daily_message,
                                        const std::string& languageCode, int minPower, bool visibility,
                                        Callback successCB);
    void CloudFunction_Join(const std::string& leagueID, Callback successCB, Callback failueCB = {});
    void CloudFunction_Leave(const std::string& leagueID, Callback successCB, Callback failueCB = {});
    void CloudFunction_RemoveMember(const std::string& memberUID, Callback successCB, Callback failueCB = {});
    void CloudFunction_ChangeLeader(const std::string& leaguageID, const std::string& newLeaderUID, Callback successCB,
                                    Callback failueCB = {});
    void CloudFunction_GetMyLeague(const std::string& leagueID, Action<Shared<LeagueData>> successCB,
                                   Callback failueCB = {});
    void CloudFunction_UpdateMyselfInfo(bool isUpdateProfile);
    void JustifyLocalLeagueData(const std::string& text);

    // --- Reading replies ---
    void ParseCloudFunc_Init(const Json& reply);
    void ParseCloudFunc_Search(const Json& reply);
    void ParseCloudFunc_RecommendList(const Json& reply);
    void ParseCloudFunc_Create(const Json& reply);
    void ParseCloudFunc_RemoveMember(const Json& reply);
    void ParseCloudFunc_ChangeLeagueInfo(const Json& reply);
    void ParseCloudFunc_Join(const Json& reply);
    void ParseCloudFunc_Leave(const Json& reply);
    void ParseCloudFunc_ChangeLeader(const Json& reply);
    void ParseCloudFunc_Change_myself_info(const Json& reply);
    void ParseCloudFunc_GetMyLeague(const Json& reply);
    bool ParseMyData(const Json& myData);
    static bool ParseOneLeagueData(const Json& map, Shared<LeagueData>& league);
    static bool ParseOneLeagueMemberData(const Json& map, Shared<LeagueMemberData>& member);
    static bool ParseOneLeagueChatMessage(const Json& map, Shared<LeagueChatMessageBase>& message);

    // --- Chat ---
    void InitListenChat();
    void OnChatMessage(const std::string& text);
    void AddOneChatMessageAndShow(const Shared<LeagueChatMessageBase>& message);
    void SendChatMessage(LeagueChatMessageType messageType, const std::string& content);
    void TrySendBattlePassMessage();
    bool HasNewChatMessageDate() const;
    void SaveNewChatMessageDate();
    bool TryGetChatMessage_ByMessageID(const std::string& messageID, Shared<LeagueChatMessageBase>& message) const;
    void CloudFunction_ClaimChatReward(const std::string& messageID,
                                       Action<Shared<LeagueChatMessage_GiftReward>> success,
                                       Action<std::string, Shared<LeagueChatMessage_GiftReward>> fail);
    void ParseCloudFunc_ClaimReward(const Json& reply);
    // A gift claim is saved as asked before it goes out, and its gift is granted once by the message's id. One whose
    // answer never came may have been settled by the server: the gift stays offered, and a later answer that it was
    // already claimed pays it then, once. Kept in the save set.
    bool HasUnansweredClaim(const std::string& messageID) const;
    // Asks the server again for the oldest gift claim that the saves hold as asked and unanswered, unless a claim is
    // under way: a start does so once its club is known, and so does play a while after a claim whose call failed on
    // its way (`ServerAsks::AskAgainLater`: its answer lost, or the player not signed in at the server). The answer
    // pays a claim that the server settled once, settles one that it never heard, and asks for the next.
    void AskAgainForUnansweredClaim();
    static int GetLeagueChatMessgeBoxHeight(const std::string& font, const std::string& text);

    // --- Weekly chest ---
    void InitLeagueWeeklyChest();
    void LoadData_WeeklyChest();
    void SaveData_WeeklyChest();
    void CloudFunction_WeeklyChestInit(const std::string& leagueID, const std::string& weekID, Callback success,
                                       Callback fail);
    void CloudFunction_WeeklyChestUpdate(const std::string& leagueID, const std::string& weekID, int point,
                                         Callback success = {}, Callback fail = {});
    void CloudFunction_WeeklyChestRefresh(const std::string& leagueID, const std::string& weekID, Callback success,
                                          Callback fail = {});
    void CloudFunction_WeeklyChestCollect(const std::string& leagueID, const std::string& weekID_Collect,
                                          const std::string& weekID_next, Callback success, Callback fail);
    void ParseCloudFunc_WeeklyChestInit(const Json& reply);
    void ParseCloudFunc_WeeklyChestUpdate(const Json& reply);
    void ParseCloudFunc_WeeklyChestRefresh(const Json& reply);
    void ParseCloudFunc_WeeklyChestCollect(const Json& reply);
    void RefreshLeagueWeeklyChestState();
    void UpdateLeagueWeeklyChest(int add);
    void UpdateLeagueWeeklyChest_BeforeQuit();
    void CollectLastWeeklyChestAsync(Callback success, Callback fail);
    void RefreshLeagueWeeklyDataAsync(Callback success);
    void ClearLeagueWeeklyChest();
    void SetLeagueChestPipData_Open(bool open);
    // The chest level that the club's points reach, 0 for none.
    static int ChestLevelOf(const LeagueWeeklyChestData& week);
    // Remembers the tapped object and tells whether it is one of the club chests.
    bool CheckIsLeagueChestRewards(const std::string& name, Ref<DrawnObject> target = {});

    // --- Chest rewards ---
    // Builds both chests' reward lists for a level; with 0, for the level that last week's club total reached.
    void GetLeagueChestRewardName(int level);
    std::optional<std::string> ParseRewardDict(const std::string& rewardType) const;
    void OpenLeagueChestOrDinary();
    void BuyLeagueChestAdvanced();
    void DestoryChestObject();
    // Collecting the weekly chest: a chest of the reached level goes onto the board.
    void GiveCollectedChest();
    // Pays last week's chest once when the saves hold it as asked and the server has recorded its collection, and
    // ends the ask.
    void SettleAskedChest();
    static std::string GrantOfChest(const std::string& weekId);

    // --- The league event ---
    // Empty start-up hook of the event.
    void InitLeagueEvent() {}
    // Asks for the event's schedule, whose arrival starts the event on this device.
    void RequestLeagueEventConfig();
    bool IsInLeagueEventLevel() const;
    // Reads the league event's configuration document; on failure the configuration is a fresh empty one.
    static bool TryParseEventJson(const std::string& jsonstr, Shared<LeagueEventConfig>& eventConfig);
    // Reads the gold pass's price from the remote value of that name, keeping the defaults for what is missing.
    void InitGoldPassPrice(const std::string& configName);
    void ParseLeagueEventOpenDate(const std::string& text);
    void ParseLeagueEventConfig(const std::string& text);
    void CloudFunction_EventInit(const std::string& leagueID, const std::string& leagueeventStartStr,
                                 const std::string& lastLeagueeventStartStr, Callback success, Callback fail);
    void CloudFunction_EventUpdatePoint(const std::string& leagueID, const std::string& leagueeventStartStr,
                                        int eventPoint, int wishWellPoint, Callback success, Callback fail);
    void CloudFunction_EventMemberRefresh(const std::string& leagueID, const std::string& leagueeventStartStr,
                                          Callback success, Callback fail);
    void CloudFunction_EventCollect(const std::string& leagueeventStartStr, Callback success, Callback fail);
    void CloudFunction_EventQuitLeague(const std::string& leagueID, const std::string& leagueeventStartStr,
                                       int eventPoint, int wishWellPoint, Callback success, Callback fail);
    void ParseCloudFunction_EventInit(const Json& reply);
    void ParseCloudFunction_EventUpdatePoint(const Json& reply);
    void ParseCloudFunction_EventMemberRefresh(const Json& reply);
    void ParseCloudFunction_EventCollect(const Json& reply);
    void ParseCloudFunction_EventQuitLeague(const Json& reply);
    void RefreshLeagueEventState();
    void CollectLastEventAsync(Callback success, Callback fail);
    void RefreshLeagueEventMemberDataAsync(Callback success);
    void BuyGoldPassSuccessCallBack();
    // The league event's gold pass bought for `gems`. False, with nothing done, when the gems fall short.
    bool BuyGoldPassForGems(int gems);
    void ClearLeagueEvent();
    void TryToDeleteLocalDataInLeagueEvent() { DeleteLocalDataInLeagueEvent(); }
    void DeleteLocalDataInLeagueEvent();
    void ResetSaveData_LeagueEvent_EventID();
    void RecieveEventCurrency(int value);
    // Adds to the own totals and sends them: at once, or batched to one send a minute.
    void UpdateLeagueEventPoint(int eventPoint, int wishWellPoint, bool isRightNow);
    void SaveData_Event();
    void LoadData_Event();
    // Redraws the league window's event tab when the window is open.
    void RefreshOpenEventTab() const;
    // The club tiers that the club total of the last event reaches.
    static std::vector<RewardPackItem> ReachedLeagueTierRewards(const LeagueEventConfig& config, int clubTotal);

    // Membership and identity.
    bool isInitSystem = false;
    // A start asked for before the sign-in, made when the sign-in connects.
    bool initAfterSignIn = false;
    int initCount = 0;
    DateTimeOffset lastInitDate;
    std::string LeagueID;
    Shared<LeagueData> leagueData_Myself;
    Shared<LeagueMemberData> memberData_Myself;
    std::vector<Shared<LeagueData>> leagueDataList_Search;
    std::vector<Shared<LeagueData>> leagueDataList_Recommond;
    bool playerBannedLeagueAll = false;
    bool playerBannedLeagueAllChat = false;
    OrderedMap<std::string, DateTimeOffset> playerBannedChatLeagueDict;
    OrderedMap<std::string, DateTimeOffset> playerBannedLeagueJoinDict;
    // Run once by the main league window as it next opens, with that window, and then cleared.
    Action<LeagueWindow&> openPanelCallBack;

    // Chat.
    Shared<LeagueChatData> leagueChatData = MakeShared<LeagueChatData>();
    bool hasNewChatMessage = false;
    DateTimeOffset lastSendDatetimeOffset;

    // Weekly chest.
    Shared<ActivityOpenInfo> activityOpenInfo_LeagueWeeklyChest;
    LeagueWeeklyChestState leagueWeeklyChestActivityState = LeagueWeeklyChestState::None;
    Shared<LeagueWeeklyChestData> currentWeeklyChestData;
    Shared<LeagueWeeklyChestData> lastWeeklyChestData;
    bool isChangeLeagueInCurrentWeeklyChest = false;
    bool isFroceOpenChest = false;
    Shared<TumlinsTimer::Timer_DeadTime> leagueWeeklyChestNextRefreshTimer;
    std::string SaveData_LeagueWeeklyChestWeeklyID;
    int SaveData_LeagueWeeklyChestPoints = 0;
    DateTimeOffset leagueWeeklyChestLastUpdateDate;
    Shared<TumlinsTimer::Timer_DeadTime> leagueWeeklyChestUpdatePointTimer;
    std::vector<int> chestLevelConfig;
    std::vector<RewardPackItem> chestRewardConfig;
    int tempLevel = 0;
    // The chest on the board that the reward panel opens.
    Ref<DrawnObject> clickChest;
    LeagueChestRewardData leagueChestRewardData;
    int leagueChestLevel = 0;
    int chestIndex = 0;
    int cost = 0;
    std::vector<std::string> ordinaryRewardTexts;
    std::vector<std::string> advancedRewardTexts;
    std::vector<RewardPackItem> leagueChestRewards;
    std::vector<RewardPackItem> leagueChestRewardsAdvanced;

    // League event.
    bool isOpenEvent = false;
    bool isNoticeEvent = false;
    bool isChangeLeagueInCurrentEvent = false;
    Shared<LeagueActivityTimeInfo> leagueActivityTimeInfo;
    LeagueActivityState leagueActivityState = LeagueActivityState::None;
    Shared<LeagueActivityData> currentEventData;
    Shared<LeagueActivityData> lastEventData;
    Shared<LeagueEventConfig> leagueEventConfig;
    std::string nowLeagueEventLevelName;
    std::string SaveData_LeagueEvent_EventID;
    int SaveData_LeagueEventPoints = 0;
    int SaveData_LeagueEventCoins = 0;
    Shared<TumlinsTimer::Timer_DeadTime> leagueEventNextRefreshTimer;
    DateTimeOffset leagueEventLastUpdateDate;
    Shared<TumlinsTimer::Timer_DeadTime> leagueEventUpdatePointTimer;
    Shared<LeagueEventSaveData> leagueEventSaveData;
    bool isBuyGoldPass = false;
    PackRemoteConfigPriceInfo packRemoteConfigPriceInfo;
    Shared<LeagueEventLevelController> eventLevelController = MakeShared<LeagueEventLevelController>();
    bool isOpenedPreViewPanel = false;

private:
    // A collection of last week's chest sent and not yet answered: a state of the week that the server gave before it
    // heard it tells nothing of the ask.
    bool chestCollectUnderWay = false;
    // A collection of the last league event's tiers asked and not yet answered, as the chest's.
    bool eventCollectUnderWay = false;

    // Reads the envelope: false, after logging under the tag, unless it is "ok" (or has no result) with data.
    static bool ReadEnvelope(const Json& reply, const char* tag, Json& data);
    // A value of a reply, or the JSON that a text value holds; a text that does not parse gives null.
    static Json Nested(const Json& value);
    // The data of a reply that starts the club's event or chest: the result is "ok" or "change_league", as
    // `changedLeague` then tells, and the data, nested or not, an object. None for anything else.
    static std::optional<Json> StartReplyData(const Json& reply, bool& changedLeague);
    // Reads a reply's data under the call's tag and hands it to `read`; what the reading throws is logged under the
    // tag.
    template <class Read>
    static void OnReplyData(const Json& reply, const char* tag, Read read);
    void ReadLeagueInto(const Json& data);
    // A reply that brings only the league: it is read, then `done` runs.
    void ReadLeagueReply(const Json& reply, const char* tag, const Callback& done);
    // Whether the league window is open on top of every other panel.
    bool LeaguePanelOnTop() const;
    void OnChestPoints(int actionId, Ref<DrawnObject> target);
    void OnLeagueRefreshed(const Shared<LeagueData>& league);
    // The player and the league of a reply, then the league's chat, chest and event; a club just joined or made starts
    // with a chat of its own.
    void StartLeague(const Json& data, const Callback& done, bool freshChat = false);
    void SendWeeklyChestTotal();
    void ArmChestRefreshTimer();
    void RunPending(const Callback& success, const Callback& fail, bool ok);
    // A deadline in server time, as the device's clock will reach it.
    static DateTimeOffset DeviceDeadline(DateTimeOffset serverTime);
    static void Call(const char* function, const Json& body, bool showBar);
    // Sends a total that the saves hold (the player's points toward the club's chest or its league event) once a
    // save of the set, asked now, is on disk with it, so that the club never counts what a kill took back.
    static void CallAfterSave(const char* function, const Json& body);

    std::string uid_Myself;
    Callback cloudFuncSuccessCB_Init;
    Callback cloudFuncSuccessCB_Search;
    Callback cloudFuncSuccessCB_RecommendList;
    Callback cloudFuncSuccessCB_Create;
    Callback cloudFuncFailCB_Create_HasSame;
    // A club asked for in this run waits for its answer; one asked again at a start is settled alone.
    bool createInFlight = false;
    Callback cloudFuncSuccessCB_RemoveMember;
    Callback cloudFuncSuccessCB_ChangeLeagueInfo;
    Callback cloudFuncSuccessCB_Join;
    Callback cloudFuncSuccessCB_Leave;
    Callback cloudFuncSuccessCB_ChangeLeader;
    Action<Shared<LeagueData>> cloudFuncSuccessCB_GetMyLeague;
    Action<Shared<LeagueChatMessage_GiftReward>> cloudFuncSuccessCB_ClaimChatReward;
    Action<std::string, Shared<LeagueChatMessage_GiftReward>> cloudFuncFailCB_ClaimChatReward;
    // The gift whose claim is under way, asked by the player or again by a start, until its answer.
    std::string claimInFlight;
    // The success and failure actions of the last request of each kind of the chest and of the event.
    Callback cloudFuncSuccessCB_WeeklyChestInit_success;
    Callback cloudFuncSuccessCB_WeeklyChestInit_fail;
    Callback cloudFuncSuccessCB_WeeklyChestUpdate_success;
    Callback cloudFuncSuccessCB_WeeklyChestUpdate_fail;
    Callback cloudFuncSuccessCB_WeeklyChestRefresh_success;
    Callback cloudFuncSuccessCB_WeeklyChestRefresh_fail;
    Callback cloudFuncSuccessCB_WeeklyChestCollect_success;
    Callback cloudFuncSuccessCB_WeeklyChestCollect_fail;
    Callback cloudFuncSuccessCB_EventInit_success;
    Callback cloudFuncSuccessCB_EventInit_fail;
    Callback cloudFuncSuccessCB_EventUpdatePoint_success;
    Callback cloudFuncSuccessCB_EventUpdatePoint_fail;
    Callback cloudFuncSuccessCB_EventMemberRefresh_success;
    Callback cloudFuncSuccessCB_EventMemberRefresh_fail;
    Callback cloudFuncSuccessCB_EventCollect_success;
    Callback cloudFuncSuccessCB_EventCollect_fail;
    Callback cloudFuncSuccessCB_EventQuitLeague_success;
    Callback cloudFuncSuccessCB_EventQuitLeague_fail;
    bool m_eventRecordRead = false;

    void OnEventAction(GameActionTypeID actionId, Ref<DrawnObject> target);
    void StartLeagueEvent(const Shared<LeagueEventConfig>& config);
    void OnLeagueEventEnd();
    // Pays the club tiers of the last event once, by its id, and ends the ask of its collection.
    void PayLastEventTiers();
    // Pays the last event once when the saves hold its collection as asked and the server recorded it, and ends the
    // ask when the server did not.
    void SettleAskedEvent();
    void SendLeagueEventTotals(Callback success);
    void ReadEventRecordOnce();
};
