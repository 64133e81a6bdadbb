#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

// TODO(task-pass): not built yet.

// The player's state in the jigsaw puzzle.
struct JigsawInfo {
    DateTime endDate;
    int jigsawCount = 0;
    std::vector<int> unlockJigsaw;
    std::vector<int> claimedRewards;
    // By the number of pieces that earns them.
    OrderedMap<int, std::string> rewards;
};

// The player's data of the jigsaw puzzle, as the activity registry mirrors it.
class ActivityData_Jigsaw {
public:
    static Json GetLocalDataForCloudData() { return Json::Object(); }
    static void SetCloudDataToLocalData(const Json&) {}
};

// The jigsaw puzzle that goes with the task pass.
class Activity_Jigsaw : public ActivityBase, public SingletonClass<Activity_Jigsaw> {
public:
    void InitActivity(const std::string&) override { SetInitState(ActivityModuleState::Closed); }
    bool TryAddJigsawCount(int) { return false; }

    JigsawInfo jigsawInfo;
};
