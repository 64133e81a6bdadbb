#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/world/fog/FogGroupID.h"

// TODO(live-events): not built yet.

// The assets and prices of the running event.
class Event_Active : public SingletonClass<Event_Active> {
public:
    static constexpr bool OPEN_EVENT_ACTIVE = true;

    void ResetMiniTumlinReplaceData() {}
    int GetCurrentEventKeyCloudGems(FogGroupID) const { return 0; }
};
