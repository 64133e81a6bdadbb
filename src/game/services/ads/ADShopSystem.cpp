/*
 * Runs a daily set of ad tasks, from the remote pool through the draw and the counting of watches
 * to the payout. RefreshData is the entry point: it loads the pool, lets LoadData put back the
 * saved tasks, has CalculateDate draw new ones on a new day, then counts what can be watched now.
 * The day's tasks are the same shared objects as those in the pool, so a count changed through one
 * dictionary shows in the other. OnTaskWatched and TryCollect change those counts and save after
 * each change.
 */
#include "game/services/ads/ADShopSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/random/RandomUtil.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/helpers/UIGlobal.h"

// The tasks are drawn into the world's own shop: the next world's is drawn again on its first refresh.
AT_START_UP(Engine::OnWorldEnd([] { ADShopSystem::isInitData = false; }));

OrderedMap<std::string, Shared<ADShop_Task>> ADShop_Task::ParseTable(const Json& value) {
    OrderedMap<std::string, Shared<ADShop_Task>> tasks;
    if (!value.IsObject())
        return tasks;
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "item" + ToText(i);
        if (!value.Has(key))
            continue;
        const Json& member = value[key];
        auto task = MakeShared<ADShop_Task>();
        task->taskKey = key;
        task->needwatchTimes = member["time"].AsInt();
        task->limitCollectTimes = member["limit"].AsInt();
        for (const char* bonus : {"bonus1", "bonus2", "bonus3"}) {
            // "gold,5" gives five of gold and "gold,x" gives a count of 0, while a text that
            // doesn't split into exactly two parts adds no reward.
            const std::vector<std::string> parts = Text::Split(member[bonus].AsString(), ',');
            if (parts.size() == 2)
                task->rewardItems.push_back({parts[0], Parse::Int(parts[1]).value_or(0)});
        }
        tasks.Set(key, task);
    }
    return tasks;
}

int ADShop_Task::ShownWatchCount() const {
    // Keeps the remainder below from dividing by zero.
    if (needwatchTimes <= 0)
        return todayTotalWatchADTimes;
    // With 3 watches needed, 7 made show as 1 towards the next payout; a finished task shows a
    // full 3 of 3.
    return IsFinished() ? needwatchTimes : todayTotalWatchADTimes % needwatchTimes;
}

std::string ADShop_Task::RewardText() const {
    return Text::Join(";", Lists::Select(rewardItems, [](const RewardLine& item) {
                          return Concat(item.prefabName, ',', item.count);
                      }));
}

void ADShopSystem::RefreshData(bool forceUpdate) {
    const Ref<ADShopSystem> shop = Instance();
    // The day and the cooldowns are both judged by server time, so without it the shop is emptied
    // and nothing is counted or announced.
    if (!TimeSystem::IsGetServerSuccess()) {
        shop->adShopTaskDict = TaskDict();
        return;
    }
    // A value of 1 or less keeps the cooldown already in force, at first the default.
    if (const int coolDown = ZentaSdk::Instance()->GetRemoteConfigInt("ad_shop_cd"); coolDown > 1)
        shop->watchADIntervelCD = coolDown;
    if (!isInitData || forceUpdate) {
        TaskDict list = RemoteConfig::TryGetADShopDict();
        // Leaving before isInitData is set makes the next refresh try the remote table again.
        if (list.empty())
            return;
        shop->adShopRandomDict = RemoteConfig::TryGetADShopRandomDict();
        shop->adShopTaskDict = std::move(list);
        shop->LoadData();
    }
    // Must follow LoadData, which brings back the date that decides whether the saved tasks still
    // hold.
    shop->CalculateDate();
    shop->index = 0;
    for (const auto& [key, task] : *shop->adShopTaskDict) {
        if (!task->IsFinished() && shop->CanWatch(*task))
            ++shop->index;
    }
    OnTasksCounted.Raise(shop->index > 0);
    isInitData = true;
}

// The cooldown length is shared, but the last watch is kept under each task's own ad key, so
// watching one task doesn't block the others.
bool ADShopSystem::CanWatch(const ADShop_Task& task) const {
    return AdManager::JustifyCanWatchADNow_ByServerTime(task.AdKey(), CoolDown(), TimeSystem::ServerUtcNow());
}

