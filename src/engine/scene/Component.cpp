/*
 * Passes a component's changes of state on to SceneGraph and its timed work to Routines, and keeps
 * the flags that both rely on. Destroy queues a component for the end of the frame, while
 * DestroyImmediate removes it during the call.
 */
#include "engine/scene/Component.h"

#include "engine/internal/SceneGraph.h"

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    MarkDrawnChanged();
    // Before OnCreate the stored flag is enough: RefreshState reads it once the object becomes
    // active.
    if (m_created)
        SceneGraph::RefreshState(*this);
}

bool Component::IsResting() const {
    return SceneGraph::IsResting(*this);
}

void Component::Wake() {
    SceneGraph::Wake(*this);
}

void Component::Rest() {
    SceneGraph::Rest(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, const std::string& name) {
    if (!m_object->IsActiveInHierarchy())
        return {};
    // Tells RefreshState that there are routines to stop when the object goes inactive.
    m_hostsRoutines = true;
    return Routines::Start(this, std::move(routine), name);
}

void Component::StopRoutine(const std::string& name) {
    Routines::Stop(this, name);
}

void Component::StopAllRoutines() {
    Routines::StopAll(this);
}

RoutineHandle Component::After(float seconds, Action<> action, const std::string& name) {
    return StartRoutine(Routines::Delayed(seconds, std::move(action)), name);
}

void Destroy(Ref<Component> component) {
    if (component)
        SceneGraph::Doom(*component);
}

void DestroyImmediate(Ref<Component> component) {
    if (component)
        SceneGraph::Kill(*component);
}
