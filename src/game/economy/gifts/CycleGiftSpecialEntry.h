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
    bool PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>&) { return false; }
};
