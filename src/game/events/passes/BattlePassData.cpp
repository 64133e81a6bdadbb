/*
 * Fills the pass's level table one configuration row at a time and answers lookups by level. A row
 * becomes one entry holding the level's task and three reward lists of twelve months.
 */
#include "game/events/passes/BattlePassData.h"

#include "game/core/data/ConfigRow.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/world/globals/Globals.h"

namespace {

// A blank name gives null, which the caller still stores. Buff text selects RewardItemBuff, which
// is built without kRewardSource.
Shared<RewardItem> MonthReward(const std::string& name, int count, const std::string& buffText) {
    if (name.empty())
        return nullptr;
    if (!buffText.empty())
        return MakeShared<RewardItemBuff>(name, count, buffText);
    return MakeShared<RewardItem>(name, count, BattlePassData::kRewardSource);
}

} // namespace

Shared<BattlePassData> BattlePassData::GetData(int level) {
    // A level missing from the table answers null, so callers have to check.
    return dataConfig.ContainsKey(level) ? dataConfig.At(level) : nullptr;
}

void BattlePassData::LoadExcelRowData(const ConfigRow& row) {
    auto data = MakeShared<BattlePassData>();
    data->level = row.GetInt("Level");
    data->levelTaskType = Globals::GetEnumValue<GameActionTypeID>(row.GetString("Objective Type"));
    if (row.ContainsKey("Object Target Category"))
        data->levelTargetCategory = Globals::GetEnumValue<CategoryID>(row.GetString("Object Target Category"));
    // A count of zero or less leaves the default of 0.
    if (const int count = row.GetInt("Count"); count > 0)
        data->levelTimesToComplete = count;
    data->levelTasklocKeyText = row.GetString("Key - Text");
    for (int month = 1; month <= kMonths; ++month) {
        // The month number completes the column names, so month 3 reads "FreeItem3" and
        // "FreeItemCount3". Null rewards are pushed as well, which keeps index 2 on month 3.
        const std::string m = ToText(month);
        data->normalRewardMonthly.push_back(
            MonthReward(row.GetString("FreeItem" + m), row.GetInt("FreeItemCount" + m), ""));
        const std::string payName = row.GetString("BattlePassItem" + m);
        const int payCount = row.GetInt("BattlePassItemCount" + m);
        data->payRewardMonthly.push_back(MonthReward(payName, payCount, row.GetString("buff" + m)));
        // The premium reward shares the gold item's name. Its count falls back to the gold count,
        // while its buff has a column of its own.
        const int premiumCount = row.GetInt("AdvancedBattlePassItemCount" + m, payCount);
        data->payPremiumRewardMonthly.push_back(MonthReward(payName, premiumCount, row.GetString("advanced buff" + m)));
    }
    dataConfig.Set(data->level, data);
    ++revision;
}
