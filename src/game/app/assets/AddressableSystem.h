#pragma once

// The asset loader behind callbacks. Every asset ships with the game, so there is never anything to download.
class AddressableSystem {
public:
    static bool ContainsKey(const std::string& key);
    static void LoadAsset(const std::string& assetName, Action<const Json&> successCB, Action<> failCB = {});
    static void GetDownloadSizeAsync(const std::string& key, Action<int64_t> successCB, Action<> failCB = {});
    static void DownloadDependenciesAsync(const std::string& key, Action<> successCB, Action<> failCB = {});
    static void InstantiateAsync(const std::string& prefabName, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb);
};
