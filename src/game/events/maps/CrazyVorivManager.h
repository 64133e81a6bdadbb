#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityRankData.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
namespace TumlinsTimer {
class Timer_DeadTime;
}

class CrazyVorivCheats;
class CrazyVorivManager;

// The saved record of the timed merge event, kept under "crazymerge_data".
// Its total of points unlocks the milestones and ranks the player: it changes only through the event's rules (a run
// scored, the window's record emptied), each saved as it is made, and is read through `TotalPoints`. The tests set it
// through `CrazyVorivCheats`. A record is never assigned whole, which would set its total past those ways in, and is
// read afresh from saved text (`ReadJson`) only by the event's rules, as they load it.
struct CrazyEventData {
    friend class CrazyVorivCheats;
    friend class CrazyVorivManager;

    static constexpr int kMilestones = 10;

    CrazyEventData() = default;
    CrazyEventData(const CrazyEventData&) = default;
    CrazyEventData& operator=(const CrazyEventData&) = delete;

    int TotalPoints() const { return totalEventPoint; }

    DateTimeOffset startTime;
    DateTimeOffset endTime;
    // Start of the running refill period; the minimum when none runs.
    DateTimeOffset lastEnterTime;
    bool isPay = false;
    int chanceCount = 0;
    int historyMaxPoint = 0;
    std::array<bool, kMilestones> isGetNormal{};
    std::array<bool, kMilestones> isGetGold{};
    // The rank reward of this window was paid. The server settles a claim as it answers it, so a claim whose answer
    // was lost is told apart by this mark when it is asked again.
    bool isGetRank = false;

    std::string ToJson() const;

private:
    // Reads the keys that are present; throws on a value that is no date or a list that is no list of booleans.
    void ReadJson(const Json& json);

    int totalEventPoint = 0;
};

// The timed merge event: runs of 60 seconds in an event level of its own, where objects rain onto the board and the
// board's value when the run ends is its score. Scores add up to a total that unlocks ten milestones on a free and a
// gold row, and ranks the player on a leaderboard from 2000 points. Three chances are free; a spent one comes back
// after 180 minutes.
class CrazyVorivManager : public SingletonClass<CrazyVorivManager> {
public:
    static constexpr const char* CLOUDFUNCTION_CRAZYMERGE_INIT = "crazymerge-init";
    static constexpr const char* CLOUDFUNCTION_CRAZYMERGE_UPDATE = "crazymerge-update";
    static constexpr const char* CLOUDFUNCTION_CRAZYMERGE_GETRANKS = "crazymerge-get_ranks";
    static constexpr const char* CLOUDFUNCTION_CRAZYMERGE_CLAIMREWARDS = "crazymerge-claim_rewards";
    static constexpr const char* kPassPanel = "Kivo/UIPanel_CrazyVorivPass";
    static constexpr const char* kEndPanel = "Kivo/UIPanel_CrazyVorivEnd";

    // What the HUD hears: whether the entry shows, whether a milestone waits to be claimed, a move on the board (the
    // place before, the place now), and that a run's rain of objects begins or ends in the event's area.
    static inline Event<bool> OnEntryShown;
    static inline Event<bool> OnPipShown;
    static inline Event<int, int> OnRankChanged;
    static inline Event<> OnCreatingStarted;
    static inline Event<> OnCreatingStopped;

    CrazyVorivManager();

    // --- Configuration, record and window ---
    void Info();
    void ReInfo();
    void LoadData();
    void SaveData();
    void RetData();
    void ParseEventConfig_ScoreEvent(const std::string& json);
    void RefreshTime();
    void SetTimer();
    void CheckPip();
    void GetNormalReward(int index);
    void GetGoldReward(int index);
    void PaySucessAction();
    // The gold pass bought for its price in gems. False, with nothing done, when the gems fall short.
    bool BuyGoldPassForGems();
    // Minutes, rounded up, until the running refill period ends.
    int gemsValue() const;
    // Milestones reached by the total: the configured points are step sizes.
    int ReachedMilestones() const;
    // The total at which milestone `index` is reached.
    int MilestoneTotal(int index) const;

    // --- Chances and runs ---
    void ReduceChance();
    void AddChance();
    void CheckAndSetTimerForFreeChange();
    void StartCreate();
    void OverCreate();
    void ReSetStatus();
    bool IsBlockTobeWonderItem(const std::string& name) const;
    // The map of the next run: flowers or stones, each half the time.
    void DrawMap();
    void CreateFirstGroupItems();
    // Spends a chance and loads the event level for a run; false when no chance is left or the window is shut.
    bool TryEnterRun();
    // The event level is loaded for a paid run: true once, when the run's intro is to show.
    bool TakePendingRun();
    // The intro has closed: the clock starts, and the rain with the first unpaused frame.
    void BeginRun();
    // Board value of one object of that tier.
    int BoardValueOfTier(int tier) const;
    // Board value of one object of that name: by its definition's tier.
    int BoardValueOf(const std::string& prefabName) const;

