/*
 * Finds assets by short name and counts who holds them. A table built on first use maps short
 * names to file paths, and the text, JSON and existence lookups go through it. The asynchronous
 * forms run the direct ones and return a promise that is already settled. Prefabs made with a key
 * and texts fetched by key raise a count, which Release lowers until the entry goes.
 */
#include "game/app/assets/AssetLoaderService.h"

#include <filesystem>

namespace {
struct CatalogueFolder {
    const char* folder;
    const char* extension;
};
// The order matters where two files share a short name, since the later one replaces the earlier.
constexpr CatalogueFolder kCatalogueFolders[] = {
    {"maps", ".tmx"}, {"maps", ".tsx"}, {"data", ".json"}, {"data", ".xml"}};

template <class T>
Promise<T> SettledLoad(std::optional<T> asset) {
    if (asset)
        return Promise<T>::Resolved(std::move(*asset));
    return Promise<T>::Rejected(Error("LoadFromResource sprite not existed!"));
}
} // namespace

Promise<> AssetLoaderService::Initialize(bool) {
    // Drops the table and builds it again from the files. The counts of held assets are kept.
    addressableSimpleNameCache.reset();
    ShortNames();
    return Promise<>::Resolved();
}

const std::map<std::string, std::string>& AssetLoaderService::ShortNames() {
    if (!addressableSimpleNameCache) {
        auto& names = addressableSimpleNameCache.emplace();
        for (const auto& [folder, extension] : kCatalogueFolders)
            for (const std::string& path : Assets::List(folder, extension))
                names[std::filesystem::path(path).stem().string()] = path;
    }
    return *addressableSimpleNameCache;
}

bool AssetLoaderService::IsDefined(const std::string& assetName) {
    return ShortNames().contains(assetName) || Templates::Exists(assetName);
}

bool AssetLoaderService::TryGetDefine(const std::string& assetName, std::string& addressableName) {
    // A template wins over a file of the same short name and is its own key.
    if (Templates::Exists(assetName))
        addressableName = assetName;
    else if (const auto file = ShortNames().find(assetName); file != ShortNames().end())
        addressableName = file->second;
    else
        return false;
    return true;
}

std::optional<std::string> AssetLoaderService::GetTextAsset(const std::string& name) {
    const auto file = ShortNames().find(name);
    // A name outside the table is tried as a JSON file in the data folder, so "x" reads
    // "data/x.json".
    return Assets::TryRead(file != ShortNames().end() ? file->second : Concat("data/", name, ".json"));
}

std::optional<Json> AssetLoaderService::GetScriptObject(const std::string& name) {
    return Json::TryParse(GetTextAsset(name).value_or(""));
}

Promise<std::string> AssetLoaderService::GetTextAssetAsync(const std::string& name) {
    return SettledLoad(GetTextAsset(name));
}

Promise<Json> AssetLoaderService::GetScriptObjectAsync(const std::string& name) {
    return SettledLoad(GetScriptObject(name));
}

Promise<Picture> AssetLoaderService::GetSpriteAsync(const std::string& name) {
    return SettledLoad(Picture::Exists(name) ? std::optional(Picture(name)) : std::nullopt);
}

Promise<AudioClip> AssetLoaderService::GetAudioClipAsync(const std::string& name) {
    const AudioClip clip(name);
    return SettledLoad(clip ? std::optional(clip) : std::nullopt);
}

Ref<SceneObject> AssetLoaderService::InstantiatePrefab(const std::string& name, Ref<SceneObject> parent,
                                                       bool isUseKey) {
    if (!Templates::Exists(name))
        return {};
    const Ref<SceneObject> copy = Templates::Instantiate(name, parent);
    if (copy && isUseKey) {
        // The copy carries its key, so that it can give back the hold counted in the next line.
        copy->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseKey(name);
        ++addressableHandleCache[name].count;
    }
    return copy;
}

Promise<Ref<SceneObject>> AssetLoaderService::InstantiatePrefabAsync(const std::string& name, Ref<SceneObject> parent,
                                                                     bool isUseKey) {
    if (const Ref<SceneObject> copy = InstantiatePrefab(name, parent, isUseKey))
        return Promise<Ref<SceneObject>>::Resolved(copy);
    return Promise<Ref<SceneObject>>::Rejected(Error("InstantiatePrefab prefab not existed!"));
}

std::optional<std::string> AssetLoaderService::GetAssetFromKey(const std::string& name) {
    const auto file = ShortNames().find(name);
    // A name outside the table is read without being held, so there is no hold to release for it.
    if (file == ShortNames().end())
        return GetTextAsset(name);
    // The text is read from its file once and kept under the full path. Later calls just raise the
    // count.
    if (!addressableHandleCache.contains(file->second)) {
        std::optional<std::string> text = Assets::TryRead(file->second);
        if (!text)
            return std::nullopt;
        addressableHandleCache[file->second].text = std::move(*text);
    }
    HeldAsset& held = addressableHandleCache[file->second];
    ++held.count;
    return held.text;
}

bool AssetLoaderService::Release(const std::string& key) {
    auto held = addressableHandleCache.find(key);
    // Texts are held under their path, so a short name is translated when it finds no entry
    // itself: "a" leads to "data/a.json".
    if (std::string mapped; held == addressableHandleCache.end() && TryGetDefine(key, mapped))
        held = addressableHandleCache.find(mapped);
    // True comes back for the last hold alone. With two holds, the first release gives false and
    // the second erases the entry and gives true.
    if (held == addressableHandleCache.end() || --held->second.count > 0)
        return false;
    addressableHandleCache.erase(held);
    return true;
}

void AssetLoaderService::RemoveUnUsedAsset() {
    std::erase_if(addressableHandleCache, [](const auto& entry) { return entry.second.count <= 0; });
}

bool SelfReleaseInstance::Release() {
    if (key.empty())
        return false;
    // The key is emptied as it is passed on, so a second call stops above and does not lower the
    // count again. The result tells that this copy let go, not that the asset was dropped.
    AssetLoaderService::Release(std::exchange(key, {}));
    return true;
}
