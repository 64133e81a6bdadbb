#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// TODO(cycle-gifts): not built yet.

// Configures and opens the chain of card packs.
class CycleGiftSpecialEntry : public SingletonClass<CycleGiftSpecialEntry> {
public:
    void OtherInit() {}
    void ReInfoOtherCycleGift() {}
    void ReReadConfig() {}
    void TryAutoOpen() {}
    void PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>&) {}
};
