#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivitySystem.h"

class PremiumCurrencyPackDefinition;

// TODO(cycle-gifts): not built yet.

NAMED_ENUM(CycleEventType, None = 0, Cycle2 = 1, Cycle3 = 2)

// A chain of free, ad and paid packs, claimed in order.
class CycleGiftActivity : public ActivityBase {
public:
    struct Pack {
        std::string type;
    };

    bool HasCycleGift() const { return false; }

    std::vector<Pack> cycleGiftPacks;
    int currentIndex = 0;
    DateTime endDate;
};

class Activity_CycleGift2 : public CycleGiftActivity, public SingletonClass<Activity_CycleGift2> {};
class Activity_CycleGift3 : public CycleGiftActivity, public SingletonClass<Activity_CycleGift3> {};
class Activity_CycleGift_Special : public CycleGiftActivity, public SingletonClass<Activity_CycleGift_Special> {};

// Configures and opens the two ordinary chains.
class CycleGiftConfig : public SingletonClass<CycleGiftConfig> {
public:
    void OtherInit() {}
    void ReReadConfig() {}
    void ReInfoOtherCycleGift3() {}
    void OpenPanel(CycleEventType type) { cycleEventType = type; }
    void TryAutoOpen() {}
    void PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>&) {}

    CycleEventType cycleEventType = CycleEventType::None;
    bool isReadError = false;
    bool isCycleGiftEmpty = true;
};

// Configures and opens the chain of card packs.
class CycleGiftSpecialEntry : public SingletonClass<CycleGiftSpecialEntry> {
public:
    void OtherInit() {}
    void ReInfoOtherCycleGift() {}
    void TryAutoOpen() {}
    void PaySuccessEvent(const Shared<PremiumCurrencyPackDefinition>&) {}
};
