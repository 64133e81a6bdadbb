#pragma once

#include "game/core/assets/AssetCatalog.h"
#include "game/core/assets/LoadHandle.h"
#include "game/core/patterns/Promise.h"

// Loads assets by short name: through the catalogue when it has a key of that name, else from the engine's built-in
// resources. Loads "from key" are shared and counted, until each has been matched by a Release.
class AssetLoaderService {
public:
    // With `isCollect`, the sprites of the atlases get short names too, a frame later.
    static Promise<> Initialize(bool isCollect);
    static Routine InitSystem(bool isCollect);
    // Forgets the names, the held loads and the listing of the world that ended: the next world may read another
    // content folder, and what was held belongs to the scene that has gone.
    static void ForgetTheWorld();

    static bool IsDefined(const std::string& assetName);
    // A template wins over any other asset of its name.
    static bool TryGetDefine(const std::string& assetName, std::string& addressableName);
    // Empty when the name has no key. Without `templateFirst`, only what the catalogue lists counts.
    static std::string KeyOf(const std::string& name, bool templateFirst);

    // --- By short name ---
    static std::optional<std::string> GetTextAsset(const std::string& name);
    static std::optional<Json> GetScriptObject(const std::string& name);
    static Promise<std::string> GetTextAssetAsync(const std::string& name);
    static Promise<Json> GetScriptObjectAsync(const std::string& name);
    static Promise<Picture> GetSpriteAsync(const std::string& name);
    static Promise<AudioClip> GetAudioClipAsync(const std::string& name);

    template <class T>
    static std::optional<T> GetAssetFromKey(const std::string& name) {
        const std::string key = KeyOf(name, kIsTemplate<T>);
        return key.empty() ? AssetCatalog::BuiltIn<T>(name) : LoadAssetFromKey<T>(key);
    }
    template <class T>
    static Promise<T> GetAssetAsyncFromKey(const std::string& name) {
        const std::string key = KeyOf(name, kIsTemplate<T>);
        return key.empty() ? LoadFromResource<T>(name) : LoadAssetAsyncFromKey<T>(key);
    }
    template <class T>
    static Promise<T> LoadFromResource(const std::string& name) {
        const std::optional<T> asset = AssetCatalog::BuiltIn<T>(name);
        return asset ? Promise<T>::Resolved(*asset)
                     : Promise<T>::Rejected(Error("LoadFromResource sprite not existed!"));
    }
    static std::optional<TemplateAsset> GetResourcePrefab(const std::string& name);

    // With `isUseKey`, the copy holds one count of its template until it is destroyed.
    static Ref<SceneObject> InstantiatePrefab(const std::string& name, Ref<SceneObject> parent, bool isUseKey = false);
    static Promise<Ref<SceneObject>> InstantiatePrefabAsync(const std::string& name, Ref<SceneObject> parent,
                                                            bool isUseKey = false);

    // --- By key ---
    template <class T>
    static std::optional<T> LoadAsset(const std::string& key) {
        return AssetCatalog::Load<T>(key).template Result<T>();
    }
    template <class T>
    static Promise<T> LoadAssetAsync(const std::string& key) {
        return ResultOf<T>(AssetCatalog::LoadAsync<T>(key));
    }
    template <class T>
    static std::optional<T> LoadAssetFromKey(const std::string& key) {
        const LoadHandle handle = IsCached(key) ? addressableHandleCache.at(key).handle : AssetCatalog::Load<T>(key);
        Hold(key, handle, kIsTemplate<T>);
        return handle.Result<T>();
    }
    template <class T>
    static Promise<T> LoadAssetAsyncFromKey(const std::string& key) {
        if (IsCached(key))
            return Promise<T>::Resolved(LoadAssetFromKey<T>(key).value_or(T()));
        const LoadHandle handle = AssetCatalog::LoadAsync<T>(key);
        handle.OnCompleted([key](const LoadHandle& done) { Hold(key, done, kIsTemplate<T>); });
        return ResultOf<T>(handle);
    }
    static Ref<SceneObject> Instantiate(const std::string& key, Ref<SceneObject> parent, bool isUseKey);
    static Promise<Ref<SceneObject>> InstantiateAsync(const std::string& key, Ref<SceneObject> parent, bool isUseKey);

    // An uncached asset is a value that only its user holds.
    template <class T>
    static void ReleaseAsset(std::optional<T>& asset) {
        asset.reset();
    }
    // Takes a key or a short name. True when the last holder has let go.
    static bool Release(const std::string& key);
    static void Release(const LoadHandle& handle) { handle.Release(); }
    static void RemoveUnUsedAsset();
    static bool IsCached(const std::string& key) { return addressableHandleCache.contains(key); }

private:
    struct HeldAsset {
        LoadHandle handle;
        int count;
    };

    template <class T>
    static constexpr bool kIsTemplate = std::is_same_v<T, TemplateAsset>;

    template <class T>
    static Promise<T> ResultOf(const LoadHandle& handle) {
        const Promise<T> promise;
        handle.OnCompleted([promise](const LoadHandle& done) {
            if (const std::optional<T> asset = done.Result<T>())
                promise.Resolve(*asset);
            else
                promise.Reject(Error("LoadAssetAsync AsyncOperationHandle Status or result error!"));
        });
        return promise;
    }
    template <class T>
    static std::optional<T> GetUncached(const std::string& name);
    template <class T>
    static Promise<T> GetUncachedAsync(const std::string& name);

    static void CollectedAddressableGroupSimpleName();
    static void AddShortName(const std::string& name, const std::string& key);
    static void Hold(const std::string& key, const LoadHandle& handle, bool isTemplate);
    static Ref<SceneObject> CopyHoldingKey(const TemplateAsset& original, const std::string& key,
                                           Ref<SceneObject> parent);

    static inline std::optional<std::map<std::string, std::string>> addressableSimpleNameCache;
    static inline std::map<std::string, HeldAsset> addressableHandleCache;
    static inline bool isCollectSpriteAtlas = false;
};
