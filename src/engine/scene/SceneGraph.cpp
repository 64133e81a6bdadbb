/*
 * Keeps the tree of scene objects and drives the life of their components. Changes of activity or
 * enabling end in RefreshState, which compares the wanted state with the current one and runs
 * OnCreate, OnEnable or OnDisable; components that start running are listed for OnStart and for
 * their frame hooks. Killing marks things as dying, runs the hooks, ends their handles and moves
 * them to a graveyard, whose memory EndFrame frees. Hooks may create, disable or destroy anything,
 * so the loops that call them work on detached lists of handles, or by index, and check again
 * after each call.
 */
#include "engine/internal/SceneGraph.h"

#include "engine/render/Graphic.h"

#include <bit>
#include <typeindex>

namespace {

// The components that override one per-frame hook, in calling order. Stopped ones drop out at the next pass.
struct HookList {
    struct Entry {
        int order;
        // The component's place in the table of resting ones (see Component::Rest), read beside the entry.
        uint32_t restSlot;
        uint64_t serial;
        // Read only while `life` is alive; asking ahead for its memory is a hint, harmless once it is gone.
        Component* pointer;
        LifeId life;
        Component* Get() const { return life.IsAlive() ? pointer : nullptr; }
        // The serial rises with each component made, so within one order the older component runs
        // first.
        bool operator<(const Entry& other) const {
            return std::tie(order, serial) < std::tie(other.order, other.serial);
        }
    };

    std::vector<Entry> entries;
    // Entries that arrive during a walk wait here, so `entries` does not move or grow under it.
    // They join at the start of the next pass.
    std::vector<Entry> added;

    // Dropping entries keeps the order of the rest, so the old ones are still sorted and one merge
    // is enough.
    void MergeAdded() {
        std::sort(added.begin(), added.end());
        const auto middle = entries.insert(entries.end(), added.begin(), added.end());
        std::inplace_merge(entries.begin(), middle, entries.end());
        added.clear();
    }
};

// The components of one class, oldest first.
struct ClassList {
    std::vector<Ref<Component>> members;
    // The limit doubles with the survivors, which keeps the cost of sweeping small per added
    // component: with 40 left, the next sweep comes at 96.
    size_t sweepAt = 16;

    void Sweep() {
        std::erase(members, nullptr);
        sweepAt = 2 * members.size() + 16;
    }
};

struct GraphState {
    std::vector<SceneObject*> roots;
    std::array<HookList, 3> hooks;
    // Components that run but have not had OnStart. One may be listed twice if it is turned off
    // and on; m_started sorts that out.
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> unwoken;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Owns what has been killed until the end of the frame, so that a hook still running on a dead
    // component keeps its memory.
    std::vector<std::unique_ptr<Tracked>> graveyard;
    // For each place given to a component of a class that may rest: whether it rests. The first place is never given,
    // so that the entries of all other components read a 0 there.
    std::vector<uint8_t> resting{0};
    std::vector<uint32_t> freeRestSlots;
    std::vector<ClassList> classes;
    // Gives an index and not a pointer, because `classes` may move as it grows.
    std::unordered_map<const std::type_info*, size_t> classIndex;
    // For each class that was searched for: whether each known class derives from it.
    std::unordered_map<const std::type_info*, std::vector<std::optional<bool>>> verdicts;
    uint64_t lastSerial = 0;
    uint64_t shapeVersion = 0;
    int lastInstanceId = 0;
    int objectCount = 0;
    bool building = false;
};

GraphState& Graph() {
    // Never destroyed: static destructors may still hold handles.
    static auto* state = new GraphState;
    return *state;
}

// An exception from a hook is logged and goes no further, so one failing component does not keep
// the others from their turn.
void RunHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& exception) {
        Log::Exception(exception, Demangle(typeid(component).name()));
    }
}

void CollectSubtree(SceneObject& object, std::vector<Ref<SceneObject>>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.ChildList())
        CollectSubtree(*child, objects);
}

} // namespace

SceneObject* SceneGraph::Create(const std::string& name, SceneObject* parent, bool active) {
    auto* object = new SceneObject;
    object->m_name = name;
    object->m_instanceId = ++Graph().lastInstanceId;
    object->m_parent = parent;
    object->m_layer = parent ? parent->m_layer : Layers::kDefault;
    object->m_activeSelf = active;
    // Set directly, with no refresh, because a new object has no components that would need to
    // hear of it.
    object->m_activeInHierarchy = active && (!parent || parent->m_activeInHierarchy);
    SiblingsOf(*object).push_back(object);
    Reshaped(*object);
    ++Graph().objectCount;
    return object;
}

