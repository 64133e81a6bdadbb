#pragma once

#include <deque>

// A first-in, first-out pool of copies of one template, parked inactive under a container. It never shrinks.
class ObjectPool {
public:
    ObjectPool(Ref<SceneObject> container, std::string prefab, int countInit);

    Ref<SceneObject> Request();
    template <class T>
    Ref<T> Request() {
        return Request()->GetComponent<T>();
    }
    void Return(Ref<SceneObject> go);

private:
    Ref<SceneObject> container;
    std::string prefab;
    std::deque<Ref<SceneObject>> objectsFree;
};
