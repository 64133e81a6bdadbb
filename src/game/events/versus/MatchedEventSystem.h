#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(versus-events): not built yet.

NAMED_ENUM(ActivityState, NoOpen = 0, WarmUp = 1, InProgress = 2, ShowResult = 3)
NAMED_ENUM(ActivityMatchState, NoMatch = 0, InProgress = 1)

// What the two events that the server matches players for have in common.
class MatchedEventSystem {
public:
    struct Dates {
        DateTime warmUpDateTime;
        DateTime startDateTime;
        DateTime endDateTime;
        DateTime showRewardEndDateTime;
    };

    struct MatchTask {
        DateTime endTime;
        std::vector<int> myselfProgress;
        std::vector<int> opponentProgress;
        std::vector<std::string> taskList;
    };

    void InitSystem() { isInitSystem = true; }
    bool InitSuccess() const { return false; }
    bool OpenActivityNow() const { return false; }
    void RefreshActivity_ByDateTime() {}
    void StartSearchMatch() {}
    bool IsHasCurrentTaskMyProgress(const std::string&, int&, int&, int&) const { return false; }
    void CloudFunction_ClaimReward() {}
    void CloudFunction_ActiveMatch(bool, Action<> = {}, Action<> = {}) {}
    void CloudFunction_MatchInfo(Action<>, Action<>, bool) {}
    void CloudFunction_UpdateTask(int, int) {}

    bool isInitSystem = false;
    bool InOpenDate = false;
    bool IsActiveMatch = false;
    bool hasClaimedLeaderBoardRewared = false;
    ActivityState activityState = ActivityState::NoOpen;
    ActivityMatchState matchState = ActivityMatchState::NoMatch;
    Dates activityDateTime;
    MatchTask currentMatchTask;
    std::string currentMatchID;
    DateTime lastTaskFinishDateAdd5;
    DateTime startSearchDateTime;
    DateTime lastFinishPrefabDate;
};
