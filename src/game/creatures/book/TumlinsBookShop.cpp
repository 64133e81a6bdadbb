#include "game/creatures/book/TumlinsBookShop.h"

#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/spend/Spend.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/world/objects/DrawnObject.h"

namespace TumlinsBookShop {

// The seven-day tasks and the treasure hunt count the egg as the player presses, before any confirmation, so that
// the settled purchase counts for the holiday party alone.
Ref<DrawnObject> BuyEgg(const ShopMenu_ItemDefinition& entry, int cost, Vec2 near) {
    Ref<DrawnObject> egg;
    Spend{.currency = entry.CurrencyType,
          .cost = cost,
          .spendType = EnumEconSpendType::BUY_ITEM,
          .object = entry.ObjectDef,
          .tracked = true,
          .history = true,
          .costRiseTag = entry.HasPermaCostIncrement() ? entry.PermaIncrementTag : "",
          .costRise = entry.HasPermaCostIncrement() ? entry.PermaCostIncrement : 0,
          .counts = Spend::kShoppingGoal | Spend::kSettled,
          .grant =
              [&entry, near, &egg] {
                  egg = DrawnObject::CreateInFreeCell(entry.PrefabName(), "ParticleRoot_ShopBuyImpact", true, true,
                                                      true, {near.x, near.y, 0}, 0.5f);
                  return true;
              }}
        .Make();
    return egg;
}

} // namespace TumlinsBookShop
