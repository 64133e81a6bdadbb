#pragma once

#include "game/core/data/GiftReward.h"
#include "game/events/live/ActivityRankData.h"

NAMED_ENUM(ActivityState, NoOpen = 0, WarmUp = 1, InProgress = 2, ShowResult = 3)
NAMED_ENUM(ActivityMatchState, NoMatch = 0, InProgress = 1)
NAMED_ENUM(Competition_MatchRankType, None = 0, Silver = 1, Gold = 2, Platinum = 3, Diamond = 4, King = 5, King1 = 6,
           King2 = 7, King3 = 8, King4 = 9, King5 = 10, King6 = 11, King7 = 12, King8 = 13, King9 = 14)

class MatchObjectDefinition;

// The window of one versus event: notice, start, end, and the day of results after it.
struct Competition_ActivityDate {
    std::string eventKey; // the family's prefix and the start as yyyyMMdd, such as pk_20240105
    DateTime warmUpDateTime;
    DateTime startDateTime;
    DateTime endDateTime;
    DateTime showRewardEndDateTime;
};

// One side of a match.
struct Competition_MatchPlayer {
    std::string uid; // empty for the opponent
    std::string name;
    std::string profile;
    int tumlinPower = 0;
    Competition_MatchRankType rank = Competition_MatchRankType::None;
};

// One match: its tasks and both sides' counts. A list that the server did not send is absent.
struct Competition_MatchTask {
    bool isSkip = false;
    DateTime startTime;
    DateTime endTime; // the start plus four hours
    std::optional<std::vector<std::pair<std::string, int>>> taskList;
    std::optional<std::vector<int>> myselfProgress;
    std::optional<std::vector<int>> opponentProgress;
    Competition_MatchPlayer matchPlayer_opponent;

    // Every list is present, not empty, and all are as long as each other.
    bool HasEqualLists() const;
    int TaskCount() const { return taskList ? Lists::Count(*taskList) : 0; }
};

// The tier reward row of one tier: its positions, each paid when the tier's streak reaches it.
struct Competition_MatchRankReward {
    Competition_MatchRankType matchRank = Competition_MatchRankType::None;
    int totalWinTimes = 0;
    std::optional<std::vector<std::pair<int, GiftReward>>> giftRewards;
};

// What tells the two versus events apart: their names on the server and in the store, and their senders.
struct VersusFamily {
    const char* eventKeyPrefix; // "pk_" or "level_"
    const char* storePrefix;    // of the key/value keys
    const char* logPrefix;      // of the exception logs
    const char* progressIdKey;  // the key/value keys of the local progress: the match's id
    const char* progressKey;    // and, followed by 1 to 3, the counts
    const char* tabTipsKey;     // followed by 1, 2, 3 or 3_2
    const char* nameTerm;       // the event's name, in the reward tip
    bool hasShop;
    bool isActivityCompetition; // the panels' flag for the merge-task event
    void (*sendInit)();
    void (*sendActiveMatch)(bool active);
    void (*sendStartMatch)();
    void (*sendMatchInfo)(bool useNetBar);
    void (*sendUpdate)(int taskIndex, int count);
    // Asks for the skip once the save that holds the ask and its charge is on disk; false when no save can hold it
    // now, and `refused` runs when the disk refuses that save.
    bool (*sendSkipMatch)(int cost, Action<> refused);
    void (*sendClaimMatchRankReward)(int rank, int collectPos);
    void (*sendGetRankingList)();
    void (*sendClaimedLeaderBoard)();
    void (*sendUpdateProfile)();
};

// What the two versus events share: the server's view of the player and the match, kept twice (as last received
// and as last shown, so that notices fire on the difference), the reward tables of the remote configuration, the
// start-up, the matchmaking loop and the parsers of the server's replies.
class MatchedEventSystem {
public:
    // What the HUD hears of a match: that the competition's entry and shop show, a task's new count (the task, its
    // count, the count it needs) and a move on the match's board (the place before, the place now).
    static inline Event<> OnCompetitionEntryDue;
    static inline Event<std::string, int, int> OnMatchTaskProgress;
    static inline Event<int, int> OnMatchRankChanged;

