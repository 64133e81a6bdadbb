/*
 * Hands out scene objects from pools looked up by template or by name, and records in one shared
 * map which pool each came from, so that StoreObject can route it back. Both GetPoolObject forms
 * find the pool, try a parked object and only then make a new one. A pool holds parked objects,
 * not those in use.
 */
#include "game/core/pools/PoolManager.h"

#include "game/core/data/DataExtensions.h"
#include "game/core/pools/ObjectPool.h"

namespace Oxa::Pool {
namespace {

// With registerPool false an unknown key is not added; both callers give an empty reference when
// no pool comes back.
template <class Key>
Shared<ObjectPool> FindPool(OrderedMap<Key, Shared<ObjectPool>>& pools, const Key& key, bool registerPool) {
    if (registerPool && !pools.ContainsKey(key))
        pools.Add(key, MakeShared<ObjectPool>());
    return pools.Get(key);
}

} // namespace

Ref<SceneObject> ObjectPool::GetPoolObject() {
    return DataExtensions::Pop(mObjPool_);
}

Ref<SceneObject> PoolManager::GetPoolObject(Ref<SceneObject> prefab, bool registerPool) {
    const Shared<ObjectPool> pool = FindPool(mObjectPoolsByPrefab_, prefab, registerPool);
    if (!pool)
        return {};
    Ref<SceneObject> object = pool->GetPoolObject();
    // The clone joins the pool only when it is stored.
    if (!object)
        object = prefab->Clone({});
    object->SetActive(true);
    mUsedPoolObjectDic_.Set(object, pool);
    return object;
}

Ref<SceneObject> PoolManager::GetPoolObject(const std::string& poolName, bool registerPool,
                                            const std::function<Ref<SceneObject>()>& creatObjFunc) {
    const Shared<ObjectPool> pool = FindPool(mObjectPoolsByName_, poolName, registerPool);
    if (!pool)
        return {};
    Ref<SceneObject> object = pool->GetPoolObject();
    if (!object && creatObjFunc)
        object = creatObjFunc();
    // The callback may be absent or give nothing, so only a real object is recorded.
    if (object)
        mUsedPoolObjectDic_.Set(object, pool);
    return object;
}

void PoolManager::StoreObject(Ref<SceneObject> obj, bool destoryWhenNotPoolObj) {
    if (const Shared<ObjectPool> pool = mUsedPoolObjectDic_.Get(obj)) {
        mUsedPoolObjectDic_.Remove(obj);
        obj->SetParent(Object());
        obj->SetActive(false);
        pool->StorePoolObject(obj);
    } else if (destoryWhenNotPoolObj) {
        Destroy(obj);
    }
}

} // namespace Oxa::Pool
