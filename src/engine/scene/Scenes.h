#pragma once

#include "base/Callback.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

// A scene load that can be held back just before it takes effect.
struct SceneLoad {
    // 0.9 while the load is held back, 1 once the scene is up.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// The scenes of the game, each a function that creates its objects, and searches through what is alive.
namespace Scenes {

// The creation hooks of all objects that a builder makes run after it has returned, in the order of creation.
void Register(const std::string& name, std::function<void()> build);

// At the start of the next frame, destroys all but the survivors and builds the scene.
void Load(const std::string& name);
Shared<SceneLoad> LoadAsync(const std::string& name);
const std::string& ActiveName();
// Raised with the scene's name after its creation hooks and before its first-frame hooks.
Event<const std::string&>& Loaded();

// The first active object with that name, or "a/b" path ending.
Ref<SceneObject> Find(std::string_view path);
std::vector<Ref<SceneObject>> Roots();
int ObjectCount();
// Rises each time an object is made, destroyed, put under another parent, moved among its siblings or turned on or off,
// or a graphic is added to one or taken away: the same count at two moments means the same objects and graphics below
// every object.
uint64_t ShapeCount();

// Components on active objects, oldest first. `matches` is asked once for each class.
std::vector<Component*> ActiveComponents(const std::type_info& wanted, bool (*matches)(Component*), bool firstOnly);

template <class T>
std::vector<Ref<T>> FindComponents(bool firstOnly = false) {
    const auto matches = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    std::vector<Ref<T>> found;
    for (Component* component : ActiveComponents(typeid(T), matches, firstOnly))
        found.push_back(dynamic_cast<T*>(component));
    return found;
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>(true);
    return found.empty() ? Ref<T>() : found.front();
}

} // namespace Scenes
