#pragma once

#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// The object's kind as the analytics events tell it; none for a missing definition.
inline std::optional<ZoAnalyticsHelper::ItemFacts> AnalyticsItem(const Shared<MatchObjectDefinition>& item) {
    if (!item)
        return std::nullopt;
    return ZoAnalyticsHelper::ItemFacts{item->EnglishName, item->ItemLevel, item->EnglishChainName, item->PrefabName,
                                        item->ChainPosition};
}
