#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/RewardPackItem.h"

class PremiumCurrencyPackDefinition;

// Fulfils what the pack popup sells: its rewards, the share of an event shop pack that goes to the running event,
// and what the fog chests and the sales do after a purchase.
class GeneralPackManager : public SingletonClass<GeneralPackManager> {
public:
    void Clear() { otherRewardsToEvent.clear(); }
    void AddOtherRewardsToEvent(const std::string& name, int num) { otherRewardsToEvent.emplace_back(name, num); }
    // Whether anything was delivered.
    bool OnPaySuccessAction(const Shared<PremiumCurrencyPackDefinition>& definition);
    // The pack bought for its gems. False, with nothing done, when the gems fall short.
    bool BuyWithGems(const Shared<PremiumCurrencyPackDefinition>& definition);

    // The rewards of the pack on view that go into the running event instead of the camp.
    std::vector<RewardPackItem> otherRewardsToEvent;

private:
    void DropEventShare(std::vector<RewardPackItem>& copy) const;
    void Grant(const Shared<PremiumCurrencyPackDefinition>& definition, const std::vector<RewardPackItem>& copy) const;
};
