/*
 * Charges for the goods of several game features. Each `Buy` function fills a Spend with a price
 * and a `grant`, which as a rule calls the feature's own code, and hands back what `Make` answers.
 * `Make` checks the balance, runs the grant and then charges, all before it returns, so a grant
 * may capture parameters by reference. Where no currency is named the price is in
 * `CurrencyID::Premium`, the default of Spend. ClaimDiscovery goes the other way: it pays the
 * player and uses no Spend.
 */
#include "game/economy/spend/Purchases.h"

#include "game/core/play/PlayState.h"
#include "game/economy/spend/Spend.h"
#include "game/goals/daily/UIHelper.h"
#include "game/goals/level/Goal.h"
#include "game/goals/trade/Cargo.h"
#include "game/goals/trade/FarmPanelData.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/objects/DrawnObject.h"

namespace Purchases {

bool BuySkippedGoal(const Shared<Goal>& goal) {
    // `Skip` gives no result to test, so the grant answers true and only a short balance can stop
    // this spend.
    return Spend{.cost = goal->SkipCostGems,
                 .spendType = EnumEconSpendType::SKIP_GOAL,
                 .grant =
                     [&goal] {
                         goal->Skip();
                         return true;
                     }}
        .Make();
}

bool BuyDailyStepAgain(int step, Vec3 position) {
    // The price is looked up by `step`, so `step` must be one that the reward table holds.
    return Spend{.cost = UIHelper::GetDailyObjectivesRewards().at(step).m_gemsToAgain,
                 .grant =
                     [step, position] {
                         UIHelper::PayGemsAgainCompleteDaily(step, position);
                         return true;
                     }}
        .Make();
}

bool BuyTradeOrder(const FarmEventBaseData& order, int slot) {
    // The order sets its own price: the requested item decides the currency and the requested
    // amount is the cost. An order for 30 of an item takes 30 of that item's currency, after
    // CompleteTrade has run.
    return Spend{.currency = Cargo::CurrencyOf(order.Requested_Item_ID),
                 .cost = order.Requested_Amount,
                 .reason = "farm_trade",
                 .grant =
                     [&order, slot] {
                         FarmPanelManager::Instance()->CompleteTrade(order, slot);
                         return true;
                     }}
        .Make();
}

bool BuyTradeSlot(int slot, int gems) {
    const bool made = Spend{
        .cost = gems, .reason = "farm_unlock", .grant = [slot] {
            // Runs inside the spend and before the gems are taken, so it is not reached when the
            // balance is short.
            FarmPanelManager::Instance()->CostCallback(slot);
            return true;
        }}.Make();
    FarmPanelManager::ReportSlot("farm_unlock_bygems", slot);
    return made;
}

bool BuyDoubleChallengeReward(const ChallengeLevelData& stage) {
    return Spend{.cost = stage.RewardDupeCostGems,
                 .spendType = EnumEconSpendType::DOUBLE_REWARD,
                 .grant =
                     [&stage] {
                         // Both copies are added within the grant, so they share one save with the
                         // charge. The cost is for the pair, not for each copy.
                         for (int copy = 0; copy < 2; ++copy)
                             SaveLoad::AddItemToSavedBringHomeRewards(stage.Reward->PrefabName);
                         return true;
                     }}
        .Make();
}

std::optional<Currencies::Receipt> BuyBringHomePick(const Shared<MatchObjectDefinition>& object, CurrencyID currency,
                                                    int cost) {
    // The grant does nothing and answers true, so the spend is only a charge with a receipt.
    const Spend::Made made = Spend{
        .currency = currency, .cost = cost, .spendType = EnumEconSpendType::BRING_HOME, .object = object, .grant = [] {
            return true;
        }}.Make();
    // A failed spend holds an empty receipt; giving no value instead keeps the caller from
    // recording it as a charge.
    if (!made)
        return std::nullopt;
    return made.charge;
}

bool BuyBuildingUpgrade(Ref<DrawnObject> building, const Shared<MatchObjectDefinition>& upgraded) {
    // Strength and definition are read while the Spend is being filled, before the grant destroys
    // the building. The cast drops any fraction: a strength of 12.8 would cost 12.
    return Spend{.cost = static_cast<int>(building->Strength()),
                 .spendType = EnumEconSpendType::UPGRADE_ZEN_TEMPLE,
                 .object = building->Definition,
                 .grant =
                     [&building, &upgraded] {
                         building->DestroyAndReplaceWith(upgraded);
                         return true;
                     }}
        .Make();
}

bool BuyDupeCase(Ref<DrawnObject> glassCase, const Shared<MatchObjectDefinition>& copy) {
    // The price is taken at the moment of buying, as it depends on whether play is in an event
    // area.
    return Spend{.cost = copy->GetDupeCostGems(PlayState::InAnEventArea()),
                 .spendType = EnumEconSpendType::DUPLICATE,
                 .object = copy,
                 .grant =
                     [&glassCase, &copy] {
                         ZoProgressionDupeController::ReplaceWithPaidCase(glassCase, copy);
                         return true;
                     }}
        .Make();
}

bool BuyCloudUnlock(Ref<Component_KeyObject> key, int gems) {
    return Spend{.cost = gems,
                 .spendType = EnumEconSpendType::OPEN_CLOUD,
                 .grant =
                     [&key, gems] {
                         if (key)
                             key->PayUnlockKeyObject(gems);
                         return true;
                     }}
        .Make();
}

bool ClaimDiscovery(const Shared<MatchObjectDefinition>& kind) {
    // The gems are paid only after a removal, so a kind that has left the list pays nothing on a
    // later call.
    if (!Lists::Remove(ItemDiscoveries::NewDiscoveryList, kind))
        return false;
    Currencies::Grant(CurrencyID::Premium, ItemDiscoveries::k_gemsForDiscovery, "TriggerUnlock");
    return true;
}

} // namespace Purchases
