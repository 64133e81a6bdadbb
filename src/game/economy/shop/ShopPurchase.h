#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/spend/Spend.h"
#include "game/services/analytics/EconomyReasons.h"

class MatchObjectDefinition;
class ShopMenu_ItemDefinition;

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
// A sale of the shop's tabs: told to analytics, in the purchase history, counted by the daily goals and as settled,
// and for a spend of the type `BUY_ITEM` by the tasks too. Its grant puts the object on the board and plays the
// shop's sound.
Spend Sale(const Shared<MatchObjectDefinition>& object, CurrencyID currency, int cost, EnumEconSpendType spendType,
           std::function<bool()> drop);

// A chest of the level's shop on the HUD bought for its row's price: dropped near `middle`, or, with no cell free,
// nothing dropped and nothing charged. It counts no shopping for the goals and the events, as the shop's tabs do.
bool BuyLevelChest(const ShopMenu_ItemDefinition& item, Vec2 middle);
// The energy that a watched ad pays: one, to the wallet.
void ClaimAdEnergy();

} // namespace ShopPurchase
