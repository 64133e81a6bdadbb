/*
 * Lends out board cells and life particles from two separate caches, which are built when first
 * asked for. Particles come back one by one through PushLifeParticle, while SceneChangeCleanup
 * takes back all tracked copies of both kinds at once.
 */
#include "game/world/pools/UPoolCache.h"

#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/pools/CacheObjList.h"

struct UPoolCache::Caches {
    std::optional<CacheObjList<Cell>> cells;
    std::optional<CacheObjList<DrawnObject>> lifeParticles;
};

UPoolCache::UPoolCache() : rootContainer(SceneObject::Create("PoolCache")), m_caches(std::make_unique<Caches>()) {
    rootContainer->KeepAcrossScenes();
}

// Defined here because the unique_ptr needs the complete Caches type to delete it.
UPoolCache::~UPoolCache() = default;

Ref<Cell> UPoolCache::PopCell(const std::string& prefabName) {
    // Not built in the constructor, since CacheObjList itself asks UPoolCache::Instance() for the
    // root container. Cells grow two at a time, up to 500 for each name.
    if (!m_caches->cells)
        m_caches->cells.emplace(2, 500);
    return m_caches->cells->PopGo(prefabName);
}

Ref<DrawnObject> UPoolCache::PopLifeParticle(const std::string& prefabName) {
    if (!m_caches->lifeParticles)
        m_caches->lifeParticles.emplace(1, 20, "Life_Particles");
    return m_caches->lifeParticles->PopGo(prefabName);
}

void UPoolCache::PushLifeParticle(Ref<DrawnObject> obj) {
    // The particle and its definition must exist, as the prefab name is the key under which the
    // copy is looked up.
    if (!m_caches->lifeParticles || !m_caches->lifeParticles->Recycle(obj->Definition->PrefabName, obj))
        Destroy(obj->m_root);
}

void UPoolCache::SceneChangeCleanup() {
    if (m_caches->cells)
        m_caches->cells->RecycleAll();
    if (m_caches->lifeParticles)
        m_caches->lifeParticles->RecycleAll();
}
