#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/events/live/ActivitySystem.h"

class PremiumCurrencyPackDefinition;

// TODO(cycle-gifts): not built yet.

// Configures and opens the two ordinary chains.
class CycleGiftConfig : public SingletonClass<CycleGiftConfig> {
public:
    void OtherInit() {}
    void ReReadConfig() {}
    void ReInfoOtherCycleGift3() {}
    void OpenPanel(CycleEventType type) { cycleEventType = type; }
    void TryAutoOpen() {}
    bool PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>&) { return false; }

    CycleEventType cycleEventType = CycleEventType::None;
    bool isReadError = false;
    bool isCycleGiftEmpty = true;
};