    static constexpr int EnterRankingListRestrict_Score = 1;
    static constexpr int OpenRestrict_TumlinPower = 25;
    static constexpr int OneDayMaxMatchCount = 60;
    static constexpr int kHighestTier = 14;
    static constexpr int kTiersWithOwnRewards = 5;
    static constexpr int kDefaultSkipCost = 50;
    static constexpr TimeSpan kMatchLength = TimeSpan::FromTicks(4 * TimeSpan::TicksPerHour);

    using Callback = Action<>;

    virtual ~MatchedEventSystem() = default;
    virtual const VersusFamily& Family() const = 0;
    // The tracked object that owns this event's callbacks and routines.
    virtual Tracked& Host() = 0;

    // ---- start-up and state ----
    void InitSystem();
    // Starts the steps of start-up: the window, the tables, then the server's record.
    void TryGetActivityConfig();
    virtual void ResetSystem();
    bool InitSuccess() const;
    bool OpenActivityNow() const;
    bool IsTumlinPowerEnough() const { return matchPlayer_me.tumlinPower > OpenRestrict_TumlinPower - 1; }
    void RefreshActivity_ByDateTime();
    void RefreshMyselfProfile();
    void ParseRemoteConfig_OpenDate(const std::string& json);

    bool CanShowQuestion_TabTip1() { return FirstTime(std::string(Family().tabTipsKey) + "1"); }
    bool CanShowQuestion_TabTip2() { return FirstTime(std::string(Family().tabTipsKey) + "2"); }
    bool CanShowQuestion_TabTip3_1() { return FirstTime(std::string(Family().tabTipsKey) + "3"); }
    bool CanShowQuestion_TabTip3_2() { return FirstTime(std::string(Family().tabTipsKey) + "3_2"); }

    // ---- matches ----
    void StartSearchMatch();
    void RefreshCloudData(bool showResultChange);
    bool IsHasCurrentTaskMyProgress(const std::string& matchID, int& task1, int& task2, int& task3) const;
    void SetCurrentTaskMyProgress(const std::string& matchID, int task1, int task2, int task3);
    bool TryShowMatchResult(DateTime matchStartTime);
    bool TryShowCurrentMatch_UsedForSnapMessageStartMatch(DateTime matchStartTime);
    bool TryShowSkipMatch(DateTime currentStartTime, DateTime tempStartTime);
    bool IsSnapRankMessageNew(int snapRank);
    void SetSnapRankMessageNew(int snapRank);
    void GetSnapMessage_Match(const std::string& json);
    void GetSnapMessage_Rank(const std::string& json);
    Competition_MatchTask ParseSnapMessageMatch(const std::string& json) const;
    void GiveReward_MatchVictory(const std::vector<GiftReward>& giftRewardList);

    // ---- the server's functions ----
    void CloudFunction_Init(Callback successCB);
    void CloudFunction_ActiveMatch(bool active, Callback successCB = {}, Callback failCB = {});
    // Searches for an opponent once the save of the set asked now is on disk.
    void CloudFunction_StartMatch(Callback successCB, Callback failCB);
    void CloudFunction_MatchInfo(Callback successCB, Callback failCB, bool useNetBar);
    void CloudFunction_UpdateTask(int taskIndex, int add);
    // Tells the server a task's count in the match once the save that holds it is on disk, so that the server never
    // counts what a kill took back from the camp; the main panel tells it again when it stays behind.
    void UpdateTaskAfterSave(int taskIndex, int count);
    // Charges the skip's gems and asks the server for it in one save: the server's skip and the charge are never apart.
    void CloudFunction_SkipMatch(int cost, Callback successCB);
    // Claims the reward of a tier's place, which gives `reward` and costs `cost` gems. The claim is saved as asked
    // before it goes out, and the reward is granted once, in the save that ends the ask: at the answer, or at the
    // next reading of the event's record, which names the claims that the server settled.
    void CloudFunction_ClaimMatchRankReward(int rank, int collectPos, const GiftReward& reward, int cost,
                                            Callback successCB, Callback failCB);
    void CloudFunction_RankingList(Callback successCB, Callback failCB);
    void CloudFunction_ClaimReward();
    void CloudFunction_UpdateProfile();

