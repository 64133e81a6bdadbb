/*
 * Passes the panel's reads and claims straight to the DailyGoalsManager singleton and holds no
 * state of its own.
 */
#include "game/goals/daily/UIHelper.h"

#include "game/goals/daily/DailyGoalsManager.h"

std::vector<Shared<DailyGoals>> UIHelper::GetDailyObjectivesTask() {
    return DailyGoalsManager::Instance()->GetTodayGoals();
}

// Returns a copy: marking a step in it does not reach the manager, and a caller has to fetch it
// again to see a new claim.
std::vector<DailyGoalPermanentReward> UIHelper::GetDailyObjectivesRewards() {
    return DailyGoalsManager::Instance()->PermanentCircle;
}

TimeStamp UIHelper::GetDailyObjectivesRefreshTimeStamp() {
    return DailyGoalsManager::Instance()->GetDailyRefreshTime();
}

bool UIHelper::FinishObjectivesTask(const std::string& goalID, Vec3 touchPosition) {
    return DailyGoalsManager::Instance()->FinishDailyGoals(goalID, touchPosition);
}

void UIHelper::FinishCompleteDaily(Vec3 touchPosition) {
    DailyGoalsManager::Instance()->FinishCompleteDaily(touchPosition);
}

void UIHelper::PayGemsAgainCompleteDaily(int index, Vec3 touchPosition) {
    DailyGoalsManager::Instance()->PayGemsAgainCompleteDaily(index, touchPosition);
}
