#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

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
