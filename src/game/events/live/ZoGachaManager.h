#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/LiveEventRO.h"

NAMED_ENUM(GachaLevel, Small = 0, Medium = 1, Large = 2, ExtraLarge = 3)

// The live event's gacha: chests of four sizes for gems, the smallest free every few hours. A pull drops the tier's
// chest, holding event currency and weighted draws of its items.
class ZoGachaManager : public Singleton<ZoGachaManager> {
public:
    static void TryPurchaseGacha(GachaLevel level, Action<bool> onComplete);
    static bool IsGachaFree();
    static std::string GetGachaCountdownText();
    static DateTime GetTimeOfLastFreeGacha();
    static void ResetGachaTimer();
    static void SetGachaUnlockPeriod(TimeSpan span) { gachaUnlockPeriod = span; }
    static void SetGachaDefinition(const Shared<LiveEventGachaRO>& definition);
    static Shared<LiveEventGachaRO> GetGachaDefinition() { return gachaDefinition; }
    // The weighted draw for `random` in [0, 1], which may be exactly 1: the first entry whose running sum of weights
    // reaches the drawn share of the total. Empty and 0 when no entry qualifies.
    static std::pair<std::string, int> GetRewardsFromGachaEntries(const std::vector<LiveEventGachaEntryRO>& entries,
                                                                  float random);
    // Pays `targetCurrency` in the objects of the map, its amounts taken in the map's reverse order.
    static std::vector<std::string> GetCurrencyRewards(const OrderedMap<int, std::string>& currencyToPrefabDict,
                                                       int targetCurrency);
    static Shared<LiveEventGachaRO> GenerateDummyGachaDefinition();
    static std::string TierKey(GachaLevel level);

    static inline Shared<LiveEventGachaRO> gachaDefinition;
    static inline TimeSpan gachaUnlockPeriod = TimeSpan::FromHours(3);
    // The tiers of the definition, also read by the loot information of a chest.
    static inline OrderedMap<std::string, Shared<LiveEventGachaTierRO>> GachaTierMap;

private:
    static void Pull(GachaLevel level, Action<bool> onComplete);
    // Device UTC, moved by the timer service's difference from the remote clock.
    static DateTime GachaNow();
};