void SceneGraph::Adopt(SceneObject& object, Component* component, ComponentTraits traits) {
    GraphState& graph = Graph();
    component->m_object = &object;
    component->m_serial = ++graph.lastSerial;
    component->m_frameHooks = traits.frameHooks;
    component->m_updateOrder = traits.updateOrder;
    if (traits.rests) {
        if (graph.freeRestSlots.empty()) {
            component->m_restSlot = static_cast<uint32_t>(graph.resting.size());
            graph.resting.push_back(0);
        } else {
            // A returned place was set to 0 by Bury, so its new holder starts awake.
            component->m_restSlot = graph.freeRestSlots.back();
            graph.freeRestSlots.pop_back();
        }
    }
    object.m_components.push_back(component);
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
        // Renderers go to the back of the list and other graphics to the front, so the others
        // always come before the renderers.
        object.m_graphics.insert(graphic->GetRole() == Graphic::Role::Renderer ? object.m_graphics.end()
                                                                               : object.m_graphics.begin(),
                                 graphic);
        Reshaped(object);
    }

    // Looked up by exact class; base classes are dealt with by the verdicts in ActiveComponents.
    const auto [known, isNew] = graph.classIndex.try_emplace(&typeid(*component), graph.classes.size());
    if (isNew)
        graph.classes.emplace_back();
    ClassList& list = graph.classes[known->second];
    if (list.members.size() >= list.sweepAt)
        list.Sweep();
    list.members.push_back(component);
    // Comes last because it may run OnCreate and OnEnable, which can then already find the
    // component on its object and in the class list.
    RefreshState(*component);
}

void SceneGraph::Reparent(SceneObject& object, SceneObject* parent) {
    // Called before and after the move, since the object may leave one root and join another and
    // both have to be drawn anew.
    Reshaped(object);
    std::erase(SiblingsOf(object), &object);
    object.m_parent = parent;
    SiblingsOf(object).push_back(&object);
    Reshaped(object);
    object.MarkPoseStale();
}

// Marks just the root of the tree as stale, so an object must still be linked to its parent when
// this is called for its old place.
void SceneGraph::Reshaped(const SceneObject& object) {
    SceneObject* root = const_cast<SceneObject*>(&object);
    while (root->m_parent)
        root = root->m_parent;
    root->m_drawnStale = true;
    ++Graph().shapeVersion;
}

uint64_t SceneGraph::ShapeVersion() {
    return Graph().shapeVersion;
}

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object.m_parent ? object.m_parent->m_children : Graph().roots;
}

const std::vector<SceneObject*>& SceneGraph::Roots() {
    return Graph().roots;
}

int SceneGraph::ObjectCount() {
    return Graph().objectCount;
}

// Finds components on active objects, disabled ones included, oldest first. Whether a class
// derives from the wanted one is tested once, on a living member, and then remembered, so later
// searches skip whole classes that do not match.
std::vector<Component*> SceneGraph::ActiveComponents(const std::type_info& wanted, bool (*matches)(Component*),
                                                     bool firstOnly) {
    GraphState& graph = Graph();
    std::vector<std::optional<bool>>& verdicts = graph.verdicts[&wanted];
    verdicts.resize(graph.classes.size());
    std::vector<Component*> found;
    for (size_t i = 0; i < verdicts.size(); ++i) {
        ClassList& list = graph.classes[i];
        if (!verdicts[i]) {
            list.Sweep();
            // With no living member there is nothing to test, so the class stays undecided and is
            // passed over this time.
            if (!list.members.empty())
                verdicts[i] = matches(list.members.front().Get());
        }
        if (!verdicts[i].value_or(false))
            continue;
        for (const Ref<Component> member : list.members) {
            if (!member || !member->m_object->m_activeInHierarchy)
                continue;
            found.push_back(member.Get());
            // Ends the walk of this class only. The result then holds the oldest match of each
            // class, and sorting puts the oldest of all in front: serials 7 and 3 come out as 3,
            // 7.
            if (firstOnly)
                break;
        }
    }
    std::ranges::sort(found, {}, &Component::m_serial);
    return found;
}

void SceneGraph::UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool active =
        object.m_activeSelf && !object.m_dying && (!object.m_parent || object.m_parent->m_activeInHierarchy);
    // A child depends on what lies above it only through its parent's flag, so when that stays the
    // same the subtree needs no visit.
    if (active == object.m_activeInHierarchy)
        return;
    object.m_activeInHierarchy = active;
    affected.insert(affected.end(), object.m_components.begin(), object.m_components.end());
    for (SceneObject* child : object.m_children)
        UpdateActiveFlags(*child, affected);
}

void SceneGraph::RefreshActivity(SceneObject& object) {
    // All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(object, affected);
    Reshaped(object);
    for (const Ref<Component> component : affected)
        if (component)
            RefreshState(*component);
}

