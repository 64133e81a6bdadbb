#pragma once

#include "game/events/live/ActivityRankData.h"
#include "game/events/versus/ActivityData_FindTreasure.h"
#include "game/events/versus/MatchedEventSystem.h"

class ActivitySystem_FindTreasure;
class ActivitySystem_FindTreasureCombo;
class ActivitySystem_FindTreasureNew;
class ScoreEventCheats;

// The run of a score event as the weekly and the new player's events both keep it: whether its schedule and
// configuration arrived, its four dates and the phase they give, the player's place on its board and the points.
// The points climb the run's track and its board: they change only through the score events' own rules (a scoring
// action, a vault pack bought, a spend's count taken back, the server's reset, a new run), each saved as it is made,
// and are read through `Points`. The tests set them through `ScoreEventCheats`. A run is never assigned whole, which
// would set its points past those ways in.
struct ScoreEventRun {
    friend class ActivitySystem_FindTreasure;
    friend class ActivitySystem_FindTreasureCombo;
    friend class ActivitySystem_FindTreasureNew;
    friend class ScoreEventBase;
    friend class ScoreEventCheats;

    ScoreEventRun() = default;
    ScoreEventRun(const ScoreEventRun&) = delete;
    ScoreEventRun& operator=(const ScoreEventRun&) = delete;

    // The phase of a run at `now`.
    static ActivityState PhaseAt(DateTime now, DateTime warmUp, DateTime start, DateTime end, DateTime resultEnd);
    void RefreshActivity_ByDateTime();
    void ResetActivityToInit();
    // Takes the dates and the event of the scheduled score event; its result day is the day after its end.
    void TakeScheduledRun();

    // The schedule, the event's own configuration and the run's dates arrived.
    bool InitSystem = false, InitOpenDateSuccess = false, InitEventConfigSuccess = false, InOpenData = false;
    ActivityState activityState = ActivityState::NoOpen;
    int CurrentLeaderBoardRank = -1;
    std::string UID, leaderBoardID;
    bool isClaimedLeaderBoard = false;
    bool IsActivityStart = false;
    std::string currentEventNameID;
    DateTime activityWarmUpDateTime, activityStartDateTime, activityEndDateTime, activityShowResultEndDateTime;
    int Points() const { return CurrentPoints; }
    int CurrentLevel = 0;
    // The progress points of the score that the board last took, and when a score last went out.
    int lastUpdateScore = 0;
    DateTime lastUpdateTime;

private:
    int CurrentPoints = 0;
};

// What the score events share: a run with a warm-up, its days and a result day; the points, the gold pass and the
// claims of a ten-tier track with a free and a gold row, kept in the key/value store under the event's prefix; the
// vault's free first pack; the server's leaderboard of the run; and the server's reset of a run. Each event decides
// what its track follows, what its gold pass costs and where its configuration comes from.
class ScoreEventBase : public ScoreEventRun {
public:
    static constexpr int Restrict_EnterRankPoints = 10;
    static constexpr int TotalLevel = 10;
    static constexpr const char* kRewardWordKey = "FT_eventPack_rewardChangeName";

    virtual ~ScoreEventBase() = default;

