#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// The configuration of a weekly score event: points for every matching task of an action, no ladder.
class ActivityData_FindTreasureNew : public ScoreEventVault {
public:
    struct Task {
        GameActionTypeID mission = GameActionTypeID::None;
        CategoryID category = CategoryID::NONE;
        std::string chain; // empty for any chain
        int score = 0;
        std::string desc, descParam;

        // Whether the action on the target earns this task's score: the same action, a category the target has (any
        // for ANY, never for NONE) and, when the task names a chain, the target's chain.
        bool Counts(GameActionTypeID action, const DrawnObject& target) const;
    };

    // Throws for a malformed document: a score that is no number, more than four packs.
    static Shared<ActivityData_FindTreasureNew> Parse(const std::string& json, const RewardWord& word);
    // The "tasks" of a document; a task without "score" is worth `absentScore`. Throws for a score that is no number.
    static std::vector<Task> ParseTasks(const Json& document, int absentScore);
    // The "rewards" of a document, sorted by their points.
    static std::vector<FindTreasureReward> ParseRewards(const Json& document, const RewardWord& word);

    std::string ID, NameKey, EventIconName;
    bool Active = false;
    std::string WarmUpKey;
    std::vector<Task> Tasks;
    std::string TipLocKey;
    std::vector<FindTreasureReward> Rewards;
};

// A second score event with a daily board and a weekly one. It keeps its run under the "FTN_" keys. Nothing starts
// it; its reply parsers run beside the live score event's and act only on replies of its own keys.
class ActivitySystem_FindTreasureNew : public SingletonClass<ActivitySystem_FindTreasureNew>, public ScoreEventBase {
public:
    static constexpr int kGoldPassCost = 150;

    ActivitySystem_FindTreasureNew();

    void InitSystem_Point();
    void RefreshSystemData();
    void ParseEventConfig_ScoreEvent(const std::string& scoreEventsStr, const std::string& CollectionName);
    void ParseFindTreasureActivity_EventJson(const std::string& jsonStr);
    void ParseEventConfig_ScoreEvent_ExtraRank(const std::string& rankConfig);
    void RestartActivity() override;
    bool CanAutoShowTip();
    bool CanShowQuestion_TabTip();

    void AddActivityListener();
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> targetObject);
    bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics) override;

    std::string eventWeekRankKey() const;
    void ParsePoint_Init(const Json& reply) override;
    void ParsePoint_Update(const Json& reply) override;
    void ParsePoint_GetRanks(const Json& reply) override;
    void ParsePoint_ClaimRewards(const Json& reply) override;
    void ParseRemoteConfig_WeekLeaderBoardReward(const std::string& rewardsStr);
    void GiveWeekRankingListReward(int rank) { GiveBracket(weekLeaderBoardRewardList, rank); }

    const std::vector<FindTreasureReward>* TrackRows() const override {
        return FindTreasureActivityData ? &FindTreasureActivityData->Rewards : nullptr;
    }
    int TrackProgress() const override { return CurrentPoints; }
    int GoldPassCost() const override { return kGoldPassCost; }
    const ScoreEventVault* Vault() const override { return FindTreasureActivityData.Get(); }

    Shared<ActivityData_FindTreasureNew> FindTreasureActivityData;
    int CurrentWeekLeaderBoardRank = -1;
    bool isClaimedWeekLeaderBoard = false;
    DateTime weekRankStartTime, weekRankEndTime;
    std::vector<Activity_Rank_PlayerData> weekRankingListDataList;
    std::string weekLeaderBoardID;
    std::vector<Activity_Rank_Reward> weekLeaderBoardRewardList;
    int CurrentWeekPoints = 0;

protected:
    Tracked& Owner() override { return *this; }
    void StartAgain() override { InitSystem_Point(); }
    void ForgetRunRecord() override { FindTreasureActivityData = nullptr; }
    bool ConfigActive() const override { return FindTreasureActivityData && FindTreasureActivityData->Active; }

private:
    // Which board a reply is for; none for a reply of another event's key.
    enum class Board { Daily, Weekly };
    std::optional<Board> BoardOf(const Json& reply) const;
    // True for a reply of the weekly board; a reply of the daily board goes to `daily`, the score event's own reading,
    // and one of neither is dropped.
    bool IsWeeklyReply(const Json& reply, const Action<>& daily) const;
};
