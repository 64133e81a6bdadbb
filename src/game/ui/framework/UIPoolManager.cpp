/*
 * Builds objects from templates, at once or deferred, and destroys them when they are handed back.
 */
#include "game/ui/framework/UIPoolManager.h"

Ref<SceneObject> UIPoolManager::Spawn(const std::string& pathKey, Ref<SceneObject> parent, bool active) {
    return Spawn(pathKey, parent, {}, active, {}, {}, Vec3::One());
}

Ref<SceneObject> UIPoolManager::Spawn(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb,
                                      bool active, Vec3 localPos, Vec3 localRotation, Vec3 localScale) {
    if (!Templates::Exists(pathKey)) {
        Log::Error("Cannot find UI prefab.pathKey:" + pathKey);
        return {};
    }
    const Ref<SceneObject> object = Templates::InstantiateInactive(pathKey, parent);
    object->SetLocalPosition(localPos);
    object->SetLocalRotation(localRotation.z);
    object->SetLocalScale(localScale);
    // Runs while the object is still inactive, so the callback can set it up before it becomes
    // active.
    cb(object);
    object->SetActive(active);
    return object;
}

void UIPoolManager::SpawnAsync(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb) {
    Routines::After(0, [=] {
        // Tells a parent that was destroyed during the delay from one that was never given: the
        // first cancels the spawn and its callback, the second spawns without a parent.
        const bool parentIsGone = parent.Life().IsSet() && !parent;
        if (const auto object = parentIsGone ? nullptr : Spawn(pathKey, parent))
            cb(object);
    });
}

void UIPoolManager::UnSpawn(const std::string&, Ref<SceneObject> gO, int) {
    SetActive(gO, false);
    Destroy(gO);
}
