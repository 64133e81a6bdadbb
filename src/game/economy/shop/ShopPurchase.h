#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/services/analytics/EconomyReasons.h"

class MatchObjectDefinition;

// The steps that every way of buying an object for coins, stone or gems shares.
namespace ShopPurchase {

// Like any price, but a cost of nothing reads as free.
void ShowPrice(Ref<PriceButton> button, CurrencyID currency, int cost);
// Tells the player and analytics when the balance does not cover the cost.
bool CheckBalance(CurrencyID currency, int cost);
// Asks before gems are spent; any other price is accepted at once.
void Confirm(const Shared<MatchObjectDefinition>& object, CurrencyID currency, int cost, Action<> accepted,
             Action<> cancelled);
// The world point in the middle of what a panel of that height leaves of the screen.
Vec3 DropPoint(int panelPixels);
// Raised as an object bought for a price is settled, with how it was paid for: the events count the shopping.
inline Event<const Shared<MatchObjectDefinition>&, EnumEconSpendType> OnSettled;
// Takes the price of an object that is now on the board, and reports the purchase.
void Settle(const Shared<MatchObjectDefinition>& object, CurrencyID currency, int cost, EnumEconSpendType spendType);

} // namespace ShopPurchase
