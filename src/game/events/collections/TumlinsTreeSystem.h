#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/GiftReward.h"

class DrawnObject;

// TODO(tree): not built yet.

// The great tree of the camp, which grows on the objects it is fed.
class TumlinsTreeSystem : public SingletonClass<TumlinsTreeSystem> {
public:
    void InitSys() {}
    void RefreshSliderProgress() {}
    bool PowerEnoughToOpen() const { return false; }
    bool CanAddScore(Ref<DrawnObject>) const { return false; }
    bool TryAddScore(Ref<DrawnObject>) { return false; }
    bool HadTipAuto() const { return false; }
    void SetHadTipAuto() {}

    // An event's tier rewards as the tree's tier upgrades them, with that tier.
    struct EventTierRewards {
        std::vector<GiftReward> rewards;
        int Tier = 0;
    };
    EventTierRewards GetEventCurrentTierReward(const std::vector<GiftReward>& tiers) const { return {tiers, 0}; }
    // True at the tree's last tier, which has no next rewards to preview.
    bool GetEventNextTierReward(const std::vector<GiftReward>&, EventTierRewards& next) const {
        next = {};
        return true;
    }
    void CameraFollowTumlinsTree() {}
    // The reward of an event tier as the tree upgrades it.
    GiftReward GetEventTierRewardAtTier(const GiftReward& tierReward) const { return tierReward; }
    // A new live-event period starts the tree's event tier over.
    void ResetEventRewardTier() {}
};
