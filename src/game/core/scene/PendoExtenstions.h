#pragma once

#include "game/core/scene/ObjectHandle.h"

// Shortcuts for optional widgets and callbacks: each does nothing when its target is missing or destroyed.
// A boolean result tells whether the target was there.
class PendoExtenstions {
public:
    static bool SetActive(ObjectHandle target, bool flag);
    static void SetParent(ObjectHandle child, ObjectHandle parent);
    static bool SetEnable(Ref<Component> component, bool flag);
    static void SetText(Ref<Label> label, const std::string& text);
    static void SetAlpha(Ref<Graphic> graphic, float alpha);
    static Color SetAlpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    // A group that is faded out takes no input either.
    static void SetVisible(Ref<Widget> group, bool show) { SetAlpha(group, show ? 1 : 0); }

    template <class Callback, class... Args>
    static void Dispatch(const Callback& callback, Args&&... args) {
        if (callback)
            callback(std::forward<Args>(args)...);
    }

    static void DestroyObject(ObjectHandle target) { Destroy(Ref<SceneObject>(target)); }
    static void DestroySelf(Ref<Component> component) { Destroy(component); }
    static void DestroySelf(Ref<SceneObject> object) { Destroy(object); }

    // Adds the component when the object has none.
    template <class T>
    static Ref<T> SafeGetComponent(ObjectHandle target) {
        return target ? target->GetOrAddComponent<T>() : Ref<T>();
    }
    template <class T>
    static bool SafeRemoveComponent(ObjectHandle target) {
        const Ref<Component> found = target.Find<T>();
        Destroy(found);
        return static_cast<bool>(found);
    }
};
