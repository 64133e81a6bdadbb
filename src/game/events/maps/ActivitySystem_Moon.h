#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(map-events): not built yet.

// The packs, pass and rewards of the live event's map.
class ActivitySystem_Moon : public SingletonClass<ActivitySystem_Moon> {
public:
    void GetRemoteConfigPassPrice() {}
    void OnPayPremiumPassSuccess() {}
    void GiveGoalReward() {}
    bool CanCollectedFreeCard() const { return false; }
    void RefreshFreeCardCanCollectedDateTime() {}
    Shared<PremiumCurrencyPackDefinition> GetEventPackDefination(bool = false) const { return {}; }
    Shared<PremiumCurrencyPackDefinition> GetEventPack2Defination(bool = false) const { return {}; }
    Shared<PremiumCurrencyPackDefinition> GetEventPack4Defination(bool = false) const { return {}; }
    std::string GetEventGachaIconPrefabName() const { return {}; }
    std::string GetEvenPackIconPrefabName() const { return {}; }
    std::string GetEvenPack2IconPrefabName() const { return {}; }
    std::string GetEvenPack4IconPrefabName() const { return {}; }
};