// Brings a component in line with its object and its own flag; calling it again without a change
// does nothing. Activity is worked out anew after OnCreate, because that hook may deactivate the
// object or kill the component.
void SceneGraph::RefreshState(Component& component) {
    const auto isActive = [&] { return component.m_object->m_activeInHierarchy && !component.m_dying; };
    if (isActive() && !component.m_created) {
        if (Graph().building) {
            // While a scene is being built nothing wakes; BuildThenWake calls again for the
            // components listed here.
            Graph().unwoken.push_back(&component);
            return;
        }
        // Set before the hook runs, so that a refresh from within OnCreate does not create it a
        // second time.
        component.m_created = true;
        RunHook(component, &Component::OnCreate);
    }
    // Tied to activity and not to m_enabled, so the routines of a merely disabled component go on.
    if (!isActive() && std::exchange(component.m_hostsRoutines, false))
        Routines::StopAll(&component);

    const bool running = isActive() && component.m_enabled;
    if (running == component.m_running)
        return;
    // Stored before the hook, which may change the state again and must then be compared with the
    // new value.
    component.m_running = running;
    // Turned off or on, it is walked again: the walk drops what has stopped, and what starts again runs from its turn.
    Wake(component);
    if (running)
        List(component);
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

// Adds entries just for the hooks that have none yet. With frame hooks 110 and listed hooks 010 in
// binary, 100 is left and one entry is added. A component turned off and on between two walks thus
// keeps its old entry and is not called twice.
void SceneGraph::List(Component& component) {
    GraphState& graph = Graph();
    if (!component.m_started)
        graph.unstarted.push_back(&component);
    for (size_t i = 0; i < graph.hooks.size(); ++i)
        if ((component.m_frameHooks & ~component.m_listedHooks) >> i & 1)
            graph.hooks[i].added.push_back(
                {component.m_updateOrder, component.m_restSlot, component.m_serial, &component, component.Life()});
    component.m_listedHooks = component.m_frameHooks;
}

void SceneGraph::BuildThenWake(const std::function<void()>& build) {
    Graph().building = true;
    Log::Guard("scene", build);
    // Has to be cleared before the loop, or RefreshState would put the components back on the
    // list. One listed twice is created once, thanks to m_created.
    Graph().building = false;
    for (const Ref<Component> component : std::exchange(Graph().unwoken, {}))
        if (component)
            RefreshState(*component);
}

void SceneGraph::Doom(SceneObject& object) {
    // The flag keeps an object from being queued twice. Components have no such flag; a second
    // entry finds an empty handle or is turned away by m_dying.
    if (!std::exchange(object.m_doomed, true))
        Graph().doomedObjects.push_back(&object);
}

void SceneGraph::Doom(Component& component) {
    Graph().doomedComponents.push_back(&component);
}

// The whole subtree is marked as dying first, which makes it inactive, so that OnDisable runs
// throughout it before the first OnDestroy. Components that never had OnCreate get no OnDestroy.
void SceneGraph::Kill(SceneObject& object) {
    if (object.m_dying)
        return;
    std::vector<Ref<SceneObject>> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject> member : subtree) {
        member->m_doomed = member->m_dying = true;
        components.insert(components.end(), member->m_components.begin(), member->m_components.end());
    }
    RefreshActivity(object);
    // A component that a hook has already killed by itself is skipped, either by its empty handle
    // or by m_dying.
    for (const Ref<Component> component : components)
        if (component && !std::exchange(component->m_dying, true) && component->m_created)
            RunHook(*component, &Component::OnDestroy);

    // A hook may have destroyed an ancestor, and this object with it.
    if (!object.IsAlive())
        return;
    // Needs the parent link to find the root, so it comes before the object is taken out.
    Reshaped(object);
    std::erase(SiblingsOf(object), &object);
    object.m_parent = nullptr;
    Bury(object);
}

void SceneGraph::Kill(Component& component) {
    if (std::exchange(component.m_dying, true))
        return;
    // With m_dying set the component counts as inactive, so this stops its routines and runs
    // OnDisable if it was running.
    RefreshState(component);
    if (component.m_created)
        RunHook(component, &Component::OnDestroy);
    // One of the hooks may have killed the object, and this component was buried with it.
    if (!component.IsAlive())
        return;
    std::erase(component.m_object->m_components, &component);
    if (std::erase(component.m_object->m_graphics, &component) > 0)
        Reshaped(*component.m_object);
    Bury(component);
}

void SceneGraph::Bury(SceneObject& object) {
    for (SceneObject* child : object.m_children)
        Bury(*child);
    for (Component* component : object.m_components)
        Bury(*component);
    // From here on handles to the object read as empty, while its memory lasts until the graveyard
    // is cleared.
    object.EndLife();
    Graph().graveyard.emplace_back(&object);
    --Graph().objectCount;
}

