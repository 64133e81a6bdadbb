#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/world/fog/FogGroupID.h"

// TODO(live-events): not built yet.

// The assets and prices of the running event.
class Event_Active : public SingletonClass<Event_Active> {
public:
    static constexpr bool OPEN_EVENT_ACTIVE = true;

    struct ActiveEvent {
        std::string event_id;
    };
    void ResetMiniTumlinReplaceData() {}
    static std::optional<Json> GetEventKey(const std::string&) { return std::nullopt; }
    static inline std::optional<ActiveEvent> CurrentActiveEvent;
    int GetCurrentEventKeyCloudGems(FogGroupID) const { return 0; }
};