    // --- Leaderboard ---
    std::string eventRankKey() const;
    void CloudFunction_Init(Action<> successCB);
    void CloudFunction_Update();
    void CloudFunction_GetRank(Action<> successCB);
    void CloudFunction_ClaimReward();
    void ParseCrazyVoriv_Init(const Json& reply);
    void ParseCrazyVoriv_Update(const Json& reply);
    void ParseCrazyVoriv_GetRanks(const Json& reply);
    void ParseCrazyVoriv_ClaimRewards(const Json& reply);
    // True when the notice was taken: only while the window is open.
    bool ParseCrazyVorivSnapMessage_RankUpdate(const std::string& text);
    void ParseRemoteConfig_LeaderBoardReward(const std::string& json);
    // Grants the bracket of that place; a list without it grants nothing.
    void GiveRankingListReward(int rank);

    const int defaultFreeChance = 3;
    const int refreshMin = 180;
    int levelCountdownsTotalSecond = 60;
    const std::string SaveDataID = "crazymerge_data";
    const std::string assetID = "Level_Event_VorivStone";
    std::string Level_flower = "Level_Event_VorivFlower";
    std::string Level_stone = "Level_Event_VorivStone";
    std::string LevelID = "Level_Event_VorivStone";
    std::string flowerPrefabName = "FairyFlower_1";
    std::string stonePrefabName = "MineralBoulder_1";
    std::vector<std::string> flowerPrefabNameArray{"FairyFlower_1", "FairyFlower_2", "FairyFlower_3"};
    std::vector<std::string> stonePrefabNameArray{"MineralBoulder_1", "MineralBoulder_2", "MineralBoulder_3"};
    OrderedMap<int, int> pointInfoDic;
    std::vector<Vec2> stone_CreatPosArray{{1.64f, 7.48f}, {-5.14f, 2.47f}, {5.07f, -2.5f}, {16.44f, 1.52f}};
    std::vector<Vec2> flower_CreatPosArray{{8.33f, 9.87f}, {-3.83f, 1.35f}, {2.01f, -1.49f}, {12.13f, 0.75f}};
    const std::array<std::string, 3> asset_bundles{"event.crazymerge.data.level.bin", "event.crazymerge.bin",
                                                   "event.crazymerge.share.bin"};
    std::string name, icon_name, tip;
    bool active = false;
    std::vector<int> pointList;
    const int firstPoint = 2000;
    std::vector<GiftReward> normalItemArray;
    std::vector<GiftReward> goldItemArray;
    CrazyEventData crazyVorivEventData;
    bool isInfoed = false;
    bool isAllowOpen = false;
    bool isError = false;
    int nowEventpoint = 0;
    const int goldPassPrice = 600;
    Shared<TumlinsTimer::Timer_DeadTime> nextRefreshTimer, endEventTimer, startEventTimer;
    bool isStart = false;
    const std::vector<std::string> blockWonderList{"Elder_Tree_10", "Golden_Tree_11", "Green_Tree_10",
                                                   "Grass_8",       "LifeTree_10",    "Bush_5",
                                                   "Hill_9",        "LivingStone_10", "Water_8"};
    const std::string eventID = "crazy_voriv";

    std::string leaderBoardID;
    std::vector<Activity_Rank_PlayerData> rankingListDataList;
    std::string UID;
    int CurrentLeaderBoardRank = -1;
    bool isClaimedLeaderBoard = false;
    std::vector<Activity_Rank_Reward> leaderBoardRewardList;
    bool isNeedRankPanel = false;
    Action<> cloudFunction_init_successCB;
    Action<> cloudFunction_GetRank_successCB;

    // A run was paid for and its level is loading.
    bool isRunPending = false;
    // The score of the last run that ended, for its end panel.
    int lastRunPoint = 0;

private:
    void OpenWindow(const DateTimeOffset& start, const DateTimeOffset& end);
    void OnWindowEnd();
    void OnBoardAction(GameActionTypeID action, Ref<DrawnObject> object);
    void ArmRefill(DateTimeOffset at, bool restartsPeriod);
    void OnRefillStep();
    void OnFirstRefill();
    void ReplaceTimer(Shared<TumlinsTimer::Timer_DeadTime>& timer, DateTimeOffset at,
                      void (CrazyVorivManager::*fire)());
    void ClaimWhenBoardKnown();
    void ShowRankChange(int newRank);
    // Grants the bracket of that place from those brackets.
    void PayPlace(int rank, const std::vector<Activity_Rank_Reward>& brackets);

    bool m_hookRegistered = false;
};
