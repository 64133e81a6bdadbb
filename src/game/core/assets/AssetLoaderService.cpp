/*
 * Maps short names to catalogue keys and keeps a counted cache of the assets loaded by key. A name
 * goes through KeyOf; the key is then loaded through AssetCatalog, either uncached or by way of
 * Hold, which enters it in the cache. Release takes one count away and drops the entry when none
 * is left. Templates are counted by their copies, in CopyHoldingKey, and not by loads. Both caches
 * are static and outlive a world, so its end clears them.
 */
#include "game/core/assets/AssetLoaderService.h"

#include "game/core/assets/LoadHandle.h"
#include "game/core/assets/SelfReleaseInstance.h"

AT_START_UP(Engine::OnWorldEnd(&AssetLoaderService::ForgetTheWorld));

void AssetLoaderService::ForgetTheWorld() {
    isCollectSpriteAtlas = false;
    // Reset and not just emptied: KeyOf collects the names again only when the optional has no
    // value, and an empty map would pass for a finished collection.
    addressableSimpleNameCache.reset();
    addressableHandleCache.clear();
    AssetCatalog::ForgetContent();
    AssetCatalog::ForgetCatalogues();
}

Promise<> AssetLoaderService::Initialize(bool isCollect) {
    isCollectSpriteAtlas = isCollect;
    // What an earlier game of the process read, perhaps from another content folder.
    addressableHandleCache.clear();
    Log::Guard("asset catalogue", [] { AssetCatalog::Initialize(); });
    // Comes after the listing and after the flag is set, as it reads both.
    CollectedAddressableGroupSimpleName();
    return Promise<>::Resolved();
}

Routine AssetLoaderService::InitSystem(bool isCollect) {
    co_await Initialize(isCollect);
}

void AssetLoaderService::CollectedAddressableGroupSimpleName() {
    addressableSimpleNameCache.emplace();
    for (const ResourceLocator& locator : AssetCatalog::Locators()) {
        for (const auto& [key, download] : locator.keys) {
            if (!key.starts_with(AssetCatalog::abAssetPrefixName) && !key.starts_with("Packages/"))
                continue;
            // When atlases are expanded, the atlas itself gets no short name, only its sprites do.
            // Otherwise Assets/art/ui.spriteatlas is entered as ui.
            if (!isCollectSpriteAtlas || !key.ends_with(AssetCatalog::spriteAtlasConstName)) {
                AddShortName(AssetCatalog::ShortName(key), key);
                continue;
            }
            // The key is copied because the callback runs after the loop. Its entries come late
            // and so replace those of the files: coin then leads to
            // Assets/art/ui.spriteatlas[coin] and no longer to Assets/art/ui/coin.png.
            LoadAssetAsync<SpriteAtlas>(key).Then([atlasKey = key](const SpriteAtlas& atlas) {
                for (const Picture& sprite : atlas.sprites)
                    AddShortName(sprite.Name(), Concat(atlasKey, "[", sprite.Name(), "]"));
            });
        }
    }
}

void AssetLoaderService::AddShortName(const std::string& name, const std::string& key) {
    // A new name starts as an empty string, which any key may replace. After that the latest key
    // wins, except that a template gives way only to another template: door stays
    // Assets/Templates/door.prefab when Assets/data/door.json follows.
    std::string& mapped = (*addressableSimpleNameCache)[name];
    if (key.ends_with(AssetCatalog::prefabConstName) || !mapped.ends_with(AssetCatalog::prefabConstName))
        mapped = key;
}

// Whole families of templates are made on demand, so the map cannot list them.
std::string AssetLoaderService::KeyOf(const std::string& name, bool templateFirst) {
    if (templateFirst && Templates::Exists(name))
        return AssetCatalog::TemplateKey(name);
    if (!addressableSimpleNameCache)
        CollectedAddressableGroupSimpleName();
    const auto found = addressableSimpleNameCache->find(name);
    return found != addressableSimpleNameCache->end() ? found->second : "";
}

bool AssetLoaderService::IsDefined(const std::string& assetName) {
    return !KeyOf(assetName, true).empty();
}

bool AssetLoaderService::TryGetDefine(const std::string& assetName, std::string& addressableName) {
    addressableName = KeyOf(assetName, true);
    return !addressableName.empty();
}

// Takes no count, so there is nothing to release. The built-in resources serve only names without
// a key; a key that fails to load does not fall back to them.
template <class T>
std::optional<T> AssetLoaderService::GetUncached(const std::string& name) {
    const std::string key = KeyOf(name, false);
    return key.empty() ? AssetCatalog::BuiltIn<T>(name) : LoadAsset<T>(key);
}

template <class T>
Promise<T> AssetLoaderService::GetUncachedAsync(const std::string& name) {
    const std::string key = KeyOf(name, false);
    return key.empty() ? LoadFromResource<T>(name) : LoadAssetAsync<T>(key);
}

std::optional<std::string> AssetLoaderService::GetTextAsset(const std::string& name) {
    return GetUncached<std::string>(name);
}

std::optional<Json> AssetLoaderService::GetScriptObject(const std::string& name) {
    return GetUncached<Json>(name);
}

Promise<std::string> AssetLoaderService::GetTextAssetAsync(const std::string& name) {
    return GetUncachedAsync<std::string>(name);
}

