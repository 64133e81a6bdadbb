/*
 * Connects what spending, shopping, goals, levels and purchases report to the passes and seasonal
 * events that count it. The functions are listeners, each handing one event on to one or more
 * managers, and `kRulesHeard` adds them all while the program's static objects are initialized. No
 * counts are kept here; they belong to the managers.
 */
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/Level.h"

// The passes and events count what the player does under the rules below them: the rules tell what happened through
// events of their own, and the passes and events hear them here from the start of the program, each in a fixed order.
namespace {

// TakeBackSpending tells the same four managers, so a manager added here needs a line there too,
// or a refund would not reach it.
void CountSpending(GameActionTypeID action, int amount) {
    NewPassManager::Instance()->RegistSpendAction(action, amount);
    ChristmasPartyActivity::Instance()->RegistSpendAction(action, amount);
    SevenDayTaskManager::Instance()->SatisfyAction_CurrencySpend(action, amount);
    ActivitySystem_FindTreasure::Instance()->FindTreasure_GoalAction(action, amount);
}

// Passes on the key and the amount of a count that a refund takes back, in the order that
// CountSpending uses.
void TakeBackSpending(std::string key, int added) {
    NewPassManager::Instance()->TakeBackSpent(key, added);
    ChristmasPartyActivity::Instance()->TakeBackSpent(key, added);
    SevenDayTaskManager::Instance()->TakeBackSpent(key, added);
    ActivitySystem_FindTreasure::Instance()->FindTreasure_TakeBackSpent(key, added);
}

void CountShopping(const Shared<MatchObjectDefinition>& object, bool tasksCount) {
    constexpr auto kShopping = GameActionTypeID::ShopShopping;
    ChristmasPartyActivity::Instance()->RegistAction(kShopping);
    // The party hears of each settled spend; the tasks and the treasure hunt hear only of one that
    // also carries `kShoppingTasks`.
    if (!tasksCount)
        return;
    SevenDayTaskManager::Instance()->SatisfyAction_Shopping(object);
    ActivitySystem_FindTreasure::Instance()->FindTreasure_CategoryBasedGoalAction(kShopping, object);
}

// An action that has no case here ends in `default` and reaches none of the managers.
void CountGoalAction(GameActionTypeID action, Ref<DrawnObject> object) {
    switch (action) {
    case GameActionTypeID::HealLandCell:
        ChristmasPartyActivity::Instance()->RegistAction(action);
        BattlePassActivity::Instance()->HealLandCell();
        SevenDayTaskManager::Instance()->SatisfyAction_HealCell();
        ActivitySystem_FindTreasure::Instance()->FindTreasure_GoalAction(action, 1);
        break;
    // The two actions share one call, which is given the action to tell them apart.
    case GameActionTypeID::HealAllLand:
    case GameActionTypeID::KillZarorods: BattlePassActivity::Instance()->GenericSatisfyOnce_GoalChecker(action); break;
    case GameActionTypeID::MatchOnDeadLand:
        BattlePassActivity::Instance()->MatchOnDeadLand(object);
        SevenDayTaskManager::Instance()->SatisfyAction_MatchOnDeadLand(object);
        break;
    case GameActionTypeID::DragonPower: SeasonIslandSystem::Instance()->RefreshPowerEnoughUIOpen(); break;
    default: break;
    }
}

void CountWonLevel(const std::string& levelID) {
    constexpr auto kComplete = GameActionTypeID::CompleteLevel;
    ChristmasPartyActivity::Instance()->RegistAction(kComplete);
    // One win calls both overloads, the first with the level's ID and the second without it.
    SevenDayTaskManager::Instance()->SatisfyAction_CompleteLevel(levelID);
    SevenDayTaskManager::Instance()->SatisfyAction_CompleteLevel();
    ActivitySystem_FindTreasure::Instance()->FindTreasure_GoalAction(kComplete, 1);
}

void CountPurchase() {
    SevenDayTaskManager::Instance()->SatisfyAction_Purchase();
}

// A delivered shop pack counts as shopping for the party alone, not for the tasks or the treasure
// hunt.
void CountShopPack() {
    ChristmasPartyActivity::Instance()->RegistAction(GameActionTypeID::ShopShopping);
}

// The commas run the additions from left to right, and the closing `true` gives the constant its
// value. The constant is there for that side effect and is not read, hence the attribute.
[[maybe_unused]] const bool kRulesHeard =
    (Currencies::OnSpent.Add(&CountSpending), Currencies::OnSpentTakenBack.Add(&TakeBackSpending),
     Spend::OnSettled.Add(&CountShopping), GoalManager::OnCounted.Add(&CountGoalAction),
     Level::OnWinCounted.Add(&CountWonLevel), Billing::OnPurchased.Add(&CountPurchase),
     PurchaseDelivery::OnShopPackDelivered.Add(&CountShopPack), true);

} // namespace
