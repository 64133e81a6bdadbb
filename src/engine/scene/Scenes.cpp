/*
 * Keeps the scene builders and at most one pending load, and finds active objects by path. Load
 * and LoadAsync only note the request in the shared SceneBook; FinishSceneLoad later clears the
 * old scene, runs the builder and raises Loaded. A scene must be registered before it is
 * requested.
 */
#include "engine/scene/Scenes.h"

#include "engine/internal/FrameClock.h"
#include "engine/internal/SceneGraph.h"

namespace {

// A load is pending exactly while `load` is set. `wanted` names the scene asked for, `active` the
// one last put up.
struct SceneBook {
    std::map<std::string, std::function<void()>> builders;
    std::string active;
    std::string wanted;
    Shared<SceneLoad> load;
};

SceneBook& Book() {
    static SceneBook book;
    return book;
}

// Compares from the last name upwards, so "Menu/Play" matches Canvas/Menu/Play. A leading slash
// ties the path to a root: "/Menu" matches only a Menu without a parent.
bool HasPathEnding(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return object.Name() == path;
    if (object.Name() != path.substr(slash + 1))
        return false;
    return object.Parent() ? HasPathEnding(*object.Parent(), path.substr(0, slash)) : slash == 0;
}

// Depth first, parents before children. An inactive object hides everything below it from the
// search.
SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view path) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy())
            continue;
        if (HasPathEnding(*object, path))
            return object;
        if (SceneObject* found = FindActive(object->ChildList(), path))
            return found;
    }
    return nullptr;
}

} // namespace

void FinishSceneLoad() {
    SceneBook& book = Book();
    if (!book.load)
        return;
    book.load->progress = 0.9f;
    if (!book.load->allowActivation)
        return;

    *std::exchange(book.load, nullptr) = {.progress = 1, .isDone = true};
    // Copied because hooks, the builder or a Loaded handler may request another scene and
    // overwrite `wanted`. The pending load is already cleared, so such a request waits for the
    // next call.
    const std::string name = book.wanted;
    SceneGraph::KillAll(false);
    // Set before the builder runs, so that ActiveName already gives the new scene while it is
    // built.
    book.active = name;
    g_frameClock.sceneLoadedAt = g_frameClock.now;
    SceneGraph::BuildThenWake(book.builders.at(name));
    Log::Info("Loaded " + name);
    Scenes::Loaded().Raise(name);
}

// The registered builders stay, so scenes can be loaded again afterwards.
void ForgetScenesShown() {
    SceneBook& book = Book();
    book.load = nullptr;
    book.wanted.clear();
    book.active.clear();
}

namespace Scenes {

void Register(const std::string& name, std::function<void()> build) {
    Book().builders[name] = std::move(build);
}

void Load(const std::string& name) {
    LoadAsync(name);
}

Shared<SceneLoad> LoadAsync(const std::string& name) {
    if (!Book().builders.contains(name))
        throw Error("There is no scene named " + name);
    // A second request replaces one still pending, whose SceneLoad is then never marked done.
    Book().wanted = name;
    return Book().load = MakeShared<SceneLoad>();
}

const std::string& ActiveName() {
    return Book().active;
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

Ref<SceneObject> Find(std::string_view path) {
    return FindActive(SceneGraph::Roots(), path);
}

std::vector<Ref<SceneObject>> Roots() {
    return {SceneGraph::Roots().begin(), SceneGraph::Roots().end()};
}

int ObjectCount() {
    return SceneGraph::ObjectCount();
}

uint64_t ShapeCount() {
    return SceneGraph::ShapeVersion();
}

std::vector<Component*> ActiveComponents(const std::type_info& wanted, bool (*matches)(Component*), bool firstOnly) {
    return SceneGraph::ActiveComponents(wanted, matches, firstOnly);
}

} // namespace Scenes
