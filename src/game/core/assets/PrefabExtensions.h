#pragma once

// Gives templates as inactive objects that can be cloned, each built once.
class PrefabExtensions {
public:
    static Ref<SceneObject> LoadResourcePrefabFromPath(const std::string& prefabPath);

private:
    static inline OrderedMap<std::string, Ref<SceneObject>> NameToPrefabMap;
};
