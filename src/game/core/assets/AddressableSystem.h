#pragma once

#include "game/core/assets/AssetCatalog.h"
#include "game/core/assets/LoadHandle.h"

// The asset catalogue behind callbacks. It takes keys, not short names.
class AddressableSystem {
public:
    static Routine InitSystem();
    // Fetches every catalogue again that came from the network.
    static Routine CheckForCatalogUpdate();
    static Routine LoadContentCatalogAsync(std::string url, Action<const ResourceLocator&> successCB,
                                           Action<> failCB = {});

    static bool ContainsKey(const std::string& key);
    static void ContainsKeyAsync(const std::string& key, Action<bool> result);
    static LoadHandle GetDownloadSizeAsync(const std::string& key, Action<const int64_t&> successCB,
                                           Action<> failCB = {});
    static LoadHandle GetDownloadSizeAsync(const std::vector<std::string>& keys, Action<const int64_t&> successCB,
                                           Action<> failCB = {});
    // Callers that ask for a key while it is on its way share the download.
    static LoadHandle DownloadDependenciesAsync(const std::string& key, Action<> successCB, Action<> failCB = {});

    // Replaces the open scene. The callback gets its name.
    static LoadHandle LoadSceneAsync(const std::string& assetName, Action<const std::string&> callback);
    // Leaves an empty scene in its place; fails when that scene is not the open one.
    static LoadHandle UnLoadSceneAsync(const LoadHandle& scene, bool autoReleaseHandle);

    template <class T>
    static LoadHandle LoadAsset(const std::string& assetName, Action<const T&> successCB, Action<> failCB = {}) {
        return Report<T>(AssetCatalog::Load<T>(assetName), successCB, failCB);
    }
    template <class T>
    static LoadHandle LoadAssetAsync(const std::string& assetName, Action<const T&> successCB, Action<> failCB = {}) {
        return Report<T>(AssetCatalog::LoadAsync<T>(assetName), successCB, failCB);
    }
    static void Release(const LoadHandle& handle) { handle.Release(); }

    static Ref<SceneObject> Instantiate(const std::string& prefabName, Ref<SceneObject> parent);
    static LoadHandle InstantiateAsync(const std::string& prefabName, Ref<SceneObject> parent,
                                       Action<Ref<SceneObject>> cb);
    static void Release(Ref<SceneObject> object) { Destroy(object); }

private:
    template <class T>
    static LoadHandle Report(const LoadHandle& handle, Action<const T&> successCB, Action<> failCB) {
        handle.OnCompleted([=](const LoadHandle& done) {
            if (const std::optional<T> result = done.Result<T>())
                successCB(*result);
            else
                failCB();
        });
        return handle;
    }

    static inline std::map<std::string, LoadHandle> _downloadingAssetsKeyDict;
};
