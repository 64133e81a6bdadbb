#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <typeinfo>
#include <vector>

// Owns all objects and components, and runs their hooks.
class SceneGraph {
public:
    static SceneObject* Create(const std::string& name, SceneObject* parent, bool active);
    static void Adopt(SceneObject& object, Component* component, ComponentTraits traits);
    static void Reparent(SceneObject& object, SceneObject* parent);
    static std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    static const std::vector<SceneObject*>& Roots();
    static int ObjectCount();
    static std::vector<Component*> ActiveComponents(const std::type_info& wanted, bool (*matches)(Component*),
                                                    bool firstOnly);

    // Tells the draw list that the shape of the tree that holds the object has changed.
    static void Reshaped(const SceneObject& object);
    // Rises with each such change.
    static uint64_t ShapeVersion();
    // Bring the hooks in line after a flag has changed.
    static void RefreshActivity(SceneObject& object);
    static void RefreshState(Component& component);
    // Runs the function, and only then the creation hooks of all that it has made.
    static void BuildThenWake(const std::function<void()>& build);

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void Kill(SceneObject& object);
    static void Kill(Component& component);
    static void KillAll(bool survivorsToo);
    // Kills what is doomed and frees what is dead.
    static void EndFrame();

    static void Rest(Component& component);
    static void Wake(const Component& component);
    static bool IsResting(const Component& component);
    // Wakes the components of an object that rest until it moves.
    static void WakeOnMove(SceneObject& object);

    static void RunStartHooks();
    // `hook` is one of the ComponentTraits bits.
    static void RunFrameHook(uint8_t hook);
    static void Broadcast(const std::function<void(Component&)>& call);

private:
    static void UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void List(Component& component);
    static void Bury(SceneObject& object);
    static void Bury(Component& component);
};
