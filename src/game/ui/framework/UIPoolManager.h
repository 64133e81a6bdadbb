/*
 * Offers static spawn and unspawn calls, so they work without the component; the instance is only
 * for callers that want the object on the UI root.
 */
#pragma once

// Instantiates UI templates by key and disposes of them. Building is cheap, so nothing is kept for reuse.
class UIPoolManager : public Component {
public:
    static Ref<UIPoolManager> Instance() { return s_instance; }
    // Set when BuildUiRoots adds the component to the common root; Instance() is empty before
    // that.
    void OnCreate() override { s_instance = this; }

    static Ref<SceneObject> Spawn(const std::string& pathKey, Ref<SceneObject> parent, bool active = true);
    static Ref<SceneObject> Spawn(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb,
                                  bool active, Vec3 localPos, Vec3 localRotation, Vec3 localScale);
    static void SpawnAsync(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb);
    static void CreateOneAsync(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb) {
        SpawnAsync(pathKey, parent, std::move(cb));
    }
    static void UnSpawn(const std::string& pathKey, Ref<SceneObject> gO, int maxCycleCount = 0);
    // With nothing kept for reuse, there is nothing to empty.
    static void CleanAll() {}
    static void CleanPool(const std::string& /*pathKey*/) {}

private:
    static inline Ref<UIPoolManager> s_instance;
};
