/*
 * Creates one scene object on first demand and passes its frame updates and pause changes on to
 * registered listeners. Adding a listener or starting a routine goes through GetInstance and may
 * create the host; removing a listener looks only at the existing `_instance`. Once the quit flag
 * is set no new host is made, and adding a listener without one does nothing.
 */
#include "game/core/module/SceneAttachment.h"

Ref<SceneAttachment> SceneAttachment::GetInstance() {
    if (!_instance && !isApplicationQuit) {
        const Ref<SceneObject> host = SceneObject::Create(OBJECT_NAME);
        host->KeepAcrossScenes();
        _instance = host->AddComponent<SceneAttachment>();
    }
    return _instance;
}

void SceneAttachment::AddPauseListener(const PauseListener& listener) {
    if (const auto hub = GetInstance())
        Lists::AddUnique(hub->_pauseListeners, listener);
}

void SceneAttachment::RemovePauseListener(const PauseListener& listener) {
    if (_instance)
        Lists::Remove(_instance->_pauseListeners, listener);
}

void SceneAttachment::AddUpdateListener(const UpdateListener& listener) {
    if (const auto hub = GetInstance())
        Lists::AddUnique(hub->_updateListeners, listener);
}

void SceneAttachment::RemoveUpdateListener(const UpdateListener& listener) {
    if (_instance)
        Lists::Remove(_instance->_updateListeners, listener);
}

RoutineHandle SceneAttachment::AttachCoroutine(Routine routine) {
    const auto hub = GetInstance();
    // Without a host the routine is not started and the caller gets a default handle.
    return hub ? hub->StartRoutine(std::move(routine)) : RoutineHandle();
}

void SceneAttachment::KillCoroutine(RoutineHandle handle) {
    if (!isApplicationQuit)
        handle.Stop();
}

void SceneAttachment::Update() {
    // Iterates over a copy, so a listener may add or remove listeners while it runs. One removed
    // during the pass is still called in it; one added waits for the next.
    for (const UpdateListener& listener : std::vector(_updateListeners))
        (*listener)();
}

void SceneAttachment::OnApplicationPause(bool paused) {
    for (const PauseListener& listener : std::vector(_pauseListeners))
        (*listener)(paused);
}
