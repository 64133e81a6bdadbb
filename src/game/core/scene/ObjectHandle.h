#pragma once

// A parameter that takes a scene object, or a component that stands for its object. It may be empty.
class ObjectHandle : public Ref<SceneObject> {
public:
    ObjectHandle(std::nullptr_t = nullptr) {}
    ObjectHandle(Ref<SceneObject> object) : Ref(object) {}
    ObjectHandle(const Component* component) : Ref(component ? component->Object() : nullptr) {}
    template <class T>
        requires std::is_base_of_v<Component, T>
    ObjectHandle(Ref<T> component) : ObjectHandle(component.Get()) {}

    // The object's component of that type, if there is an object.
    template <class T>
    Ref<T> Find() const {
        return *this ? Get()->GetComponent<T>() : Ref<T>();
    }
};