Promise<Json> AssetLoaderService::GetScriptObjectAsync(const std::string& name) {
    return GetUncachedAsync<Json>(name);
}

Promise<Picture> AssetLoaderService::GetSpriteAsync(const std::string& name) {
    return GetUncachedAsync<Picture>(name);
}

Promise<AudioClip> AssetLoaderService::GetAudioClipAsync(const std::string& name) {
    return GetUncachedAsync<AudioClip>(name);
}

std::optional<TemplateAsset> AssetLoaderService::GetResourcePrefab(const std::string& name) {
    return AssetCatalog::BuiltIn<TemplateAsset>(name);
}

Ref<SceneObject> AssetLoaderService::InstantiatePrefab(const std::string& name, Ref<SceneObject> parent,
                                                       bool isUseKey) {
    // An unknown name gives an empty key, for which no template is found, and the result is null.
    return Instantiate(KeyOf(name, true), parent, isUseKey);
}

Promise<Ref<SceneObject>> AssetLoaderService::InstantiatePrefabAsync(const std::string& name, Ref<SceneObject> parent,
                                                                     bool isUseKey) {
    if (std::string key; TryGetDefine(name, key))
        return InstantiateAsync(key, parent, isUseKey);
    return Promise<Ref<SceneObject>>::Rejected(Error("InstantiatePrefab prefab not existed!"));
}

Ref<SceneObject> AssetLoaderService::Instantiate(const std::string& key, Ref<SceneObject> parent, bool isUseKey) {
    if (isUseKey) {
        const auto original = LoadAssetFromKey<TemplateAsset>(key);
        return original ? CopyHoldingKey(*original, key, parent) : nullptr;
    }
    const Ref<SceneObject> copy = AssetCatalog::Instantiate(key, parent);
    if (copy)
        SelfReleaseInstance::Track(copy, key);
    return copy;
}

Promise<Ref<SceneObject>> AssetLoaderService::InstantiateAsync(const std::string& key, Ref<SceneObject> parent,
                                                               bool isUseKey) {
    if (key.empty())
        return Promise<Ref<SceneObject>>::Rejected(Error("InstantiateAsync prefabName Empty!"));
    const Promise<Ref<SceneObject>> promise;
    const auto settle = [promise, key](Ref<SceneObject> copy) {
        if (copy)
            promise.Resolve(copy);
        else
            promise.Reject(Error("InstantiateAsync prefab Find not!prefabName:" + key));
    };
    if (isUseKey) {
        const auto copy = [=, hadParent = static_cast<bool>(parent)](const TemplateAsset& original) {
            // The name is empty when the cached handle held another type and the load gave a
            // default TemplateAsset. A parent lost during the load also ends in a rejection.
            settle(original.name.empty() || (hadParent && !parent) ? nullptr : CopyHoldingKey(original, key, parent));
        };
        LoadAssetAsyncFromKey<TemplateAsset>(key).Then(copy, promise.Rejecter());
        return promise;
    }
    AssetCatalog::InstantiateAsync(key, parent).OnCompleted([=](const LoadHandle& done) {
        const Ref<SceneObject> copy = done.Result<Ref<SceneObject>>().value_or(nullptr);
        if (copy)
            SelfReleaseInstance::Track(copy, AssetCatalog::ShortName(key));
        settle(copy);
    });
    return promise;
}

Ref<SceneObject> AssetLoaderService::CopyHoldingKey(const TemplateAsset& original, const std::string& key,
                                                    Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = Templates::Instantiate(original.name, parent);
    // The entry may be gone by now, and at() would throw. The release key and the count belong
    // together: two copies bring the count from 0 to 2, and each gives one back.
    if (copy && IsCached(key)) {
        copy->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseKey(key);
        ++addressableHandleCache.at(key).count;
    }
    return copy;
}

// A template is held by its copies, not by whoever loads it.
void AssetLoaderService::Hold(const std::string& key, const LoadHandle& handle, bool isTemplate) {
    // A failed load is not kept, so the next one tries afresh. An existing entry keeps its handle
    // and only gains a count: two loads of a picture give 2, two of a template stay at 0.
    if (handle.Succeeded())
        addressableHandleCache.try_emplace(key, HeldAsset{handle, 0}).first->second.count += isTemplate ? 0 : 1;
}

bool AssetLoaderService::Release(const std::string& key) {
    auto held = addressableHandleCache.find(key);
    // The text is tried as a key first, then as a template's short name, then as a name in the
    // map, in case the template is not the one held.
    for (const bool templateFirst : {true, false})
        if (held == addressableHandleCache.end())
            held = addressableHandleCache.find(KeyOf(key, templateFirst));
    // False covers both an unknown key and one with holders left. A template without copies goes
    // from 0 to -1 and is dropped as well.
    if (held == addressableHandleCache.end() || --held->second.count > 0)
        return false;
    held->second.handle.Release();
    addressableHandleCache.erase(held);
    return true;
}

void AssetLoaderService::RemoveUnUsedAsset() {
    // Walks a copy, because Release erases from the map itself and would invalidate the iteration.
    for (const auto& [key, held] : std::map(addressableHandleCache))
        if (held.count <= 0)
            Release(key);
}
