#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(live-events): not built yet.

NAMED_ENUM(ActivityModuleState, None = 0, Success = 1, Error = 2)

// Names the activities that the game runs.
struct ActivitySystemConfig_Tumlins {};

// Starts the remotely configured activities and fetches their saved state.
class ActivitySystem : public SingletonClass<ActivitySystem> {
public:
    void InitSystemAsync(const ActivitySystemConfig_Tumlins&, Action<> success, Action<> = {}) { success(); }
    void DownloadCloudDataToLocalAsync(Action<> success, Action<> = {}) { success(); }
};
