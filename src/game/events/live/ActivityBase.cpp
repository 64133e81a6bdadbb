#include "game/events/live/ActivityBase.h"

#include "game/events/live/ActivitySystem.h"

ActivityModuleState ActivityBase::InitState() const {
    const ActivityModuleState registry = ActivitySystem::Instance()->InitState();
    return registry == ActivityModuleState::Success ? _initState : registry;
}

void ActivityBase::SetInitState(ActivityModuleState state) {
    _initState = state;
    try {
        OnActivityStateChanged.Raise();
    } catch (const std::exception&) {
        // A panel that fails to follow the state must not undo it.
    }
}
