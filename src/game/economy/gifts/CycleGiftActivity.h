#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivityBase.h"

// TODO(cycle-gifts): not built yet.

NAMED_ENUM(CycleEventType, None = 0, Cycle2 = 1, Cycle3 = 2)

namespace Oxa::InAppMessage {
class InAppMessagePackData;
}

// A cycle gift's configuration, read from its JSON text.
class ActivityConfig_CycleGift : public ActivityConfigBase {
public:
    explicit ActivityConfig_CycleGift(const std::string& /*configText*/) { LoadState = ActivityModuleState::Closed; }
};

// A chain of free, ad and paid packs, claimed in order.
class CycleGiftActivity : public ActivityBase {
public:
    struct Pack {
        std::string type;
    };

    void InitActivity(const std::string&) override { SetInitState(ActivityModuleState::Closed); }
    bool HasCycleGift() const { return false; }
    void SaveNewCycleGiftPack(const Oxa::InAppMessage::InAppMessagePackData&) {}

    std::vector<Pack> cycleGiftPacks;
    int currentIndex = 0;
    DateTime endDate;
};

// The player's data of the first cycle gift, as the activity registry mirrors it.
class ActivityData_CycleGift {
public:
    static Json GetLocalDataForCloudData() { return Json::Object(); }
    static void SetCloudDataToLocalData(const Json&) {}
};

// The player's data of the second cycle gift, as the activity registry mirrors it.
class ActivityData_CycleGift2 {
public:
    static Json GetLocalDataForCloudData() { return Json::Object(); }
    static void SetCloudDataToLocalData(const Json&) {}
};

class Activity_CycleGift : public CycleGiftActivity, public SingletonClass<Activity_CycleGift> {};

class Activity_CycleGift2 : public CycleGiftActivity, public SingletonClass<Activity_CycleGift2> {};

class Activity_CycleGift3 : public CycleGiftActivity, public SingletonClass<Activity_CycleGift3> {};

class Activity_CycleGift_Special : public CycleGiftActivity, public SingletonClass<Activity_CycleGift_Special> {};
