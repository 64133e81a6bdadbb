/*
 * Hands out template copies and takes them back, reusing parked ones before it makes new ones.
 * UnSpawn deactivates an object and parks it under this component, and Spawn takes it from the
 * front of the same key's queue, so both calls must use the same key.
 */
#include "game/world/pools/CellPoolManager.h"

#include "game/world/globals/Globals.h"

namespace {

Ref<SceneObject> HandOutPooled(Ref<SceneObject> object, Ref<SceneObject> parent, const Action<Ref<SceneObject>>& cb,
                               bool active) {
    if (!object)
        return {};
    object->SetParent(parent);
    // The callback runs after the parent is set and before the active state is applied, so a
    // parked object is set up while still inactive.
    cb(object);
    object->SetActive(active);
    return object;
}

} // namespace

Ref<SceneObject> CellPoolManager::Spawn(const std::string& pathKey, Ref<SceneObject> parent,
                                        Action<Ref<SceneObject>> cb, bool active) {
    std::deque<Ref<SceneObject>>& parked = gOPoollDict[pathKey];
    Ref<SceneObject> oldest;
    if (!parked.empty()) {
        oldest = parked.front();
        parked.pop_front();
    }
    // An empty reference taken from the queue also leads to a new copy.
    return oldest ? HandOutPooled(oldest, parent, cb, active) : CreateOne(pathKey, parent, cb, active);
}

Ref<SceneObject> CellPoolManager::CreateOne(const std::string& pathKey, Ref<SceneObject> parent,
                                            Action<Ref<SceneObject>> cb, bool active) {
    return HandOutPooled(Globals::CreateFromPrefab(pathKey), parent, cb, active);
}

void CellPoolManager::UnSpawn(const std::string& pathKey, Ref<SceneObject> gO, int maxCycleCount) {
    if (!gO)
        return;
    gO->SetActive(false);
    gO->SetParent(Object());
    // The count is taken before the push: with a limit of 20, an object that finds 20 parked still
    // joins them as the 21st, and the next is destroyed. Objects without a key are never parked.
    if (!pathKey.empty() && Lists::Count(gOPoollDict[pathKey]) <= maxCycleCount)
        gOPoollDict[pathKey].push_back(gO);
    else
        Destroy(gO);
}
