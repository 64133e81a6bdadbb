#pragma once

#include "game/core/patterns/Singleton.h"

class Cell;
class DrawnObject;

// Keeps board cells and life particles alive between uses, parked out of sight under a root that outlives scenes.
class UPoolCache : public SingletonClass<UPoolCache> {
public:
    static constexpr Vec3 UnLookPosition{0, -1000, 0};

    UPoolCache();
    ~UPoolCache();

    Ref<Cell> PopCell(const std::string& prefabName);
    Ref<DrawnObject> PopLifeParticle(const std::string& prefabName);
    // Destroys a particle that the cache does not track.
    void PushLifeParticle(Ref<DrawnObject> obj);
    void SceneChangeCleanup();

    Ref<SceneObject> rootContainer;

private:
    struct Caches;
    std::unique_ptr<Caches> m_caches;
};
