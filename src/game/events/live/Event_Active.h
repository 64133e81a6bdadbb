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
    std::optional<Json> GetEventKey(const std::string&) const { return std::nullopt; }
    ActiveEvent CurrentActiveEvent() const { return {}; }
    int GetCurrentEventKeyCloudGems(FogGroupID) const { return 0; }
};
