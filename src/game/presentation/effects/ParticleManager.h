/*
 * Declares the static front to one shared map of looped effects, in which a key holds one effect
 * at a time. Those added for a target use a key built by GetKey, the others a key the caller
 * picks, and each must be removed with the key it was added under.
 */
#pragma once

#include "game/core/patterns/Singleton.h"

// Keeps looped particle effects under a key, so that whoever started one can remove it later. The effects stay
// where they were created.
class ParticleManager : public Singleton<ParticleManager> {
public:
    static Ref<SceneObject> AddLoopedParticlesTo(const std::string& particlePrefab, Ref<SceneObject> target,
                                                 const std::string& uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesTo(const std::string& particlePrefab, Ref<SceneObject> target,
                                                 Vec3 position, const std::string& uniqueObjectID);
    static Ref<SceneObject> AddLoopedParticlesAt(const std::string& particlePrefab, Vec3 position,
                                                 const std::string& key);
    static void RemoveLoopedParticlesFrom(const std::string& particlePrefab, const std::string& key,
                                          bool showErrors = false);
    static void RemoveLoopedParticlesFrom(const std::string& particlePrefab, Ref<SceneObject> target,
                                          const std::string& uniqueObjectID, bool showErrors = false);
    // The ID comes first: prefab "Smoke" with ID "12" gives "12Smoke". The same prefab can thus
    // run once for each ID.
    static std::string GetKey(const std::string& particlePrefab, const std::string& uniqueObjectID) {
        return uniqueObjectID + particlePrefab;
    }
    static void SceneChangeCleanup();

private:
    // `place` is the tail of the duplicate error, such as " with key " and the key.
    static Ref<SceneObject> Add(const std::string& particlePrefab, Vec3 position, const std::string& key,
                                const std::string& place);
    static bool Remove(const std::string& key);

    static inline std::map<std::string, Ref<SceneObject>> AttachedParticles;
};
