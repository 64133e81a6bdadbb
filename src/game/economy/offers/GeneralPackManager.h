#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(offer-packs): not built yet.

// Grants the event and sales packs that the pack popup sells.
class GeneralPackManager : public SingletonClass<GeneralPackManager> {
public:
    void AddOtherRewardsToEvent(const std::string&, int) {}
    bool OnPaySuccessAction(const Shared<PremiumCurrencyPackDefinition>&) { return false; }
};
