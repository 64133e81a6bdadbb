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

// The task pass's activity.
class Activity_TaskPass : public ActivityBase, public SingletonClass<Activity_TaskPass> {
public:
    Shared<TaskPassInfo> GetCurrentInfo() const { return {}; }
};
