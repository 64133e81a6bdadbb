#pragma once

#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/world/definitions/CategoryID.h"

NAMED_ENUM(DailyGoalGroupID, None = 0, Easy = 1, Normal = 2, Permanent = 3, Hard = 4)

class DailyGoals;
class RewardItem;

// One kind of daily goal. The class also holds the built-in and the remote kinds, and chooses each day's goals.
class DailyGoalDefinition {
public:
    static void LoadDailyGoalsConfig();
    static bool TryGetDefinition(const std::string& id, Shared<DailyGoalDefinition>& definition);
    // From the remote values when they yield enough goals, else from the table. Empty when neither works.
    static std::vector<Shared<::DailyGoals>> SelectTodayGoals();

    static bool ParseRemoteConfig_DailyGoals(const std::string& json);
    static bool ParseRemoteConfig_DailyGoals_Override(const std::string& json);
    static bool SelectRemoteConfigList(std::vector<Shared<::DailyGoals>>& result);

    std::string GoalID;
    GameActionTypeID ObjectiveType = GameActionTypeID::None;
    std::string ObjectTargetPrefabName;
    CategoryID ObjectTargetCategory = CategoryID::NONE;
    int Count = 0;
    Shared<RewardItem> Reward1;
    std::string KeyDec;
    std::string IconPrefab;
    // The table group, or the remote difficulty from 1 to 3.
    DailyGoalGroupID Group = DailyGoalGroupID::None;

private:
    static std::vector<Shared<DailyGoalDefinition>> SelectList(std::vector<std::string> ids, int num);

    static inline std::map<std::string, Shared<DailyGoalDefinition>> DailyGoals;
    static inline std::map<DailyGoalGroupID, std::vector<std::string>> DailyGroups;
    static inline std::array<int, 3> DifficultCount = {};
    static inline OrderedMap<DailyGoalGroupID, std::vector<Shared<DailyGoalDefinition>>> remoteConfigDailyGoals;
};
