/*
 * Creates and destroys looped effects through one map from key to effect. The public calls build
 * the key, the position and the error text, and leave the map to Add and Remove. An effect added
 * for a target is found again only with the same prefab and ID, as GetKey joins the two.
 */
#include "game/presentation/effects/ParticleManager.h"

#include "game/core/assets/PrefabDB.h"
#include "game/ui/text/GuiManager.h"

Ref<SceneObject> ParticleManager::Add(const std::string& particlePrefab, Vec3 position, const std::string& key,
                                      const std::string& place) {
    // Looking the key up makes an empty entry where there is none. An entry whose effect is gone
    // counts as free and is filled again; a live one is reported and returned as it is.
    Ref<SceneObject>& effect = AttachedParticles[key];
    if (effect)
        GuiManager::ErrorMessage("Trying to add duplicate particle system " + particlePrefab + place);
    else
        effect = PrefabDB::InstantiatePrefabAt(particlePrefab, position);
    return effect;
}

bool ParticleManager::Remove(const std::string& key) {
    // Taking the entry out first frees the key. The result tells whether the key was there, even
    // if its effect had already gone.
    const auto entry = AttachedParticles.extract(key);
    if (entry)
        Destroy(entry.mapped());
    return !entry.empty();
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(const std::string& particlePrefab, Ref<SceneObject> target,
                                                       const std::string& uniqueObjectID) {
    return AddLoopedParticlesTo(particlePrefab, target, target->Position(), uniqueObjectID);
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesTo(const std::string& particlePrefab, Ref<SceneObject> target,
                                                       Vec3 position, const std::string& uniqueObjectID) {
    // The target must exist: its name is read for the message even when no error is shown.
    return Add(particlePrefab, position, GetKey(particlePrefab, uniqueObjectID), " to " + target->Name());
}

Ref<SceneObject> ParticleManager::AddLoopedParticlesAt(const std::string& particlePrefab, Vec3 position,
                                                       const std::string& key) {
    return Add(particlePrefab, position, key, " with key " + key);
}

void ParticleManager::RemoveLoopedParticlesFrom(const std::string& particlePrefab, const std::string& key,
                                                bool showErrors) {
    if (!Remove(key) && showErrors)
        GuiManager::ErrorMessage("Trying to remove particle system " + particlePrefab + " with key: " + key +
                                 ", but none was found.");
}

void ParticleManager::RemoveLoopedParticlesFrom(const std::string& particlePrefab, Ref<SceneObject> target,
                                                const std::string& uniqueObjectID, bool showErrors) {
    if (!Remove(GetKey(particlePrefab, uniqueObjectID)) && showErrors)
        GuiManager::ErrorMessage("Trying to remove particle system " + particlePrefab + " from " +
                                 (target ? target->Name() : "") + ", but none was found.");
}

void ParticleManager::SceneChangeCleanup() {
    // Forgets the effects without destroying them.
    AttachedParticles.clear();
}
