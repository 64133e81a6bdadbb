#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

// TODO(task-pass): not built yet.

// The player's state in the task pass.
struct TaskPassInfo {
    bool HasPassCanClaim() const { return false; }
    bool HasTaskCanClaim() const { return false; }

    DateTime EndDate;
};

// The player's data of the task pass, as the activity registry mirrors it.
class ActivityData_TaskPass {
public:
    static Json GetLocalDataForCloudData() { return Json::Object(); }
    static void SetCloudDataToLocalData(const Json&) {}
};

// The task pass's activity.
class Activity_TaskPass : public ActivityBase, public SingletonClass<Activity_TaskPass> {
public:
    void InitActivity(const std::string&) override { SetInitState(ActivityModuleState::Closed); }
    Shared<TaskPassInfo> GetCurrentInfo() const { return {}; }
    void OnBuyPassComplete() {}
    void AddTaskFinishCount(const std::string&, const std::string&, int) {}
};