    // ---- readiness and phase
    bool InitSuccess() const;
    virtual bool OpenPointsActivity() const;
    bool NeedGetActivityFromEventConfig_ByServerTime() const;
    // Starts the scheduled run afresh.
    virtual void RestartActivity() = 0;
    // The reached tier, the points done in it and the points it needs; false without a configuration.
    virtual bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics) = 0;
    // Once the schedule, the configurations and the remote tables have all arrived: a run that the schedule has moved
    // past is replaced by the scheduled one, and the phase and the reached tier follow the clock and the points. False
    // while anything is missing.
    bool RefreshRun();

    // ---- the key/value store
    virtual void LoadData();
    virtual void SaveAll();
    // Writes the run and its track to the store without asking for a save.
    void SaveRun();
    // A new run's empty track: no points, no claims, no gold pass, no board; saved.
    void ClearTrackForNewRun();
    void Save_IsActivityStart();
    void Save_Date();
    void Save_BuyGoldPass();
    void Save_CurrentPoints();
    void Save_FreeCollected();
    void Save_GoldPassCollected();
    void Save_EventName();
    // A run sent by the server: each present and readable field replaces the stored one; then the event starts anew.
    void ResetFindTreasureBySnapMessage(const std::string& json);

    // ---- the track
    // The rows of the player's kind, or none without a configuration.
    virtual const std::vector<FindTreasureReward>* TrackRows() const = 0;
    // What the rows' thresholds are compared with.
    virtual int TrackProgress() const = 0;
    bool IsFreeCanCollect(int index) const;
    bool IsGoldPassCanCollect(int index) const;
    bool HasRewardCollected() const;
    float CalculateSliderProgress() const;
    virtual int GoldPassCost() const = 0;
    // True when the pass is owned afterwards. Gems are charged once.
    bool TryBuyGoldPass();

    // Claims one tier of the free row (isFree) or of the gold row, when it may be claimed; the first and the last free
    // tier, claimed without the gold pass, are followed by the offer of the remote pack "pack_minievent".
    void GiveReward(bool isFree, int index);

    // ---- the vault
    virtual const ScoreEventVault* Vault() const = 0;
    // True when the pack was bought: its points added and its random rewards granted.
    bool TryBuyEventPack(int index);
    bool CanCollectedFreeCard();
    DateTime GetNextFreeCardCanCollectedDateTime();
    void MinusOneHourFreeCardCanCollectedTime();
    void SaveData_FreeCardCanCollectedDateTime();
    void RefreshFreeCardCanCollectedDateTime();

    // Three points fly from the middle of the screen to the HUD's score entry.
    void RefreshIcon();
    // One point flies from a board object to the HUD's score entry.
    static void FlyToFindTreasure(Vec3 boardPosition);

    // What the HUD's score entry hears: that it shows and is redrawn, that it is redrawn, whether a tier waits to be
    // claimed, that points fly to it (from a board object's position, or three from the middle of the screen), and a
    // move on the board (the place before, the place now).
    static inline Event<> OnEntryDue;
    static inline Event<> OnProgressChanged;
    static inline Event<bool> OnClaimableShown;
    static inline Event<Vec3> OnPointFlownFromBoard;
    static inline Event<> OnPointsWon;
    static inline Event<int, int> OnRankChanged;

    // ---- the leaderboard
    std::string eventRankKey() const;
    void CloudFunction_Init(Action<> successCB);
    void CloudFunction_Update();
    void SendScoreOnceSaved(const char* function, Json arguments);
    void CloudFunction_Update_Profile();
    void CloudFunction_GetRank(Action<> successCB);
    void CloudFunction_ClaimReward();
    // The upload after a scoring action: the first joins the board, later ones go at most once a minute.
    void UploadAfterScoring();
    // The upload that the HUD tries each second, for a rise that an action could not send or that the board has not
    // taken yet: a score counts as sent only once the board's answer says so, so that one refused or lost is sent again
    // a minute later, until the board holds it.
    void TryUpdateData();
    virtual void ParsePoint_Init(const Json& reply);
    virtual void ParsePoint_Update(const Json& reply);
    void ParsePoint_UpdateProfile(const Json& reply);
    virtual void ParsePoint_GetRanks(const Json& reply);
    virtual void ParsePoint_ClaimRewards(const Json& reply);
    void ParseRemoteConfig_LeaderBoardReward(const std::string& rewardsStr);
    // The run whose board a claim settles: its event and its key.
    std::string ClaimedRun() const;
    void ParsePointSnapMessage_RankUpdate(const std::string& json);
    // Queues the score panel on its ranking tab and pays the bracket of a 0-based rank.
    void GiveRankingListReward(int rank) { GiveBracket(leaderBoardRewardList, rank); }
    // Ends a claimed run's result day at once and starts the event again.
    void ResetInitWhenClaimLeaderBoard();
    // The result-day claim that the HUD runs every 31 seconds.
    void TryClaimLeaderBoard();
    // Whether the run's progress reached the board: below 10 points or 10 progress points the player never joined.
    bool HasPlaceOnBoard() const;
    // A reply of a "point-" function counts as failed only when it says so.
    static bool ReplyOk(const Json& reply);

    // ---- the run's reward word, shared by the score events
    std::string GetChangedReward();

    bool InitRemoteConfigSuccess = false;
    std::vector<Activity_Rank_PlayerData> rankingListDataList;
    std::vector<Activity_Rank_Reward> leaderBoardRewardList;
    bool BuyGoldPass = false;
    std::vector<bool> FreeCollectedArray = std::vector<bool>(TotalLevel);
    std::vector<bool> GoldPassCollectedArray = std::vector<bool>(TotalLevel);
    std::string rewardChangeName;
    bool loadNextCollectFreeDateTimeData = false;
    DateTimeOffset nextCollectFreeDateTime;
    Action<> cloudFunction_init_successCB;
    Action<> cloudFunction_GetRank_successCB;

