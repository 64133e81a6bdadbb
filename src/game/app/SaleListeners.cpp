/*
 * Pays for a sold object and counts the sale towards the goals. Install adds Sold to the sale
 * event of drawn objects, and from then on a sale runs it with the object and its price.
 */
#include "game/app/SaleListeners.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/world/objects/DrawnObject.h"

namespace {

void Sold(Ref<DrawnObject> object, int emblems) {
    // A sale for nothing grants no currency, but it still counts as a sale for the goals below.
    if (emblems > 0)
        Currencies::Grant(CurrencyID::Emblems, emblems, EnumEconEarnType::SELL, object);
    constexpr GameActionTypeID kSold = GameActionTypeID::SellAnyItem;
    if (const Ref<DailyGoalsManager> dailyGoals = DailyGoalsManager::Instance())
        dailyGoals->RegistActionSatisfyOnce(kSold);
    ChristmasPartyActivity::Instance()->RegistAction(kSold);
    SevenDayTaskManager::Instance()->SatisfyAction_SellAnyItem();
    ActivitySystem_FindTreasure::Instance()->FindTreasure_GoalAction(kSold, 1);
}

} // namespace

void SaleListeners::Install() {
    static bool s_installed = false;
    // The exchange returns the old flag, so a second Install adds no second listener, which would
    // pay twice.
    if (!std::exchange(s_installed, true))
        DrawnObject::OnSold.Add(&Sold);
}
