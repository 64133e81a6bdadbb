#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivitySystem.h"
#include "game/goals/actions/GameActionTypeID.h"

class PremiumCurrencyPackDefinition;

// TODO(task-pass): not built yet.

// The player's state in the task pass.
struct TaskPassInfo {
    bool HasPassCanClaim() const { return false; }
    bool HasTaskCanClaim() const { return false; }

    DateTime EndDate;
};

// The task pass's activity.
class Activity_TaskPass : public ActivityBase, public SingletonClass<Activity_TaskPass> {
public:
    Shared<TaskPassInfo> GetCurrentInfo() const { return {}; }
};

// The player's state in the jigsaw puzzle.
struct JigsawInfo {
    DateTime endDate;
    int jigsawCount = 0;
    std::vector<int> unlockJigsaw;
    std::vector<int> claimedRewards;
    // By the number of pieces that earns them.
    OrderedMap<int, std::string> rewards;
};

// The jigsaw puzzle that goes with the task pass.
class Activity_Jigsaw : public ActivityBase, public SingletonClass<Activity_Jigsaw> {
public:
    bool TryAddJigsawCount(int) { return false; }

    JigsawInfo jigsawInfo;
};

// Counts the tasks of the task pass and fetches its pictures.
class NewPassManager : public SingletonClass<NewPassManager> {
public:
    void Info() {}
    void ReInfo() {}
    void RegistSpendAction(GameActionTypeID, int) {}
    void PaySuccessCallBack(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool isReadError = true;
    bool isDownLoadBannerSprite = false;
    bool isDownLoadBgSprite = false;
    bool isOpenByOrganizeTip = false;
};
