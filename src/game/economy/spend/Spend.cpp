/*
 * Carries out a spend in a fixed order: check the balance, run the grant, charge, write the marks,
 * raise the counts, ask for the save. What follows the balance check runs inside one
 * `SaveSet::Together`, and the counts are gathered into the receipt so that a refund can take them
 * back.
 */
#include "game/economy/spend/Spend.h"

#include "game/persistence/service/SaveSet.h"

#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/services/analytics/Track.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// Only fills fields; the marks are written when `Make` runs.
Spend& Spend::Marking(const ShopMenu_ItemDefinition& row) {
    if (row.HasLimit())
        limitCounted = row.PrefabName();
    if (row.HasPermaCostIncrement()) {
        costRiseTag = row.PermaIncrementTag;
        costRise = row.PermaCostIncrement;
    }
    return *this;
}

Spend::Made Spend::Make() const {
    // A cost of 0 or less skips this check, so a claim works with an empty wallet.
    if (cost > 0 && !Currencies::CanAfford(currency, cost))
        return {};
    bool granted = true;
    int moved = 0;
    Currencies::SpentCounts counted;
    SaveSet::Together([&] {
        // An unset `grant` counts as granted; one that answers false leaves before the charge.
        if (grant && !(granted = grant()))
            return;
        // Read after the grant, so that currency paid by the grant stays out of the receipt. From
        // 100, a grant of 10 and a cost of 30 go from 110 to 80, and `moved` is -30.
        const int before = Currencies::GetCurrencyAmount(currency);
        counted =
            spendType ? Currencies::Charge(currency, cost, *spendType) : Currencies::Charge(currency, cost, reason);
        moved = Currencies::GetCurrencyAmount(currency) - before;
        if (tracked && object)
            Track::PurchasedStoreOrBuildItem(object->PrefabName, cost, currency);
        if (!limitCounted.empty())
            ShopSaveManager::CountLimitedPurchase(limitCounted);
        if (costRise > 0)
            PermaCostIncManager::ItemPurchasedWithIncrementTag(costRiseTag, costRise);
        if (timedOffer)
            ShopSaveManager::PurchaseSmartTimedShopItem(*timedOffer);
        if (history && object)
            PurchaseHistoryManager::IncPurchaseCount(object->Name());
        // What the shopping adds to the counts goes into the receipt beside what the charge added.
        const Currencies::SpentCounts shopping = Currencies::Counting([&] {
            if (counts & kShoppingGoal)
                Currencies::NoteCounted(
                    DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::ShopShopping));
            if (counts & kSettled)
                OnSettled.Raise(object, (counts & kShoppingTasks) != 0);
        });
        counted.insert(counted.end(), shopping.begin(), shopping.end());
        SaveSet::Request(0);
    });
    return {granted, granted ? Currencies::Receipt(currency, moved, std::move(counted)) : Currencies::Receipt()};
}