    void ParseInit(const Json& reply);
    void ParseActiveMatch(const Json& reply);
    void ParseStartSearch(const Json& reply);
    void ParseMatchInfo(const Json& reply);
    void ParseUpdateTask(const Json& reply);
    void ParseSkipMatch(const Json& reply);
    void ParseClaimRewards(const Json& reply);
    void ParseRankingList(const Json& reply);
    void ParseClaimedLeaderBoardReward(const Json& reply);
    // Keeps the claim of a tier's place as asked in the set, for the save that it goes out after; false when no save
    // can hold it now (the saves being read again), and then it must not go out.
    // An object of the event's shop bought for `price` gems and given with a tip. False, with nothing done, when the
    // gems fall short.
    static bool BuyShopItem(const Shared<MatchObjectDefinition>& definition, const std::string& name, int num,
                            int price);
    bool KeepTierAsk(int rank, int collectPos, const GiftReward& reward, int cost);
    // The tier's claim that the saves hold as asked; null when none is.
    Json TierAsk() const;
    // Grants the asked claim once and ends the ask, when it is the claim `settledKey` ("r{tier}_r{place}") of this
    // window; ends an ask of another window or place unpaid.
    void SettleTierAsk(const std::string& settledKey);
    // The leaderboard's claim of this window: its ask in the saves, its grant's id, and whether it is owed.
    std::string BoardAskKey() const;
    std::string BoardGrant() const;
    bool IsBoardOwed() const;
    // The player's own data of a reply.
    void ParseMyData(const Json& data);

    // ---- tiers, rewards, leaderboard ----
    static std::string GetMatchRankTipname(Competition_MatchRankType matchRank);
    static std::string GetMatchRankSpriteName(Competition_MatchRankType matchRank);
    // The medal's width and height for a picture of that shape drawn at most `maxHeight` high.
    static std::pair<int, int> GetSpriteWidth_BaseOnPixelRatio(Vec2 spriteSize, Competition_MatchRankType rank,
                                                               float maxHeight);
    static Competition_MatchRankType ClampTier(int tier);
    void GetCurrentMatchRankReward(Competition_MatchRankReward& currentRankReward,
                                   Competition_MatchRankReward& nextRankReward) const;
    void GiveReward_RankCollected(const GiftReward& giftReward);
    void GiveRankingListReward(int rank);
    int SkipCost() const;

    void ParseRemoteConfig_MatchReward(const std::string& jsonStr);
    void ParseRemoteConfig_MatchRankReward(const std::string& rankRewards);
    void ParseRemoteConfig_SkipMatch(const std::string& costJson);
    void ParseRemoteConfig_Shop(const std::string& json);
    void ParseRemoteConfig_LeaderBoardReward(const std::string& rewardsStr);