void ADShopSystem::LoadData() {
    const Shared<SaveData_ADShop> record = ZoSaveLoad::LoadADShop();
    if (!adShopTaskDict || !record)
        return;
    lastWatchDateTime = record->lastWatchDateTime;
    // The full remote list stands only when there is no record; otherwise it gives way to the
    // saved tasks in their saved order.
    adShopTaskDict->clear();
    for (const Shared<SaveData_ADShopInfo>& info : record->adShopInfoList) {
        const Shared<ADShop_Task>* pooled = info ? adShopRandomDict.Find(info->taskKey) : nullptr;
        // A saved task whose key has left the remote pool is dropped.
        if (!pooled)
            continue;
        (*pooled)->todayTotalCollectTimes = info->todayTotalCollectTimes;
        (*pooled)->todayTotalWatchADTimes = info->todayTotalWatchADTimes;
        adShopTaskDict->Set(info->taskKey, *pooled);
    }
}

// Stores just keys and counts. Rewards and limits come from the pool on loading, so a saved task
// follows the current remote values.
void ADShopSystem::SaveData() const {
    auto record = MakeShared<SaveData_ADShop>();
    record->lastWatchDateTime = lastWatchDateTime;
    if (adShopTaskDict) {
        for (const auto& [key, task] : *adShopTaskDict) {
            auto info = MakeShared<SaveData_ADShopInfo>();
            info->taskKey = key;
            info->todayTotalCollectTimes = task->todayTotalCollectTimes;
            info->todayTotalWatchADTimes = task->todayTotalWatchADTimes;
            record->adShopInfoList.push_back(info);
        }
    }
    ZoSaveLoad::SaveADShop(record);
}

void ADShopSystem::CalculateDate() {
    const DateTime now = TimeSystem::ServerUtcNow();
    if (UIGlobal::IsDateTimeToday_ServerUtc(lastWatchDateTime, now))
        return;
    adShopTaskDict = RandomAdShopTask(kTasksPerDay);
    // The drawn tasks are the pool's own objects and may still carry counts from an earlier day.
    for (const auto& [key, task] : *adShopTaskDict)
        task->todayTotalCollectTimes = task->todayTotalWatchADTimes = 0;
    // Also marks the day as drawn: without it, the next refresh would draw again and wipe the
    // counts.
    lastWatchDateTime = now;
    SaveData();
}

ADShopSystem::TaskDict ADShopSystem::RandomAdShopTask(int taskNum) const {
    // A pool that holds no more than a day's tasks gives the day all of them, in pool order.
    if (adShopRandomDict.Count() <= taskNum)
        return adShopRandomDict;
    std::vector<std::string> keys;
    for (const auto& [key, task] : adShopRandomDict)
        keys.push_back(key);
    // Shuffling the keys and taking the first ones draws without repeats. The early return above
    // guarantees more keys than are taken, so the indexing stays in range.
    keys = Oxa::RandomUtil::RandomizedListCopy(std::move(keys));
    TaskDict drawn;
    for (int i = 0; i < taskNum; ++i)
        drawn.Set(keys[i], *adShopRandomDict.Find(keys[i]));
    return drawn;
}

Shared<ADShop_Task> ADShopSystem::FindTask(const std::string& taskKey) const {
    const Shared<ADShop_Task>* task = adShopTaskDict ? adShopTaskDict->Find(taskKey) : nullptr;
    return task ? *task : nullptr;
}

bool ADShopSystem::OnTaskWatched(const std::string& taskKey, const std::vector<RewardLine>& rewards) {
    const Shared<ADShop_Task> task = FindTask(taskKey);
    if (!task)
        return false;
    lastWatchDateTime = TimeSystem::ServerUtcNow();
    // CanWatch reads this time back, which starts the task's cooldown.
    AdManager::SaveAD_DateTime_ByServerTime(task->AdKey(), lastWatchDateTime);
    // Has to come before TryCollect, which compares the watches with the payouts: with 3 needed,
    // the third watch makes 3 / 3 = 1 round against 0 payouts, and so pays.
    ++task->todayTotalWatchADTimes;
    SaveData();
    TryCollect(taskKey, rewards);
    return true;
}

void ADShopSystem::TryCollect(const std::string& taskKey, const std::vector<RewardLine>& rewards) {
    const Shared<ADShop_Task> task = FindTask(taskKey);
    if (!task || !task->CanCollect())
        return;
    // Pays what the caller passed in, not the task's own rewardItems, and one round at most per
    // call.
    UIGlobal::GiveReward_WithTip(AdManager::AdRewardTip(), rewards, EnumEconEarnType::AD_SHOP, false, true);
    ++task->todayTotalCollectTimes;
    SaveData();
}

bool ADShopSystem::IsTodayAllCollected() {
    // The answer may be asked for before any refresh has run, so the tasks are loaded first.
    if (!isInitData)
        RefreshData(false);
    const Ref<ADShopSystem> shop = Instance();
    if (!shop->adShopTaskDict)
        return true;
    for (const auto& [key, task] : *shop->adShopTaskDict) {
        if (!task->IsFinished())
            return false;
    }
    return true;
}
