#pragma once

#include "game/core/patterns/Singleton.h"

namespace Oxa::Pool {

// A last-in, first-out stack of parked objects.
class ObjectPool {
public:
    Ref<SceneObject> GetPoolObject();
    void StorePoolObject(Ref<SceneObject> go) { mObjPool_.push_back(go); }

private:
    std::vector<Ref<SceneObject>> mObjPool_;
};

// Pools keyed by template object or by name, which remember where each object they hand out came from.
class PoolManager : public Oxa::Singleton<PoolManager> {
public:
    Ref<SceneObject> GetPoolObject(Ref<SceneObject> prefab, bool registerPool = true);
    // Unlike the form above, this does not activate the object.
    Ref<SceneObject> GetPoolObject(const std::string& poolName, bool registerPool = true,
                                   const std::function<Ref<SceneObject>()>& creatObjFunc = {});
    void StoreObject(Ref<SceneObject> obj, bool destoryWhenNotPoolObj = true);

private:
    OrderedMap<std::string, Shared<ObjectPool>> mObjectPoolsByName_;
    OrderedMap<Ref<SceneObject>, Shared<ObjectPool>> mObjectPoolsByPrefab_;
    OrderedMap<Ref<SceneObject>, Shared<ObjectPool>> mUsedPoolObjectDic_;
};

} // namespace Oxa::Pool