    // ---- fields ----
    bool hasTryInitSystemSecondTime = false;
    bool isInitSystem = false;
    bool InitRemoteConfigSuccess = false;
    bool InitFirstoreSuccess = false;
    bool InitOpenDateSuccess = false;
    bool InOpenDate = false;
    DateTime lastTaskFinishDate;
    DateTime lastTaskFinishDateAdd5;
    bool IsActiveMatch = false;
    Competition_ActivityDate activityDateTime;
    ActivityState activityState = ActivityState::NoOpen;
    ActivityMatchState matchState = ActivityMatchState::NoMatch;
    int skipTimesInCurrentRankType = 0;
    int CloudWinTimes = 0;
    int CurrentWinTimes = 0;
    int CloudMatchWinTimes = 0;
    int CurrentMatchWinTimes = 0;
    int CloudScore = 0;
    int CurrentScore = 0;
    Competition_MatchRankType CloudMatchRankType = Competition_MatchRankType::None;
    Competition_MatchRankType CurrentMatchRankType = Competition_MatchRankType::Silver;
    int CloudLeaderBoardRank = -1;
    int CurrentLeaderBoardRank = -1;
    Competition_MatchTask cloudMatchTask;
    Competition_MatchTask currentMatchTask;
    int totalMatch = -1;
    std::map<int, std::vector<int>> matchRankRewardCollectedDict;
    std::string currentMatchID;
    Competition_MatchPlayer matchPlayer_me;
    std::vector<Activity_Rank_PlayerData> rankingListDataList;
    std::map<int, std::vector<GiftReward>> matchRewardDict;
    std::map<int, Competition_MatchRankReward> matchRankRewardDict;
    std::string leaderBoardID;
    bool hasClaimedLeaderBoardRewared = false;
    std::vector<Activity_Rank_Reward> leaderBoardRewardList;
    std::vector<std::pair<GiftReward, int>> shopList;
    std::vector<int> SkipTaskCostList;
    DateTime lastFinishPrefabDate = DateTime::MinValue();
    DateTime currentDate;
    int lastTaskIndex = -1;
    int searchCountDown = 9;
    DateTime startSearchDateTime;

    Callback cloudFunction_Init_successCB;
    Callback cloudFunction_StartSearch_successCB, cloudFunction_StartSearch_failCB;
    Callback cloudFunction_ActiveMatch_SuccessCB, cloudFunction_ActiveMatch_FailCB;
    Callback cloudFunction_MatchProgress_successCB, cloudFunction_MatchProgress_failCB;
    Callback cloudFunction_SkipMatchCB;
    // A skip asked in this run waits for its answer; one asked again at a start is settled alone.
    bool skipInFlight = false;
    Callback cloudFunction_ClaimMatchRankReward_successCB, cloudFunction_ClaimMatchRankReward_failCB;
    bool tierClaimInFlight = false;
    Callback cloudFunction_RankingList_successCB, cloudFunction_RankingList_failCB;

protected:
    // The remote values that start-up loads, and whether they are in.
    virtual void FetchOpenDate() = 0;
    // In the result phase: only the players who could play the event see it.
    virtual bool MaySeeResults() const { return IsTumlinPowerEnough(); }
    // A match that has ended, been lost or skipped; and one that runs on.
    virtual void OnMatchOver() {}
    virtual void OnMatchRunning() {}
    // The HUD's notice of a task's new count.
    virtual void ShowTaskProgress(const std::string& task, int count, int required) const;
    // Opens the versus panel of this event.
    void OpenVersusPanel(int tabIndex, bool searchSuccess, int showType) const;
    void OpenResult(bool isVictory, const Competition_MatchTask& match, const std::vector<GiftReward>* rewards,
                    int showType) const;
    std::string Key(const char* name) const { return std::string(Family().storePrefix) + name; }
    void LogException(const char* text, const std::exception& e) const;

private:
    Routine ActivityConfigSteps();
    Routine ShowMatchVictoryAsync(Competition_MatchRankType lastRankType, bool showMatchVictory,
                                  bool isShowMatchTaskProgress, bool showWinTimes, bool showRankUpdate,
                                  Competition_MatchTask tempMatchTask);
    bool LoadTables();
    bool TablesLoaded() const;
    void ParseMatch(const Json& json);
    Competition_MatchTask ReadMatch(const Json& match, bool cutToRequired) const;
    void MarkFinished();
    void ShowSkipPopup() const;
    bool FirstTime(const std::string& key);
    bool GuardOnce(const char* key, DateTime start);
};
