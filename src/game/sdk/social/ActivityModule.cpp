#include "game/sdk/social/ActivityModule.h"

ActivityModuleState ActivityBase::InitState() const {
    const ActivityModuleState registry = RegistryState ? RegistryState() : ActivityModuleState::Success;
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
