#pragma once

#include "game/core/time/TimeStamp.h"
#include "game/goals/daily/DailyGoals.h"

// What the daily task panel and its HUD button need of the daily goals.
class UIHelper {
public:
    static std::vector<Shared<DailyGoals>> GetDailyObjectivesTask();
    static std::vector<DailyGoalPermanentReward> GetDailyObjectivesRewards();
    static TimeStamp GetDailyObjectivesRefreshTimeStamp();
    static bool FinishObjectivesTask(const std::string& goalID, Vec3 touchPosition);
    static void FinishCompleteDaily(Vec3 touchPosition);
    static void PayGemsAgainCompleteDaily(int index, Vec3 touchPosition);
};
