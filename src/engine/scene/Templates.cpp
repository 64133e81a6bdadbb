/*
 * Turns a key into a filled scene object. A key is looked up first among the builders registered
 * in code, then among the nodes of the JSON files, and last by asking the sources in the order
 * they were added. The builder found fills an object that was created inactive, so nothing is
 * switched on half built. JSON nodes can start from any other key through "like" and name
 * component classes by string. All registrations sit in one book that can be kept and put back;
 * the JSON nodes are read once and lie outside it.
 */
#include "engine/scene/Templates.h"

#include "base/Text.h"
#include "engine/animation/ClipAnimator.h"
#include "engine/assets/Assets.h"
#include "engine/internal/JsonValues.h"
#include "engine/internal/TemplateBook.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"

// Each class is stored under its exact spelling here, which is the name that "components" in a
// template file has to use, case included.
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(ParticleEmitter);
REGISTER_COMPONENT(TrailRenderer);
REGISTER_COMPONENT(WorldText);
REGISTER_COMPONENT(ClipAnimator);

namespace {

struct TemplateBook {
    std::unordered_map<std::string, Templates::Builder> builders;
    // As first spelled, in order of registration; `builders` holds the same keys in lower case.
    std::vector<std::string> keys;
    std::vector<Templates::Source> sources;
    std::unordered_map<std::string, Ref<Component> (*)(SceneObject&)> components;
};

// A local static is constructed at the first call, so registrations made while statics are
// initialised find a finished book, whichever source file comes first.
TemplateBook& Catalogue() {
    static TemplateBook book;
    return book;
}

// The program's own book, as `KeepRegistered` found it, and whether anything was registered since.
struct KeptBook {
    // Empty until `KeepRegistered` has run; until then there is nothing to restore.
    std::optional<TemplateBook> book;
    bool changed = false;
};

KeptBook& Kept() {
    static KeptBook kept;
    return kept;
}

// Reads the files at the first lookup and keeps the nodes for the rest of the run. Each file has a
// guard of its own, so one that fails does not stop the others. Of two keys that differ only in
// case, the node read last stays.
const std::unordered_map<std::string, Json>& TemplateFiles() {
    static const auto described = [] {
        std::unordered_map<std::string, Json> nodes;
        for (const std::string& path : Assets::List("templates", ".json")) {
            Log::Guard(path, [&] {
                for (const auto& [key, node] : Json::Parse(Assets::Read(path)).Members())
                    nodes[Text::ToLower(key)] = node;
            });
        }
        return nodes;
    }();
    return described;
}

// Declared ahead because the two functions call each other: a node's "like" may name any kind of
// template.
Templates::Builder FindBuilder(const std::string& key);

// The base goes first, so that this node's values replace it and whatever the node leaves out
// stays. With a base at scale 2 and a node that gives only a position, the object moves and keeps
// scale 2. Children are always added, never merged with a base's child of the same name.
void BuildDescribed(const Json& node, Ref<SceneObject> object) {
    if (node.Has("like")) {
        const Templates::Builder base = FindBuilder(node["like"].AsString());
        if (!base)
            throw Error("Missing template: " + node["like"].AsString());
        base(object);
    }
    if (node.Has("position"))
        object->SetLocalPosition({JsonVec2(node["position"]), node["position"][2].AsFloat()});
    if (node.Has("scale"))
        object->SetLocalScale({JsonVec2(node["scale"]), 1});
    if (node.Has("rotation"))
        object->SetLocalRotation(node["rotation"].AsFloat());
    for (const Json& child : node["children"].Items()) {
        const Ref<SceneObject> made = SceneObject::Create(child["name"].AsString("Part"), object);
        made->SetActive(child["active"].AsBool(true));
        BuildDescribed(child, made);
    }
    for (const auto& [className, settings] : node["components"].Members()) {
        const auto isThatClass = [&](Ref<Component> component) {
            const Component& value = *component;
            return Demangle(typeid(value).name()) == className;
        };
        // Settings for a component that came with "like" amend it.
        const std::vector<Ref<Component>> present = object->GetComponents<Component>();
        // Compares the exact class: a component of a derived class does not count, and the named
        // class is then added beside it.
        const auto inherited = std::ranges::find_if(present, isThatClass);
        (inherited != present.end() ? *inherited : Templates::AddComponent(object, className))->Configure(settings);
    }
}

Templates::Builder FindBuilder(const std::string& key) {
    const std::string folded = Text::ToLower(key);
    if (const auto found = Catalogue().builders.find(folded); found != Catalogue().builders.end())
        return found->second;
    // The builder refers to the node instead of copying it, which holds because the map is static
    // and never changes after it is filled.
    if (const auto found = TemplateFiles().find(folded); found != TemplateFiles().end())
        return [&node = found->second](Ref<SceneObject> root) { BuildDescribed(node, root); };
    // Sources get the key as the caller spelled it, not in lower case.
    for (const Templates::Source& source : Catalogue().sources)
        if (Templates::Builder builder = source(key))
            return builder;
    return {};
}

} // namespace