void SceneGraph::Bury(Component& component) {
    // Its entries may outlive it until the walks drop them: one that reads its place again finds it awake, or resting
    // for a component given the place since, which only puts off dropping the entry.
    if (const uint32_t slot = std::exchange(component.m_restSlot, 0)) {
        Graph().resting[slot] = 0;
        Graph().freeRestSlots.push_back(slot);
    }
    component.EndLife();
    Graph().graveyard.emplace_back(&component);
}

void SceneGraph::KillAll(bool survivorsToo) {
    // Copied, because Kill takes objects out of the list of roots. The walk goes from the last
    // root to the first, and a root that an earlier kill took along reads as empty.
    const std::vector<Ref<SceneObject>> roots(Graph().roots.begin(), Graph().roots.end());
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (*root && (survivorsToo || !(*root)->m_survivor))
            Kill(**root);
}

void SceneGraph::EndFrame() {
    GraphState& graph = Graph();
    // OnDestroy may doom more, so this repeats until both queues stay empty.
    while (!graph.doomedObjects.empty() || !graph.doomedComponents.empty()) {
        for (const Ref<Component> component : std::exchange(graph.doomedComponents, {}))
            if (component)
                Kill(*component);
        for (const Ref<SceneObject> object : std::exchange(graph.doomedObjects, {}))
            if (object)
                Kill(*object);
    }
    // The graveyard is emptied before its contents are deleted, so anything a destructor buries
    // goes into the new one and not into the list being cleared.
    std::exchange(graph.graveyard, {}).clear();
}

void SceneGraph::Rest(Component& component) {
    // Place 0 is shared by the components that may not rest; setting it would silence them all.
    if (!component.m_restSlot)
        throw Error(Demangle(typeid(component).name()) + " may not rest: its class does not declare kRests");
    Graph().resting[component.m_restSlot] = 1;
    // Its pose worked out, so that the next change to it or above it marks it stale, which wakes it.
    component.m_object->LocalToWorld();
    component.m_object->m_wakesOnMove = true;
}

void SceneGraph::Wake(const Component& component) {
    // Needs no check of the place: for a component that may not rest it writes a 0 over the 0 at
    // place 0.
    Graph().resting[component.m_restSlot] = 0;
}

bool SceneGraph::IsResting(const Component& component) {
    return Graph().resting[component.m_restSlot] != 0;
}

void SceneGraph::WakeOnMove(SceneObject& object) {
    // One move wakes the components of the object, so further moves need not come here until one
    // of them rests again.
    object.m_wakesOnMove = false;
    for (const Component* component : object.m_components)
        Wake(*component);
}

void SceneGraph::RunStartHooks() {
    // Repeats for components that an OnStart hook brings to life. One that is disabled by now
    // drops out with m_started unset, and List queues it again when it is next enabled.
    while (!Graph().unstarted.empty())
        for (const Ref<Component> component : std::exchange(Graph().unstarted, {}))
            if (component && component->m_running && !std::exchange(component->m_started, true))
                RunHook(*component, &Component::OnStart);
}

// Walks one hook's list and closes its gaps on the way: if B has stopped among A, B, C, then C
// moves from index 2 to 1 and the list shrinks to two. The number of the bit set in `hook` picks
// both the list and the method, so 4 means index 2.
void SceneGraph::RunFrameHook(uint8_t hook) {
    constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const int index = std::countr_zero(hook);
    HookList& list = Graph().hooks[index];
    list.MergeAdded();

    // A resting component is passed over by its place in the table of resting ones, without a read of it.
    const std::vector<uint8_t>& resting = Graph().resting;
    size_t kept = 0;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        // Copied, since the slot it came from may be overwritten as entries move down.
        const HookList::Entry entry = list.entries[i];
        if (resting[entry.restSlot]) {
            if (kept != i)
                list.entries[kept] = entry;
            ++kept;
            continue;
        }
        Component* component = entry.Get();
        if (!component)
            continue;
        if (!component->m_running) {
            // Clearing the bit lets List add a new entry when the component runs again.
            component->m_listedHooks &= ~hook;
            continue;
        }
        // Nothing to move down until an entry has dropped out.
        if (kept != i)
            list.entries[kept] = entry;
        ++kept;
        // One that still waits for OnStart keeps its place in the list but is not called.
        if (component->m_started)
            RunHook(*component, kHooks[index]);
    }
    list.entries.resize(kept);
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& call) {
    const std::vector<Component*> active = ActiveComponents(typeid(Component), [](Component*) { return true; }, false);
    // The pointers become handles before the first call, because a call may destroy components
    // that come later.
    for (const Ref<Component> component : std::vector<Ref<Component>>(active.begin(), active.end()))
        if (component && component->m_created)
            Log::Guard("application event", [&] { call(*component); });
}
