#pragma once

#include "game/economy/rewards/RewardPackItem.h"

// One configured window of an activity, which may repeat every `cycleDate` days.
class ActivityOpenInfoItem {
public:
    ActivityOpenInfoItem(const std::string& start, const std::string& end, int cycle, bool assumeUtc);

    // Finds the repetition that is open at the server's time, or the next one.
    void RefreshDate();

    std::string startDateStr;
    std::string endDateStr;
    int cycleDate = 0;
    DateTimeOffset StartDate;
    DateTimeOffset EndDate;
    bool IsOpen = false;
    DateTimeOffset NextRefreshDate = DateTimeOffset::MaxValue();
};

// The windows of one activity, with the first open one summed up.
class ActivityOpenInfo {
public:
    // Null for text that is not a list of windows, each with a start and an end.
    static Shared<ActivityOpenInfo> ToInfo(const std::string& json, bool assumeUtc);
    // "yyMMdd" of the UTC date.
    static std::string ConvertDateToID(DateTimeOffset date);
    static bool ConvertIDToDate(const std::string& id, DateTimeOffset& date);

    void RefreshOpenInfo();

    std::vector<ActivityOpenInfoItem> OpenInfo;
    DateTimeOffset StartDate = DateTimeOffset::MaxValue();
    DateTimeOffset EndDate = DateTimeOffset::MaxValue();
    bool IsOpen = false;
    DateTimeOffset NextRefreshDate = DateTimeOffset::MaxValue();
};

// One week of the club's chest as the server reports it.
class LeagueWeeklyChestData {
public:
    static constexpr int kPointsToUnlock = 50;

    bool InitLeagueWeeklyChestData(const std::string& json, const std::vector<int>& chestLvConfig,
                                   const std::vector<RewardPackItem>& chestRewardConfig, const std::string& my_uid,
                                   DateTimeOffset endDate);
    bool UpdateLeagueWeeklyChestMemberstData(const std::string& json);
    void UpdateCollectedState(bool collected) { IsCollectedChest = collected; }
    bool IsUnlockLeagueWeeklyChest() const { return IsInitSuccess && WeeklyChestPoints_Myself >= kPointsToUnlock; }
    // Whether the club's points of the week reached the first chest level; below it the week holds no chest.
    bool ReachedAChestLevel() const;

    bool IsInitSuccess = false;
    std::string WeeklyID;
    std::string BelongToLeagueID;
    DateTimeOffset StartDate;
    DateTimeOffset EndDate;
    bool IsCollectedChest = false;
    OrderedMap<std::string, int> WeeklyChestPointsDataDict;
    int WeeklyChestPoints_Myself = 0;
    int WeeklyChestPoints_LeagueTotal = 0;
    std::vector<int> ChestLevelPointsConfig;
    std::vector<RewardPackItem> ChestLevelsRewardConfig;
    std::string my_uid;

private:
    bool ReadMembers(const Json& weeklyChest);
};
