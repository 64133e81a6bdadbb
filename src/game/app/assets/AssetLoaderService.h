#pragma once

#include "game/core/patterns/Promise.h"

// Finds assets by name. A file of content/maps or content/data is known by its stem; any other name is tried as a
// path below content/data. Templates, pictures and sounds are known by the names that the engine has for them.
// All content is local, so every promise is settled when it is returned.
class AssetLoaderService {
public:
    static Promise<> Initialize(bool isCollect);

    static bool IsDefined(const std::string& assetName);
    // The key is a file's path in the content folder, or a template's name.
    static bool TryGetDefine(const std::string& assetName, std::string& addressableName);

    static std::optional<std::string> GetTextAsset(const std::string& name);
    static std::optional<Json> GetScriptObject(const std::string& name);
    static Promise<std::string> GetTextAssetAsync(const std::string& name);
    static Promise<Json> GetScriptObjectAsync(const std::string& name);
    static Promise<Picture> GetSpriteAsync(const std::string& name);
    static Promise<AudioClip> GetAudioClipAsync(const std::string& name);

    // With `isUseKey`, the copy holds one count of its template until it is destroyed.
    static Ref<SceneObject> InstantiatePrefab(const std::string& name, Ref<SceneObject> parent, bool isUseKey = false);
    static Promise<Ref<SceneObject>> InstantiatePrefabAsync(const std::string& name, Ref<SceneObject> parent,
                                                            bool isUseKey = false);

    // A text that is read once and shared until each load has been matched by a Release.
    static std::optional<std::string> GetAssetFromKey(const std::string& name);
    // Takes a key or a name. True when the last holder has let go.
    static bool Release(const std::string& key);
    static void RemoveUnUsedAsset();

private:
    struct HeldAsset {
        std::string text;
        int count = 0;
    };

    static const std::map<std::string, std::string>& ShortNames();

    static inline std::optional<std::map<std::string, std::string>> addressableSimpleNameCache;
    static inline std::map<std::string, HeldAsset> addressableHandleCache;
};

// Gives an object's hold on an asset back when the object is destroyed.
class SelfReleaseInstance : public Component {
public:
    void SetReleaseKey(const std::string& assetKey) { key = assetKey; }
    bool Release();

    void OnDestroy() override { Release(); }

private:
    std::string key;
};
