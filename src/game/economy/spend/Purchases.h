#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"

class ChallengeLevelData;
class Component_KeyObject;
class DrawnObject;
class Goal;
class MatchObjectDefinition;
struct FarmEventBaseData;

// The purchases of the features below the economy: the camp's objects, the levels and the goals. Their rules know
// their goods and no price, since the wallet stands above them; here each purchase charges, grants through the
// feature's own rule, marks and counts in one spend and one save, and their panels call these. Each is false, with
// nothing done, when the balance does not cover the cost.
namespace Purchases {

// A star goal of the area completed now for its skip price in gems.
bool BuySkippedGoal(const Shared<Goal>& goal);
// A step of the daily goals' circle paid a second time for gems: its reward again, shown flying from `position`.
bool BuyDailyStepAgain(int step, Vec3 position);
// A trade board's order paid with the coins or the stone it asks: the order done and its reward paid.
bool BuyTradeOrder(const FarmEventBaseData& order, int slot);
// A locked slot of the trade board opened for gems.
bool BuyTradeSlot(int slot, int gems);
// The reward of a won challenge stage doubled for gems: two copies sent home where the stage's win sends one.
bool BuyDoubleChallengeReward(const ChallengeLevelData& stage);
// An object picked to take home from a level, for its price: nothing is granted here, the menu records the pick with
// the charge in the same frame. The receipt gives the charge back when the pick is put back; none for a failed spend.
std::optional<Currencies::Receipt> BuyBringHomePick(const Shared<MatchObjectDefinition>& object, CurrencyID currency,
                                                    int cost);
// A building upgraded now to `upgraded` for its strength in gems.
bool BuyBuildingUpgrade(Ref<DrawnObject> building, const Shared<MatchObjectDefinition>& upgraded);
// A glass case's copy bought for gems: the case replaced by the paid one that opens into `copy`.
bool BuyDupeCase(Ref<DrawnObject> glassCase, const Shared<MatchObjectDefinition>& copy);
// A keyed fog lifted for gems without its key.
bool BuyCloudUnlock(Ref<Component_KeyObject> key, int gems);
// A kind met in play unlocked in the discovery book: it leaves the list and pays its gems, once. False, with nothing
// paid, when it was not waiting there.
bool ClaimDiscovery(const Shared<MatchObjectDefinition>& kind);

} // namespace Purchases
