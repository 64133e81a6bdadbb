#pragma once

#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

class ConfigRow;
class RewardItem;

// One row of the table "BattlePass": what a level of the monthly pass asks for, and its free, gold and premium
// reward for each month of the year.
class BattlePassData {
public:
    static constexpr int LEVEL_MAX = 30;
    static constexpr int kMonths = 12;
    static constexpr const char* kTableName = "BattlePass";
    static constexpr const char* kRewardSource = "battlepass";

    static Shared<BattlePassData> GetData(int level);
    static void LoadExcelRowData(const ConfigRow& row);
    static void Clear() {
        dataConfig.Clear();
        ++revision;
    }

    GameActionTypeID TaskType() const { return levelTaskType; }
    CategoryID TargetCategory() const { return levelTargetCategory; }
    int TimesToComplete() const { return levelTimesToComplete; }
    const std::string& LocKeyText() const { return levelTasklocKeyText; }

    int level = 0;
    int score = 0;
    // Index month - 1; an entry is null when its cells are blank.
    std::vector<Shared<RewardItem>> normalRewardMonthly;
    std::vector<Shared<RewardItem>> payRewardMonthly;
    std::vector<Shared<RewardItem>> payPremiumRewardMonthly;
    GameActionTypeID levelTaskType = GameActionTypeID::None;
    CategoryID levelTargetCategory = CategoryID::NONE;
    int levelTimesToComplete = 0;
    std::string levelTasklocKeyText;

    static inline OrderedMap<int, Shared<BattlePassData>> dataConfig;
    // Counts the changes of the table, so that what is worked out from it can tell that it was read again.
    static inline int revision = 0;
};
