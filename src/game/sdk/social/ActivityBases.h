#pragma once

#include "game/sdk/social/ActivityModule.h"

NAMED_ENUM(ActivityType, None = 0, SignIn = 1, CrossPromotion = 2, TaskPass = 3, Jigsaw = 4, CycleGift = 5,
           CycleGift2 = 6)

// Where one registered activity finds its remote configuration, and in which cloud document its data is mirrored.
struct ActivityConfigKey {
    ActivityType activityType = ActivityType::None;
    std::string remoteConfigKey;
    // Empty: the activity's data stays on the device.
    std::string cloudDataCollection;
    // The member of that collection's document that holds this activity's data.
    std::string cloudDataKey;
};

// The list of activities that a game runs. The base runs none.
class ActivitySystemConfig {
public:
    static constexpr const char* CloudDataCollection_Default = "activities";

    virtual ~ActivitySystemConfig() = default;
    virtual std::vector<ActivityConfigKey> Configs() const { return {}; }
};

// An activity's rules as parsed from its remote configuration.
class ActivityConfigBase {
public:
    virtual ~ActivityConfigBase() = default;

    ActivityModuleState LoadState = ActivityModuleState::None;
};

// The player's progress in an activity, kept under the activity's own keys of the key/value store. Each data class
// also offers, by type, `GetLocalDataForCloudData()` and `SetCloudDataToLocalData(const Json&)` for the registry.
class ActivityDataBase {
public:
    virtual ~ActivityDataBase() = default;
    virtual int DataVersion() const = 0;
    virtual void LoadFromLocal() = 0;
    virtual void SaveToLocal() = 0;

    ActivityModuleState LoadState = ActivityModuleState::None;
};
