/*
 * Marks a scene object with what it must give back, either itself or an asset key, and settles
 * that mark when Release is called or, for a key, when the object is destroyed.
 */
#include "game/core/assets/SelfReleaseInstance.h"

#include "game/core/assets/AssetLoaderService.h"

void SelfReleaseInstance::Track(Ref<SceneObject> copy, const std::string& name) {
    copy->SetName(name);
    copy->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseInstance();
}

void SelfReleaseInstance::SetReleaseInstance() {
    key.clear();
    releaseType = SelfReleaseType::ReleaseInstance;
}

void SelfReleaseInstance::SetReleaseKey(const std::string& assetKey) {
    key = assetKey;
    releaseType = SelfReleaseType::ReleaseKey;
}

bool SelfReleaseInstance::Release() {
    // The mark is cleared before anything is handed back, so a repeated call, or OnDestroy
    // following Destroy, finds None and does nothing.
    const SelfReleaseType held = std::exchange(releaseType, SelfReleaseType::None);
    if (held == SelfReleaseType::ReleaseKey)
        AssetLoaderService::Release(std::exchange(key, {}));
    else if (held == SelfReleaseType::ReleaseInstance)
        Destroy(Object());
    return held != SelfReleaseType::None;
}

// An instance that is being destroyed has nothing left to hand back.
void SelfReleaseInstance::OnDestroy() {
    if (releaseType == SelfReleaseType::ReleaseKey)
        Release();
}
