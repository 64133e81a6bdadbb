#pragma once
#include "game/events/live/ActivitySystem.h"
#include "game/events/versus/MatchedEventSystem.h"

// TODO(live-events): not built yet.

// What all activities share.
class ActivityBase {
public:
    ActivityModuleState InitState() const { return ActivityModuleState::None; }
    bool IsReady() const { return InitState() == ActivityModuleState::Success; }
};
