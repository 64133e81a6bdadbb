/*
 * Decides for each sales pack whether its offer is open, from level progress, dragon power,
 * tutorial state and the number of merges today. The merge count is stored with the time of its
 * last write, and it counts only while that time falls on the current server date.
 */
#include "game/economy/offers/GiftPackOpenAndPopManager.h"

#include "game/core/time/TimerSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kCountKey = "gift_vorivCount";
constexpr const char* kTimeKey = "gift_vorivTime";

// Without a LevelManager the result is 1, which keeps the level conditions of IsSalesGiftOpen
// closed.
int MaxUnlockedLevel() {
    const auto levels = LevelManager::Instance();
    return levels ? levels->maxUnlockLevelIndex : 1;
}

// A missing or unreadable time becomes the minimum date, which does not match today, so the stored
// count is treated as 0.
bool CountIsOfToday() {
    const auto stored = DateTimeOffset::TryParse(CampKeys::GetString(kTimeKey, "", CampKeys::From::KeyValueStore));
    const DateTimeOffset when = stored.value_or(DateTimeOffset::MinValue());
    return when.DateTime().Date() == TimerSystem::ServerUtcNow().UtcDateTime().Date();
}

} // namespace

int GiftPackOpenAndPopManager::TumlinPower() {
    return DrawnObject::TotalDragonPower;
}

int GiftPackOpenAndPopManager::VorivCount_today() {
    return CountIsOfToday() ? CampKeys::GetInt(kCountKey, 0, CampKeys::From::KeyValueStore) : 0;
}

// Time and count are written together, because the count has meaning only for the date stored
// beside it.
void GiftPackOpenAndPopManager::SetVorivCount_today(int count) {
    CampKeys::SetString(kTimeKey, TimerSystem::ServerUtcNow().ToString());
    CampKeys::SetInt(kCountKey, count);
}

// A count of 14 from today becomes 15, while a count of 14 from an earlier day starts again at 1.
void GiftPackOpenAndPopManager::AddVorivCount() {
    SetVorivCount_today(CountIsOfToday() ? VorivCount_today() + 1 : 1);
}

bool GiftPackOpenAndPopManager::IsSalesGiftOpen(const Shared<SalesPackData_Base>& data) {
    if (!data)
        return false;
    switch (data->PackType) {
    case SalesPackType::Increment: return MaxUnlockedLevel() > 4 && UIGlobal::GetHomeTumlinsPower() > 18;
    case SalesPackType::OnePack: break;
    default: return false;
    }
    const auto onePack = data.As<SalesPackData_OnePack>();
    if (!onePack)
        return false;
    // The keys are searched for inside the id, and the first match in this order decides. An id
    // that contains none of them is open without a condition.
    const std::string id = onePack->SalesID();
    if (Text::Contains(id, GiftKey_sales_weekly))
        return true;
    if (Text::Contains(id, GiftKey_sales_daily))
        return MaxUnlockedLevel() > 7 && !UI_TutorManager::GetTutorState(TutorStep::Tip_DailyTask);
    // Both comparisons are strict, so the offer needs a power of at least 30 and at least 15
    // merges today.
    if (Text::Contains(id, GiftKey_sales_gems))
        return TumlinPower() > 29 && VorivCount_today() > 14;
    if (Text::Contains(id, GiftKey_sales_tumlindiscount))
        return TumlinPower() > 49 && MaxUnlockedLevel() > 7 && NewComerGiftManager::Instance()->HasBought();
    return true;
}
