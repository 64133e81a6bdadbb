#pragma once

// TODO(mini-game): not built yet.

// The mini-game's object pool.
class AssetSystemCore {
public:
    Ref<SceneObject> SpawnUI(const std::string& key, Ref<SceneObject> parent) {
        return SceneObject::Create(key, parent);
    }
};
