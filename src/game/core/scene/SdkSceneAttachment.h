#pragma once

#include "game/core/patterns/Listener.h"
#include "game/core/patterns/Singleton.h"

namespace Oxa {

// The SDK module's hub, which lends plain code a frame tick, pause notices and a host for routines.
// Once the application is quitting, its operations do nothing.
class SceneAttachment : public Singleton<SceneAttachment> {
public:
    static void AddPauseListener(const Listener<bool>& pauseAction);
    static void RemovePauseListener(const Listener<bool>& pauseAction);
    static void AddUpdateListener(const Listener<>& updateAction);
    static void RemoveUpdateListener(const Listener<>& updateAction);
    static RoutineHandle AttachCoroutine(Routine enumerator);
    static void KillCoroutine(RoutineHandle handle) { handle.Stop(); }

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<Listener<bool>> _pauseListeners;
    std::vector<Listener<>> _updateListeners;
};

} // namespace Oxa
