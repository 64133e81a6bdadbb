#pragma once

#include "game/core/data/RewardLine.h"
#include "game/core/patterns/Singleton.h"

// One daily ad task: its rewards are paid once for every `needwatchTimes` watches, `limitCollectTimes` times a day.
class ADShop_Task {
public:
    std::string taskKey;
    std::vector<RewardLine> rewardItems;
    int limitCollectTimes = 0;
    int needwatchTimes = 0;
    int todayTotalCollectTimes = 0;
    int todayTotalWatchADTimes = 0;

    // "item1" to "item10" of a remote value, in that order; an absent member is skipped.
    static OrderedMap<std::string, Shared<ADShop_Task>> ParseTable(const Json& value);
    bool IsFinished() const { return todayTotalCollectTimes >= limitCollectTimes; }
    // The ad key under which the task's last watch is kept.
    std::string AdKey() const { return "ADShop_" + taskKey; }
    // Pays once more when a whole further round of watches has been made.
    bool CanCollect() const {
        return needwatchTimes >= 1 && todayTotalWatchADTimes > 0 &&
               todayTotalCollectTimes < todayTotalWatchADTimes / needwatchTimes;
    }
    // The watches shown towards the next collect.
    int ShownWatchCount() const;
    std::string RewardText() const;
};

// The daily tasks that pay for watching ads: five drawn each UTC day from a remote pool.
class ADShopSystem : public SingletonClass<ADShopSystem> {
public:
    using TaskDict = OrderedMap<std::string, Shared<ADShop_Task>>;
    static constexpr int kTasksPerDay = 5;
    static constexpr int kDefaultCoolDown = 300;

    static inline bool isInitData = false;
    // A watched task has paid out, so that the daily activity's badge may change.
    static inline Event<> OnTaskPaid;
    // The tasks were counted again: whether any of today's can be watched now.
    static inline Event<bool> OnTasksCounted;

    static void RefreshData(bool forceUpdate = false);
    static bool IsTodayAllCollected();

    void LoadData();
    void SaveData() const;
    void CalculateDate();
    TaskDict RandomAdShopTask(int taskNum) const;
    // The task of today's shop under that key, or null.
    Shared<ADShop_Task> FindTask(const std::string& taskKey) const;
    // Counts a finished watch of the task, and pays it when a round is complete. False when the task is not today's.
    bool OnTaskWatched(const std::string& taskKey, const std::vector<RewardLine>& rewards);
    // Pays the rewards when the task of today has a payout due.
    void TryCollect(const std::string& taskKey, const std::vector<RewardLine>& rewards);
    bool CanWatch(const ADShop_Task& task) const;
    TimeSpan CoolDown() const { return TimeSpan::FromSeconds(watchADIntervelCD); }

    std::optional<TaskDict> adShopTaskDict;
    TaskDict adShopRandomDict;
    int watchADIntervelCD = kDefaultCoolDown;
    DateTime lastWatchDateTime = DateTime::MinValue();
    int index = 0;
};
