/*
 * Offers loading through callbacks but answers before the call returns, using the loader service
 * and the pictures. Callers must be ready for their callback to run at once.
 */
#include "game/app/assets/AddressableSystem.h"

#include "game/app/assets/AssetLoaderService.h"

bool AddressableSystem::ContainsKey(const std::string& key) {
    return AssetLoaderService::IsDefined(key) || Picture::Exists(key);
}

void AddressableSystem::LoadAsset(const std::string& assetName, Action<const Json&> successCB, Action<> failCB) {
    if (const std::optional<Json> asset = AssetLoaderService::GetScriptObject(assetName))
        successCB(*asset);
    else
        failCB();
}

void AddressableSystem::GetDownloadSizeAsync(const std::string& key, Action<int64_t> successCB, Action<> failCB) {
    // A known key reports a size of 0, and an unknown one goes to failCB.
    DownloadDependenciesAsync(key, [successCB] { successCB(0); }, failCB);
}

void AddressableSystem::DownloadDependenciesAsync(const std::string& key, Action<> successCB, Action<> failCB) {
    if (ContainsKey(key))
        successCB();
    else
        failCB();
}

void AddressableSystem::InstantiateAsync(const std::string& prefabName, Ref<SceneObject> parent,
                                         Action<Ref<SceneObject>> cb) {
    // If no copy can be made, the callback is not run at all.
    if (const Ref<SceneObject> copy = AssetLoaderService::InstantiatePrefab(prefabName, parent))
        cb(copy);
}
