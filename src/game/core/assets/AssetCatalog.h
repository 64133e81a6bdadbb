#pragma once

#include "game/core/assets/LoadHandle.h"

// A template as an asset: the name under which the engine builds it.
struct TemplateAsset {
    std::string name;
};

// The pictures of one folder of content/art.
struct SpriteAtlas {
    std::vector<Picture> sprites;
};

// The keys of one catalogue. The game's own has no address, and nothing to download.
struct ResourceLocator {
    struct Download {
        std::string url;
        int64_t size = 0;
    };

    std::string url;
    OrderedMap<std::string, Download> keys;
};

// Every asset that has a key. "Assets/<path>" is a file of the content folder, "Assets/art/<folder>.spriteatlas" an
// atlas, "<atlas key>[<name>]" one of its sprites and "Assets/Templates/<name>.prefab" a template. A catalogue from the
// network, {"<key>": {"url": ..., "size": ...}}, adds texts, data and pictures, which are kept for the run once
// fetched, until the world ends. An asset's type is std::string, Json, Picture, AudioClip, SpriteAtlas or
// TemplateAsset.
class AssetCatalog {
public:
    static constexpr char spriteAtlasConstName[] = ".spriteatlas";
    static constexpr char prefabConstName[] = ".prefab";
    static constexpr char abAssetPrefixName[] = "Assets/";

    // Lists the content folder afresh.
    static void Initialize();
    // Has the next use list the content folder afresh, as the folder may be another by then.
    static void ForgetContent();
    // Drops the catalogues from the network and what was downloaded through them, which are one world's: the next
    // world asks its own server for its own.
    static void ForgetCatalogues();
    static const std::vector<ResourceLocator>& Locators();
    // The result is the ResourceLocator, which replaces an earlier one from that address.
    static LoadHandle LoadCatalog(const std::string& url);

    static std::string TemplateKey(const std::string& templateName);
    static std::string ShortName(const std::string& key);
    static bool IsSpriteKey(const std::string& key);
    static bool HasLocation(const std::string& key);
    // In bytes; nothing for an unknown key.
    static std::optional<int64_t> DownloadSize(const std::string& key);
    static LoadHandle Download(const std::string& key);

    // Done when it returns, so it fails for what has yet to be downloaded.
    template <class T>
    static LoadHandle Load(const std::string& key) {
        const LoadHandle handle = LoadHandle::Start();
        handle.Complete(Read(key, typeid(T)));
        return handle;
    }
    template <class T>
    static LoadHandle LoadAsync(const std::string& key) {
        return ReadWhenDownloaded(key, typeid(T));
    }
    // What the engine itself has under a name; texts and data are paths below content/data, without ".json".
    template <class T>
    static std::optional<T> BuiltIn(const std::string& name) {
        const std::any asset = ReadBuiltIn(name, typeid(T));
        return asset.has_value() ? std::optional<T>(std::any_cast<const T&>(asset)) : std::nullopt;
    }

    static Ref<SceneObject> Instantiate(const std::string& key, Ref<SceneObject> parent);
    // The result is a Ref<SceneObject>. It fails when the parent is destroyed meanwhile.
    static LoadHandle InstantiateAsync(const std::string& key, Ref<SceneObject> parent);

    // An operation that ends in the next frame with what `work` gives.
    static LoadHandle Later(std::function<std::any()> work);

private:
    static std::any Read(const std::string& key, const std::type_info& type);
    static std::any ReadBuiltIn(const std::string& name, const std::type_info& type);
    static LoadHandle ReadWhenDownloaded(const std::string& key, const std::type_info& type);
};