namespace Templates {

// A second registration replaces the builder but leaves the key list alone: after "Kivo/A" and
// then "kivo/a", `Keys` still gives only "Kivo/A", and both spellings run the second builder.
bool Register(const std::string& key, Builder builder) {
    Kept().changed = true;
    if (Catalogue().builders.insert_or_assign(Text::ToLower(key), std::move(builder)).second)
        Catalogue().keys.push_back(key);
    else
        Log::Warning("A template is registered twice: " + key);
    return true;
}

bool AddSource(Source source) {
    Kept().changed = true;
    Catalogue().sources.push_back(std::move(source));
    return true;
}

bool RegisterComponent(const std::string& name, Ref<Component> (*add)(SceneObject&)) {
    Kept().changed = true;
    Catalogue().components[name] = add;
    return true;
}

// True also for keys from files and sources, which `Keys` does not list.
bool Exists(const std::string& key) {
    return FindBuilder(key) != nullptr;
}

std::vector<std::string> Keys() {
    return Catalogue().keys;
}

Ref<SceneObject> Instantiate(const std::string& key, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = InstantiateInactive(key, parent);
    SetActive(object, true);
    return object;
}

// Moves the object before switching it on, so that whatever reacts to activation finds it in
// place. The position replaces one that the builder gave the root.
Ref<SceneObject> InstantiateAt(const std::string& key, Vec3 worldPosition, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = InstantiateInactive(key, parent);
    if (object)
        object->SetPosition(worldPosition);
    SetActive(object, true);
    return object;
}

Ref<SceneObject> InstantiateInactive(const std::string& key, Ref<SceneObject> parent) {
    const Builder build = FindBuilder(key);
    if (!build) {
        Log::Error("Missing template: " + key);
        return {};
    }
    // "Kivo/WakePopup" gives "WakePopup". Without a slash, `rfind` returns npos, npos + 1 wraps to
    // 0 and the whole key is the name.
    const Ref<SceneObject> object = SceneObject::CreateInactive(key.substr(key.rfind('/') + 1), parent);
    // A builder that fails midway must not leave a partial object under the parent.
    if (!Log::Guard("template " + key, [&] { build(object); }))
        DestroyImmediate(object);
    return object;
}

Ref<Component> AddComponent(Ref<SceneObject> object, const std::string& className) {
    const auto found = Catalogue().components.find(className);
    if (found == Catalogue().components.end())
        throw Error("No component class is registered as " + className);
    return found->second(*object);
}

} // namespace Templates

namespace Templates::Internal {

void KeepRegistered() {
    Kept() = {Catalogue(), false};
}

// Puts back the whole book: later keys, sources and classes go, and replaced builders return. The
// kept copy stays, so this can be repeated; with nothing registered since, the copying is skipped.
void RestoreRegistered() {
    if (!Kept().book || !Kept().changed)
        return;
    Catalogue() = *Kept().book;
    Kept().changed = false;
}

} // namespace Templates::Internal
