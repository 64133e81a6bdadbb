#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
class MatchObjectDefinition;

// The score event: points for the current task of a ladder, progress points for each completed task, a ten-tier
// free and gold track filled by progress points, a vault that sells points, and the server's leaderboard of the run,
// paid in the result day that follows it. The schedule's "scoreevents_v2" names the runs; the detail document of the
// current one is its configuration.
class ActivitySystem_FindTreasure : public SingletonClass<ActivitySystem_FindTreasure>, public ScoreEventBase {
public:
    static constexpr int kGoldPassCost = 600;
    static constexpr int kNewbiePower = 87;

    ActivitySystem_FindTreasure();

    // ---- readiness
    // The player's first play was today (UTC): nothing opens.
    static bool firstDay();
    bool OpenPointsActivity() const override;
    void LogActivityOpenStateParam() const;
    const std::vector<FindTreasureReward>* FindTreasureRewards() const;

    // ---- start-up and the schedule
    void InitSystem_Point();
    void ParseEventConfig_ScoreEvent(const std::string& scoreEventsStr, const std::string& CollectionName);
    void ParseFindTreasureActivity_EventJson(const std::string& jsonStr);
    void RefreshSystemData();
    void RestartActivity() override;
    void LoadData() override;
    void SaveAll() override;
    void Save_IsNewbie();
    bool CanAutoShowTip();
    bool CanShowQuestion_TabTip();

    // ---- the current task
    bool RefreshCurrentTask(GameActionTypeID& actionType, CategoryID& target, std::string& iconName, int& itemLevel,
                            bool& includeUpLevel, std::set<std::string>& chains) const;
    static std::string GetMissionTip(GameActionTypeID actionType) {
        return ActivityData_FindTreasure::GetMissionTip(actionType);
    }
    static std::string GetMissionPrefabName(GameActionTypeID actionType) {
        return ActivityData_FindTreasure::GetMissionPrefabName(actionType);
    }

    // ---- scoring
    void AddActivityListener();
    void FindTreasure_GoalAction(GameActionTypeID actionType, int value);
    // A charge given back: the points that it brought (noted for the wallet as the hunt's key) come off again, unless
    // they finished a task, whose step is then paid.
    void FindTreasure_TakeBackSpent(const std::string& key, int added);
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType, Ref<DrawnObject> targetObject);
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType,
                                              const Shared<MatchObjectDefinition>& definition);
    void AddPoints();
    int CurrentProgressPoints() const;
    bool GetCurrentProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics) override;
    bool GetCurrentTaskProgress(int& tempLevel, int& finishedInLevel, int& targetInLevel, bool analytics);
    int CalculateCurrentTaskIndex() const;
    int GetLevelTargetByTaskIndex(int taskIndex) const;

    // ---- ScoreEventBase
    const std::vector<FindTreasureReward>* TrackRows() const override { return FindTreasureRewards(); }
    int TrackProgress() const override { return CurrentProgressPoints(); }
    int GoldPassCost() const override { return kGoldPassCost; }
    const ScoreEventVault* Vault() const override { return FindTreasureActivityData.Get(); }

    Shared<ActivityData_FindTreasure> FindTreasureActivityData;
    bool isNewbie = false;
    DateTime playerOpenActivityDateTime;

protected:
    Tracked& Owner() override { return *this; }
    void StartAgain() override { InitSystem_Point(); }
    void ForgetRunRecord() override { FindTreasureActivityData = nullptr; }
    bool ConfigActive() const override { return FindTreasureActivityData && FindTreasureActivityData->Active; }
    std::string RewardShown(const std::string& name) const override;

private:
    // Hands out a place on the track or the task ladder and makes its level the current one; a level newly reached is
    // told to analytics when `analytics` is set.
    void TakePlace(const FindTreasureProgress::Place& place, int& tempLevel, int& finishedInLevel, int& targetInLevel,
                   bool analytics);
    // The common step of the goal hooks; true when the HUD should be refreshed rather than a point flown.
    void AddPointsOf(int value, Ref<DrawnObject> source);
    bool Scores() const;
    // Whether an action of that type on an object scores where the player now is: at home, in an event's area or on
    // a level away.
    bool ScoresHere(GameActionTypeID actionType) const;
    bool ObjectMatches(const MatchObjectDefinition& definition, bool hasCategory) const;
    void RefreshHudEntry() const;
};
