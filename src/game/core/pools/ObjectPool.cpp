/*
 * Objects join the queue at the back through Return, which parks them, and leave from the front
 * through Request, which wakes them.
 */
#include "game/core/pools/ObjectPool.h"

#include "game/core/assets/PrefabDB.h"

ObjectPool::ObjectPool(Ref<SceneObject> container, std::string prefab, int countInit)
    : container(container), prefab(std::move(prefab)) {
    for (int i = 0; i < countInit; ++i)
        Return(PrefabDB::InstantiatePrefab(this->prefab));
}

Ref<SceneObject> ObjectPool::Request() {
    // A fresh copy goes through Return like any other, so it is parked under the container and
    // queued before being taken.
    if (objectsFree.empty())
        Return(PrefabDB::InstantiatePrefab(prefab));
    const Ref<SceneObject> oldest = objectsFree.front();
    objectsFree.pop_front();
    oldest->SetActive(true);
    return oldest;
}

void ObjectPool::Return(Ref<SceneObject> go) {
    go->SetParent(container);
    go->SetActive(false);
    objectsFree.push_back(go);
}
