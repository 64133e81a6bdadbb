#pragma once

#include <deque>

// Keeps a capped queue of inactive objects for each template name, such as the selection highlights.
class CellPoolManager : public Component {
public:
    static Ref<CellPoolManager> Instance() { return s_instance; }

    // Empty when nothing is parked and there is no such template.
    Ref<SceneObject> Spawn(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb = {},
                           bool active = true);
    Ref<SceneObject> CreateOne(const std::string& pathKey, Ref<SceneObject> parent, Action<Ref<SceneObject>> cb = {},
                               bool active = true);
    // Destroys the object when more than `maxCycleCount` are parked already.
    void UnSpawn(const std::string& pathKey, Ref<SceneObject> gO, int maxCycleCount = 20);

    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<CellPoolManager> s_instance;
    OrderedMap<std::string, std::deque<Ref<SceneObject>>> gOPoollDict;
};
