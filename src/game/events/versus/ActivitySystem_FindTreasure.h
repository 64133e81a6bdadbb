#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/actions/GameActionTypeID.h"

class MatchObjectDefinition;

// TODO(treasure-hunt): not built yet.

// The configuration of a treasure hunt.
struct FindTreasureData {
    struct Task {
        bool isFinal = false;
    };

    std::string EventIconName;
    std::vector<Task> Tasks;
    std::vector<std::string> Rewards;
};

// The treasure hunt: a points event with a reward track and a leaderboard.
class ActivitySystem_FindTreasure : public SingletonClass<ActivitySystem_FindTreasure> {
public:
    void InitSystem_Point() {}
    bool InitSuccess() const { return false; }
    bool OpenPointsActivity() const { return false; }
    void AddActivityListener() {}
    void LogActivityOpenStateParam() const {}
    void RefreshActivity_ByDateTime() {}
    void TryUpdateData() {}
    void FindTreasure_GoalAction(GameActionTypeID, int) {}
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID, const Shared<MatchObjectDefinition>&) {}
    bool CanCollectedFreeCard() const { return false; }
    bool HasRewardCollected() const { return false; }
    bool GetCurrentTaskProgress(int&, int&, int&, bool) const { return false; }
    void CloudFunction_Init(Action<>) {}
    void CloudFunction_ClaimReward() {}
    void ResetInitWhenClaimLeaderBoard() {}
    void ParseEventConfig_ScoreEvent(const std::string&, const std::string&) {}
    void ParseFindTreasureActivity_EventJson(const std::string&) {}
    void RefreshSystemData() {}

    bool InOpenData = false;
    bool isClaimedLeaderBoard = false;
    ActivityState activityState = ActivityState::NoOpen;
    DateTime activityEndDateTime;
    int CurrentPoints = 0;
    std::string leaderBoardID;
    Shared<FindTreasureData> FindTreasureActivityData;
};
