#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/passes/CycledActivity.h"

// One star of a task: the task's total progress that reaches it, and the points its claim adds.
struct StarInfo {
    int targetCount = 0;
    int point = 0;
};

struct TaskConfig {
    std::string TaskID, Type, Target, Icon, Description;
    // Always three, an absent star being 0 and 0; none when the task has no stars.
    std::vector<StarInfo> Stars;
    int MaxStar = 0;
};

struct PassConfig {
    int Position = 0;
    bool IsPayReward = false;
    int Need_points = 0;
    // This tier's points above the tier below it.
    int Tier_points = 0;
    RewardPackContainer Rewards{"TaskPass", ""};
};

// The task pass's rules as its remote configuration gives them.
class ActivityConfig_TaskPass : public ActivityConfigBase {
public:
    explicit ActivityConfig_TaskPass(const std::string& text);

    DateTimeOffset StartDate = DateTimeOffset::MinValue();
    DateTimeOffset EndDate = DateTimeOffset::MinValue();
    int Cycle = 0;
    OrderedMap<std::string, TaskConfig> TaskConfigs;
    // By type, then by target.
    OrderedMap<std::string, OrderedMap<std::string, std::vector<std::string>>> TaskIDs_ByType;
    int PayID = 0;
    OrderedMap<int, PassConfig> PassConfigs;

private:
    void Parse(const Json& config);
};

struct TaskData {
    std::string id;
    int progress = 0;
    int finishStar = 0;
};

// The player's state in the current cycle of the task pass, kept with the camp.
class ActivityData_TaskPass : public ActivityDataBase {
public:
    static constexpr int kDataVersion = 1;
    static constexpr const char* Key_Version = "A_TaskPass_Version";
    static constexpr const char* Key_EndDate = "A_TaskPass_EndDate";
    static constexpr const char* Key_TotalPayCount = "A_TaskPass_TotalPayCount";
    static constexpr const char* Key_IsPay = "A_TaskPass_IsPay";
    static constexpr const char* Key_Points = "A_TaskPass_Points";
    static constexpr const char* Key_TaskDatas = "A_TaskPass_TaskDatas";
    static constexpr const char* Key_CollectedPass = "A_TaskPass_CollectedPass";

    int DataVersion() const override { return kDataVersion; }
    void LoadFromLocal() override;
    // Saves at once, as after a claim or a purchase.
    void SaveToLocal() override;
    // Keeps the state for the next save of play, as after a game action.
    void SaveProgress();
    // A pass bought while the activity is not running, written straight to the store.
    static void SavePayPass();
    static Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const Json& data);

    DateTimeOffset EndDate = DateTimeOffset::MinValue();
    int totalPayCount = 0;
    bool isPay = false;
    int points = 0;
    OrderedMap<std::string, TaskData> taskDatas;
    std::set<int> collectedPass;

private:
    void WriteKeys() const;
};

// One task as the panel shows it: the star being worked on, its count and points, and whether it can be claimed.
struct TaskInfo {
    TaskInfo(std::string id, std::string type, std::string target, std::string icon, std::string description)
        : TaskID(std::move(id)),
          Type(std::move(type)),
          Target(std::move(target)),
          Icon(std::move(icon)),
          Description(std::move(description)) {}

    std::string TaskID, Type, Target, Icon, Description;
    int targetRewardPoint = 0;
    int finishStar = 0;
    int MaxStar = 0;
    int targetStar = 1;
    int targtCount = 0;
    int progress = 0;
    bool CanClaim = false;
    bool IsFinish = false;
};

struct PassInfo {
    int Position = 0;
    bool IsPayReward = false;
    int NeedPoints = 0;
    int TierPoints = 0;
    RewardPackContainer Rewards;
    bool HasClaimed = false;
};

// The current cycle as the game sees it. Its rows stay the same objects for one initialization and change in place.
struct TaskPassInfo {
    bool HasTaskCanClaim() const;
    bool HasPassCanClaim() const;

    DateTimeOffset StartDate, EndDate;
    bool IsPay = false;
    int payCounts = 0;
    int PayID = 0;
    int Points = 0;
    OrderedMap<std::string, Shared<TaskInfo>> CurrentTasks;
    OrderedMap<int, Shared<PassInfo>> CurrentPass;
};

// A pass of tasks over a window that repeats: task stars give points, points reach tiers of free and paid rewards,
// and the paid tiers need the pass, bought or, after four bought ones, free. It grants nothing itself.
class Activity_TaskPass : public CycledActivity, public SingletonClass<Activity_TaskPass> {
public:
    static constexpr int kPaidPassesBeforeFree = 3;

    Shared<TaskPassInfo> GetCurrentInfo() const;
    bool AddTaskFinishCount(const std::string& taskID, int count);
    bool AddTaskFinishCount(const std::string& type, const std::string& target, int count);
    // Takes a count off a task again, never below none.
    bool TakeBackTaskFinishCount(const std::string& taskID, int count);
    bool ClaimTaskReward(const std::string& taskID);
    bool TryClaimPassReward(int position);
    bool CanClaimFreePass() const;
    bool TryClaimFreePass();
    void OnBuyPassComplete();
    void RefreshCurrentPay();

    Shared<ActivityConfig_TaskPass> ActivityConfig;
    Shared<ActivityData_TaskPass> ActivityData;

protected:
    ActivityModuleState ReadConfig(const std::string& remoteConfig) override;
    bool LoadData() override;
    bool FindWindow(DateTimeOffset now) override;
    DateTimeOffset WindowEnd() const override { return m_info->EndDate; }
    DateTimeOffset& StoredEnd() override { return ActivityData->EndDate; }
    void ClearCycle() override;
    void SaveData() override { ActivityData->SaveToLocal(); }
    void BuildView() override;

private:
    void RefreshCurrentTask();

    Shared<TaskPassInfo> m_info;
};
