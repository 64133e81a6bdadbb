#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

// Everything that is created by name. A template is a function that fills an inactive, empty object; keys ignore
// case. The files content/templates/**/*.json describe further templates as data (see docs/content.md).
namespace Templates {

using Builder = std::function<void(Ref<SceneObject> root)>;
// Answers for a whole family of keys: the builder, or nothing for a key that is not its own.
using Source = std::function<Builder(const std::string& key)>;

// These return true, so that a source file can register while statics are initialised.
bool Register(const std::string& key, Builder builder);
bool AddSource(Source source);
// Lets template files name a component class.
bool RegisterComponent(const std::string& name, Ref<Component> (*add)(SceneObject&));

bool Exists(const std::string& key);
// The keys given to Register.
std::vector<std::string> Keys();

// The copy is named after the key's last segment and stands at its parent's origin. The creation hooks run inside
// the call. An unknown key logs an error and gives nothing.
Ref<SceneObject> Instantiate(const std::string& key, Ref<SceneObject> parent = {});
Ref<SceneObject> InstantiateAt(const std::string& key, Vec3 worldPosition, Ref<SceneObject> parent = {});
Ref<SceneObject> InstantiateInactive(const std::string& key, Ref<SceneObject> parent = {});

// Throws for a name that no class was registered under.
Ref<Component> AddComponent(Ref<SceneObject> object, const std::string& className);

} // namespace Templates

#define TEMPLATES_JOIN_(a, b) a##b
#define TEMPLATES_JOIN(a, b) TEMPLATES_JOIN_(a, b)
#define AT_START_UP(...) [[maybe_unused]] static const bool TEMPLATES_JOIN(kRegistered, __COUNTER__) = (__VA_ARGS__)

// In a source file: REGISTER_TEMPLATE("TapArrow_Root", BuildTapArrow);
#define REGISTER_TEMPLATE(key, ...) AT_START_UP(Templates::Register(key, __VA_ARGS__))
#define REGISTER_COMPONENT(Class)                                                                                      \
    AT_START_UP(Templates::RegisterComponent(                                                                          \
        #Class, [](SceneObject& object) -> Ref<Component> { return object.AddComponent<Class>(); }))
