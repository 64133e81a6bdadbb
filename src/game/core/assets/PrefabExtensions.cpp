/*
 * Builds each template once as an inactive object and gives the same object to later requests for
 * that path.
 */
#include "game/core/assets/PrefabExtensions.h"

#include "game/core/text/StringUtil.h"

Ref<SceneObject> PrefabExtensions::LoadResourcePrefabFromPath(const std::string& prefabPath) {
    if (const Ref<SceneObject> cached = NameToPrefabMap.Get(prefabPath))
        return cached;
    if (!Templates::Exists(prefabPath)) {
        Log::Error("Could not find a prefab to load with the name [" + prefabPath +
                   "], resource and ab bundles all not!");
        return {};
    }
    const Ref<SceneObject> prefab = Templates::InstantiateInactive(prefabPath);
    prefab->SetName(FileUtil::StripPathAndFileExtension(prefabPath));
    // The map outlives scenes, so its objects have to as well. A failed lookup is not stored and
    // is tried again next time.
    prefab->KeepAcrossScenes();
    NameToPrefabMap.Set(prefabPath, prefab);
    return prefab;
}
