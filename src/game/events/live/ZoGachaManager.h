#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(live-events): not built yet.

// One possible prize of a gacha tier.
struct LiveEventGachaEntryRO {
    std::string RewardId;
    int Weight = 0;
    int Quantity = 0;
};

// One size of the event's gacha.
struct LiveEventGachaTierRO {
    std::vector<LiveEventGachaEntryRO> Items;
    std::string PrefabName;
    int Cost = 0;
    int MinResource = 0;
    int MaxResource = 0;
    int MinRewards = 0;
    int MaxRewards = 0;
};

// The event's gacha.
class ZoGachaManager : public Singleton<ZoGachaManager> {
public:
    static inline OrderedMap<std::string, Shared<LiveEventGachaTierRO>> GachaTierMap;
};
