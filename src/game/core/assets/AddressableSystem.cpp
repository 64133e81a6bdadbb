/*
 * Wraps the asset catalogue and scene loading so that callers get both a handle and callbacks.
 * Work starts in AssetCatalog or StartSceneLoad, and Report attaches the callbacks to the
 * resulting handle: a result of the expected type means success, an empty one failure. Downloads
 * under way are kept in a map shared by all callers, and instantiated copies are registered with
 * SelfReleaseInstance.
 */
#include "game/core/assets/AddressableSystem.h"

#include "game/core/assets/LoadHandle.h"
#include "game/core/assets/SelfReleaseInstance.h"
#include "game/core/module/SceneAttachment.h"

namespace {
constexpr char kEmptyScene[] = "Scene_Empty";

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference to the name could dangle after the first wait.
Routine CompleteWithScene(LoadHandle handle, std::string name, Shared<SceneLoad> load) {
    // The engine loads a scene at the start of the next frame, unless another load has replaced this one.
    co_await NextFrame();
    handle.Complete(load->isDone ? std::any(name) : std::any());
}

LoadHandle StartSceneLoad(const std::string& name) {
    const LoadHandle handle = LoadHandle::Start();
    try {
        SceneAttachment::AttachCoroutine(CompleteWithScene(handle, name, Scenes::LoadAsync(name)));
    } catch (const Error&) {
        // A scene that cannot be loaded ends as a handle without a result, so callers see one kind
        // of failure and no exception.
        handle.Complete({});
    }
    return handle;
}
} // namespace

Routine AddressableSystem::InitSystem() {
    AssetCatalog::Initialize();
    co_return;
}

Routine AddressableSystem::CheckForCatalogUpdate() {
    // Iterates over a copy, as the loop is suspended during each load and the catalogue's own list
    // may change meanwhile.
    const std::vector<ResourceLocator> locators = AssetCatalog::Locators();
    for (const ResourceLocator& locator : locators)
        if (!locator.url.empty())
            co_await AssetCatalog::LoadCatalog(locator.url);
}

Routine AddressableSystem::LoadContentCatalogAsync(std::string url, Action<const ResourceLocator&> successCB,
                                                   Action<> failCB) {
    co_await Report<ResourceLocator>(AssetCatalog::LoadCatalog(url), successCB, failCB);
}

bool AddressableSystem::ContainsKey(const std::string& key) {
    // A sprite key is tested by loading its picture, which costs more than the lookup that serves
    // the other keys.
    return AssetCatalog::IsSpriteKey(key) ? AssetCatalog::Load<Picture>(key).Succeeded()
                                          : AssetCatalog::HasLocation(key);
}

void AddressableSystem::ContainsKeyAsync(const std::string& key, Action<bool> result) {
    // An answer of false is still a result, so it arrives through the success callback; Report
    // tests whether there is a value, not what it is.
    Report<bool>(AssetCatalog::Later([key] { return ContainsKey(key); }), [result](bool found) { result(found); }, {});
}

LoadHandle AddressableSystem::GetDownloadSizeAsync(const std::string& key, Action<const int64_t&> successCB,
                                                   Action<> failCB) {
    return GetDownloadSizeAsync(std::vector{key}, successCB, failCB);
}

LoadHandle AddressableSystem::GetDownloadSizeAsync(const std::vector<std::string>& keys,
                                                   Action<const int64_t&> successCB, Action<> failCB) {
    const auto sum = [keys]() -> std::any {
        int64_t total = 0;
        for (const std::string& key : keys) {
            const std::optional<int64_t> size = AssetCatalog::DownloadSize(key);
            // One key of unknown size makes the whole request fail. Sizes of 300 and 200 give 500,
            // but with an unknown third key there is no sum at all, rather than one that is too
            // small.
            if (!size)
                return {};
            total += *size;
        }
        return total;
    };
    return Report<int64_t>(AssetCatalog::Later(sum), successCB, failCB);
}

LoadHandle AddressableSystem::DownloadDependenciesAsync(const std::string& key, Action<> successCB, Action<> failCB) {
    if (!_downloadingAssetsKeyDict.contains(key)) {
        const LoadHandle started = _downloadingAssetsKeyDict[key] = AssetCatalog::Download(key);
        // Forgotten before anyone hears of it, so that a caller may try again from its failure callback.
        started.OnCompleted([key](const LoadHandle&) { _downloadingAssetsKeyDict.erase(key); });
    }
    // Each caller gets callbacks of its own on the shared handle. The bool only shows that there
    // is a result; its value is not passed on.
    return Report<bool>(_downloadingAssetsKeyDict.at(key), [successCB](bool) { successCB(); }, failCB);
}

LoadHandle AddressableSystem::LoadSceneAsync(const std::string& assetName, Action<const std::string&> callback) {
    return Report<std::string>(StartSceneLoad(assetName), callback, {});
}

LoadHandle AddressableSystem::UnLoadSceneAsync(const LoadHandle& scene, bool autoReleaseHandle) {
    // A handle without a result differs from any scene name, so a scene that failed to load takes
    // this way out too.
    if (scene.Result<std::string>() != Scenes::ActiveName())
        return AssetCatalog::Later([] { return std::any(); });
    // Released only after the comparison above, which still needs the handle's result.
    scene.Release();
    // The empty scene has to be registered before it can be loaded by name; its builder adds
    // nothing.
    Scenes::Register(kEmptyScene, [] {});
    const LoadHandle handle = StartSceneLoad(kEmptyScene);
    if (autoReleaseHandle)
        handle.OnCompleted([](const LoadHandle& done) { done.Release(); });
    return handle;
}

Ref<SceneObject> AddressableSystem::Instantiate(const std::string& prefabName, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = AssetCatalog::Instantiate(prefabName, parent);
    // A failed instantiation returns null to the caller and is not tracked.
    if (copy)
        SelfReleaseInstance::Track(copy, prefabName);
    return copy;
}

LoadHandle AddressableSystem::InstantiateAsync(const std::string& prefabName, Ref<SceneObject> parent,
                                               Action<Ref<SceneObject>> cb) {
    // An empty name starts nothing: the handle is a blank one and `cb` is not called.
    if (prefabName.empty())
        return {};
    const auto deliver = [=](const Ref<SceneObject>& copy) {
        // Tracking comes before the callback, so the copy is already registered should the
        // callback destroy it.
        SelfReleaseInstance::Track(copy, prefabName);
        cb(copy);
    };
    return Report<Ref<SceneObject>>(AssetCatalog::InstantiateAsync(prefabName, parent), deliver, {});
}
