#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(sign-in-rewards): not built yet.

// The sign-in rewards of a new player's first week.
class FreshmanRewardSystem : public SingletonClass<FreshmanRewardSystem> {
public:
    bool IsFreshman() const { return false; }
    bool isOldPlayer() const { return false; }
    bool GetConfigSuccess() const { return false; }
    bool IsSignInToday() const { return false; }
    bool HasSignInReward() const { return false; }
    bool HasInfinityEnergyReward() const { return false; }
    bool IsCollectInfinityEnergyToday() const { return false; }
};
