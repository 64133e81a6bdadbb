#pragma once

#include "game/core/logging/LogUtils.h"
#include "game/world/globals/Globals.h"
#include "game/world/pools/UPoolCache.h"

#include <list>

// One copy of a template, and its component of type T, which implements `IPoolCacheObject`.
template <class T>
struct CacheObject {
    // Throws when there is no such template.
    explicit CacheObject(const std::string& prefabName)
        : root(Globals::CreateFromPrefab(prefabName)), component(root->GetComponentInChildren<T>()) {}

    bool IsFree() const { return component && !IsUsed; }

    Ref<SceneObject> root;
    Ref<T> component;
    bool IsUsed = false;
};

// The cached copies of the templates that carry a T. A name grows a batch at a time, up to a limit; past that,
// the copies handed out are not tracked. Free copies stay active, out of sight.
template <class T>
class CacheObjList {
public:
    explicit CacheObjList(int buildNum = 2, int maxNum = 50, const std::string& rootName = Demangle(typeid(T).name()))
        : parent(SceneObject::Create(rootName + "_root", UPoolCache::Instance()->rootContainer)),
          buildInterNum(std::max(1, buildNum)),
          buildMaxNum(std::max(buildInterNum, maxNum)) {}

    int GetPrefabCount(const std::string& prefabName) { return Lists::Count(nameDict[prefabName]); }
    int GetCacheCount(const std::string& prefabName) {
        return Lists::CountIf(nameDict[prefabName], std::mem_fn(&CacheObject<T>::IsFree));
    }

    // The caller places the copy. Empty, with a report, when the template is missing.
    Ref<T> PopGo(const std::string& prefabName) {
        try {
            if (GetCacheCount(prefabName) == 0 && GetPrefabCount(prefabName) < buildMaxNum)
                Build(prefabName);
            for (CacheObject<T>& cached : nameDict[prefabName]) {
                if (cached.IsFree()) {
                    cached.IsUsed = true;
                    cached.component->OnCacheReuse();
                    return cached.component;
                }
            }
            return CacheObject<T>(prefabName).component;
        } catch (const std::exception& exception) {
            LogUtils::LogErrorToSDK("PopGo error,prefabName:" + prefabName, exception);
            return {};
        }
    }

    // False for a component that is not tracked under that name.
    bool Recycle(const std::string& prefabName, Ref<T> component) {
        for (CacheObject<T>& cached : nameDict[prefabName]) {
            if (cached.component == component) {
                Recycle(cached);
                return true;
            }
        }
        return false;
    }

    void RecycleAll() {
        for (auto& [name, copies] : nameDict)
            for (CacheObject<T>& cached : copies)
                Recycle(cached);
    }

private:
    void Build(const std::string& prefabName) {
        for (int i = 0; i < buildInterNum; ++i) {
            const CacheObject<T> cached(prefabName);
            if (!cached.component) {
                Destroy(cached.root);
                continue;
            }
            nameDict[prefabName].push_back(cached);
            cached.component->OnCacheInit();
            Park(cached);
        }
    }

    void Recycle(CacheObject<T>& cached) {
        if (!cached.IsUsed || !cached.component)
            return;
        cached.component->OnCacheRecycle();
        Park(cached);
        cached.IsUsed = false;
    }

    void Park(const CacheObject<T>& cached) const {
        cached.root->SetParent(parent);
        cached.root->SetPosition(UPoolCache::UnLookPosition);
    }

    Ref<SceneObject> parent;
    // Linked lists, because a notification may make the cache grow while one is being walked.
    OrderedMap<std::string, std::list<CacheObject<T>>> nameDict;
    int buildInterNum;
    int buildMaxNum;
};