protected:
    // `prefix` heads every stored key ("FT_"); `analytics` names the event in analytics ("point").
    ScoreEventBase(std::string prefix, std::string analytics);

    // The object whose life bounds the event's callbacks.
    virtual Tracked& Owner() = 0;
    // Called by the server's reset once the stored run was replaced.
    virtual void StartAgain() = 0;
    // Forgets the configuration record of a run that ended, which no start reads again: its tiers, reached or not,
    // are no longer there to claim.
    virtual void ForgetRunRecord() = 0;
    // Whether the configuration is present and switched on.
    virtual bool ConfigActive() const = 0;
    // The object that a reward name stands for.
    virtual std::string RewardShown(const std::string& name) const { return name; }
    // Refreshes the HUD's claim marker.
    void ShowClaimMarker() const;
    static void ShowRankChange(int& rank, int newRank);
    // The run's board is settled, with its reward or without: kept in the store under the run's key, so that neither
    // the claim nor the run itself comes back after a restart.
    void MarkBoardClaimed();
    void ForgetBoardClaim();
    // An ended run whose board the player never joined: nothing to claim; the result day ends.
    void SettleWithoutPlace();
    void GiveBracket(const std::vector<Activity_Rank_Reward>& brackets, int rank) const;
    void SendPoint(const char* function, Json arguments) const;
    Json PointArguments() const;

    std::string m_analytics;

private:
    // The key under which the run keeps a field: the score events' own rules alone build it, so that no other code
    // writes their saved points past the ways in.
    std::string Key(const char* suffix) const { return m_prefix + suffix; }

    std::string m_prefix;
    // The board takes the score that went out last: its progress points become `lastUpdateScore`.
    void TakeSentScore() { lastUpdateScore = std::max(lastUpdateScore, m_sentProgress); }

    // The progress points of the score that went out last, which the board holds once its answer says ok.
    int m_sentProgress = 0;
};

// Claiming a tier of a track with a free and a gold row: the reward is paid, the flag set and the first and the last
// free tier, claimed without the gold pass, are followed by the offer of the remote pack "pack_minievent".
namespace ScoreTrackClaims {
struct ClaimedTrack {
    const std::vector<FindTreasureReward>* rows = nullptr;
    std::vector<bool>* free = nullptr;
    std::vector<bool>* gold = nullptr;
    int progress = 0;
    bool passBought = false;
    std::string analytics;
    // The object that a reward name stands for; the name itself when unset.
    std::function<std::string(const std::string&)> shown;
};
// True when the tier was paid; the caller saves the claims.
bool Claim(const ClaimedTrack& track, bool isFree, int index);
} // namespace ScoreTrackClaims

// Claims of a track as the store keeps them: a JSON list of flags.
namespace ScoreClaims {
std::string ToJson(const std::vector<bool>& claims);
// None for a text that is no list of flags.
std::optional<std::vector<bool>> FromJson(const std::string& text);
// A text of exactly ten characters, "1" for a claimed tier; none for any other length.
std::optional<std::vector<bool>> FromMarks(const std::string& text);
} // namespace ScoreClaims
