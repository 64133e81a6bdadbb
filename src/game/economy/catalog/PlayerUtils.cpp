/*
 * Stores run-time products in the preferences by pay ID and restores them, tests the age of the
 * first session, and collects market prices for objects.
 */
#include "game/economy/catalog/PlayerUtils.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

std::string StoredProductKey(int payId) {
    return Concat("PremiumPack_", payId);
}

} // namespace

bool PlayerUtils::IsPremiumLand4AfterSevenDays() {
    return InnerMetrics::FirstSession().DaysToNow() > 6;
}

void PlayerUtils::SavePremiumCurrencyPackDefinitionPrefs(const Shared<PremiumCurrencyPackDefinition>& product,
                                                         bool cover) {
    // Without cover an earlier record under the same pay ID stays as it is; with it the new
    // payload replaces the old one.
    if (const std::string key = StoredProductKey(product->PayID); cover || !Preferences::HasKey(key))
        Preferences::SetString(key, Billing::Instance()->GetPayLoadData(product));
}

Shared<PremiumCurrencyPackDefinition> PlayerUtils::GetPremiumCurrencyPackDefinitionPrefs(int payId) {
    Shared<BillingDataBase> product;
    // Only positive pay IDs are looked up. The parser hands its result back through product, which
    // starts out null.
    if (payId > 0)
        Billing::Instance()->ParsePayLoadData(payId, Preferences::GetString(StoredProductKey(payId)), product);
    return product.As<PremiumCurrencyPackDefinition>();
}

// The definition must not be null. Each one gets a price, but only nests enter the show list, and
// a repeated call adds no second entry there.
void MarketUtils::AddMarket(const Shared<MatchObjectDefinition>& definition) {
    Prices.Set(definition->PrefabName, definition->MarketPrice());
    if (definition->HasCategory(CategoryID::Nests))
        Lists::AddUnique(ShowList, definition->PrefabName);
}
