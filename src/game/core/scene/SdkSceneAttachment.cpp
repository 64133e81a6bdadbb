/*
 * Keeps lists of pause and update listeners on the singleton and calls them from its engine
 * callbacks. The static functions fetch the instance on each call and do nothing without one, so a
 * caller needs no check of its own.
 */
#include "game/core/scene/SdkSceneAttachment.h"

#include "game/core/module/SceneAttachment.h"

namespace Oxa {

void SceneAttachment::AddPauseListener(const Listener<bool>& pauseAction) {
    if (const Ref<SceneAttachment> hub = GetInstance())
        Lists::AddUnique(hub->_pauseListeners, pauseAction);
}

void SceneAttachment::RemovePauseListener(const Listener<bool>& pauseAction) {
    if (const Ref<SceneAttachment> hub = GetInstance())
        Lists::Remove(hub->_pauseListeners, pauseAction);
}

void SceneAttachment::AddUpdateListener(const Listener<>& updateAction) {
    if (const Ref<SceneAttachment> hub = GetInstance())
        Lists::AddUnique(hub->_updateListeners, updateAction);
}

void SceneAttachment::RemoveUpdateListener(const Listener<>& updateAction) {
    if (const Ref<SceneAttachment> hub = GetInstance())
        Lists::Remove(hub->_updateListeners, updateAction);
}

RoutineHandle SceneAttachment::AttachCoroutine(Routine enumerator) {
    const Ref<SceneAttachment> hub = GetInstance();
    // Without a hub the routine never starts and the caller gets a null handle.
    return hub ? hub->StartRoutine(std::move(enumerator)) : nullptr;
}

void SceneAttachment::Update() {
    // Looping over a copy lets a listener add or remove listeners while it runs; such a change
    // takes effect from the next tick.
    for (const Listener<>& listener : std::vector(_updateListeners))
        listener();
}

void SceneAttachment::OnApplicationPause(bool paused) {
    for (const Listener<bool>& listener : std::vector(_pauseListeners))
        listener(paused);
}

} // namespace Oxa
