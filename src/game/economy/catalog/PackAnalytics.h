#pragma once

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

// The product as the purchase events tell it; null for a missing definition.
inline Shared<ZoAnalyticsHelper::PackFacts> AnalyticsPack(const Shared<PremiumCurrencyPackDefinition>& pack) {
    if (!pack)
        return nullptr;
    auto facts = MakeShared<ZoAnalyticsHelper::PackFacts>();
    facts->SaveID = pack->SaveID;
    facts->VantelID = pack->VantelID;
    facts->Cost = pack->Cost;
    facts->NumberOfGems = pack->NumberOfGems;
    facts->BundleItems = pack->BundleItems;
    facts->DebugAnalyticsStoreItemName = pack->DebugAnalyticsStoreItemName;
    return facts;
}
