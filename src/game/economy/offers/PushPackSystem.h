#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/offers/RemoteValue3DayPackData.h"
#include "game/economy/rewards/GiftReward.h"

class PremiumCurrencyPackDefinition;

// TODO(push-packs): not built yet.

// The three-day pack and the double-reward windows.
class PushPackSystem : public SingletonClass<PushPackSystem> {
public:
    bool IsDoublePackReward(const std::string&) const { return false; }
    void InitSystem() {}
    void ReloadGame() {}
    bool CanShowDoublePackReward() const { return false; }
    bool CanShowDoublePackRewardXmas() const { return false; }
    bool BuySuperThreeItemsSuccessCB(const Shared<PremiumCurrencyPackDefinition>&) { return false; }

    Shared<RemoteValue3DayPackData> SuperThreeDayPack;
};
