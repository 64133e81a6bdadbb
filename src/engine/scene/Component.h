#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

class Json;

// A behaviour or a piece of data on a scene object. Make one with SceneObject::AddComponent.
// Overrides of the hooks must be public: only components that override a per-frame hook are visited for it.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Pointer events, sent to every enabled component on the object of the widget that was hit.
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDrag(Vec2 /*pixels*/) {}

    // Takes the settings that a template file gives for this component, before OnCreate.
    virtual void Configure(const Json& /*settings*/) {}
    // Puts a like component on an object that is being cloned. Components that do not override it are left out.
    virtual void CloneOnto(SceneObject& /*copy*/) const {}

    Ref<SceneObject> Object() const { return m_object; }
    const std::string& ObjectName() const { return m_object->Name(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_running; }

    // Whether it rests out of the frame hooks' walks (see Rest).
    bool IsResting() const;
    // Its hooks run again from their next turn on, in this frame's walk if its turn there is still to come.
    void Wake();

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_object->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_object->GetComponentInParent<T>();
    }

    // Runs the routine up to its first wait. It stops when this component is destroyed or its object deactivated,
    // not when the component is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine, const std::string& name = {});
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    // Calls the action after that much scaled time, unless it is stopped as a routine would be.
    RoutineHandle After(float seconds, Action<> action, const std::string& name = {});

protected:
    // Leaves it out of the frame hooks' walks, which then pass over it without reading its memory, until it is woken:
    // by Wake, by its object's pose changing (the object or an ancestor moved, scaled, turned or put under another
    // parent) or by its being turned off or on. For a hook that has found that its calls would change nothing until
    // then. Only a class that declares `static constexpr bool kRests = true` may rest.
    void Rest();

    // Tells the draw list that what the object shows may have changed.
    void MarkDrawnChanged() const {
        if (m_object)
            m_object->MarkDrawnChanged();
    }

private:
    friend class SceneObject;
    friend class SceneGraph;

    SceneObject* m_object = nullptr;
    uint64_t m_serial = 0;
    int m_updateOrder = 0;
    // Its place in the table of resting components, for a class that may rest; 0 for any other.
    uint32_t m_restSlot = 0;
    uint8_t m_frameHooks = 0;
    uint8_t m_listedHooks = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false;
    bool m_hostsRoutines = false;
    bool m_dying = false;
};

// Takes the component off its object at the end of the frame. An empty handle is ignored.
void Destroy(Ref<Component> component);
void DestroyImmediate(Ref<Component> component);

// Hooks run by rising order, then by age. A class that must come early or late declares
// `static constexpr int kUpdateOrder`.
template <class T>
ComponentTraits TraitsOfComponent() {
    using Inherited = void (Component::*)();
    ComponentTraits traits;
    traits.frameHooks = (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0 : ComponentTraits::kFixed) |
                        (std::is_same_v<decltype(&T::LateUpdate), Inherited> ? 0 : ComponentTraits::kLate) |
                        (std::is_same_v<decltype(&T::Update), Inherited> ? 0 : ComponentTraits::kUpdate);
    if constexpr (requires { T::kUpdateOrder; })
        traits.updateOrder = T::kUpdateOrder;
    if constexpr (requires { T::kRests; })
        traits.rests = T::kRests;
    return traits;
}
