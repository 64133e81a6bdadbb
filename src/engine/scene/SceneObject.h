#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Graphic;

struct ComponentTraits {
    static constexpr uint8_t kFixed = 1, kUpdate = 2, kLate = 4;
    uint8_t frameHooks = 0;
    int updateOrder = 0;
    // Whether its components may rest out of the frame hooks' walks (see Component::Rest).
    bool rests = false;
};
template <class T>
ComponentTraits TraitsOfComponent();

// Object layers decide which camera draws an object that stands under no UiRoot, and filter point tests.
namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;
inline constexpr int kTutorUi = 8;
inline constexpr uint32_t kAll = ~0u;
constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}
// "Default", "Ignore Raycast", "UI", "TutorUI"; -1 for any other name.
int FromName(std::string_view name);
} // namespace Layers

// The draw list's record of the renderers whose quads it keeps from one frame to the next (see DrawList).
namespace KeptQuads {
// Rises each time the draw list lists anew what it keeps; an object with another number holds nothing kept.
extern uint32_t listing;
// What has changed of a renderer kept: its pose alone, or its look, its layer or whether it is drawn.
inline constexpr uint8_t kPose = 1, kLook = 2;
// Makes the kept places from `first` on be drawn again.
void Mark(uint32_t first, uint32_t count, uint8_t what);
} // namespace KeptQuads

// A named node of the scene: a place, a size and a turn relative to its parent, and a set of components.
// The scene owns it; hold a Ref.
class SceneObject final : public Tracked {
public:
    static Ref<SceneObject> Create(const std::string& name, Ref<SceneObject> parent = {});
    // For builders: no hook runs until the object is activated, so that fields can be filled first.
    static Ref<SceneObject> CreateInactive(const std::string& name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // The names from the root down, joined by "/".
    std::string Path() const;
    // Unique in this run.
    int InstanceId() const { return m_instanceId; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(const std::string& tag) { m_tag = tag; }
    // A new object takes its parent's layer.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) {
        m_layer = layer;
        MarkDrawnChanged();
    }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    // Lets the tree that holds this object survive scene loads.
    void KeepAcrossScenes();
    // True from the call of Destroy on.
    bool IsBeingDestroyed() const { return m_doomed; }

    Ref<SceneObject> Parent() const { return m_parent; }
    Ref<SceneObject> Root();
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> Child(int index) const;
    // A copy, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    // By name or "a/b/c" path, inactive ones too. Where no direct child has a name, the nearest descendant of that
    // name serves, so that layouts may wrap a named widget in rows and columns.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The children are deactivated and detached now, and destroyed at the end of the frame.
    void DestroyChildren();

    Vec3 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, scale)); }
    // Degrees about z, anticlockwise.
    float LocalRotation() const { return m_rotation; }
    void SetLocalRotation(float degrees);

    Vec3 Position() const { return {LocalToWorld().origin, WorldDepth()}; }
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 WorldScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Affine& LocalToWorld() const {
        if (m_poseStale)
            UpdateWorldPose();
        return m_toWorld;
    }
    // Rises each time the world pose is worked out anew, as a change to the object's own pose or to an ancestor's makes
    // it: the same count at two moments means the same world pose, without a look at the ancestors.
    uint32_t PoseCount() const {
        LocalToWorld();
        return m_poseCount;
    }

    // On an active object, OnCreate and OnEnable run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T();
        const Ref<T> added = component;
        Adopt(component, TraitsOfComponent<T>());
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : m_components)
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return {};
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Only<T>(m_components);
    }
    // This object first, then its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Only<T>(ComponentsBelow(includeInactive));
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        for (Component* component : ComponentsBelow(includeInactive))
            if (T* found = dynamic_cast<T*>(component))
                return found;
        return {};
    }
    // This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->m_parent)
            if (const Ref<T> found = object->GetComponent<T>())
                return found;
        return {};
    }

    // A copy of this subtree with its widgets, sprites, colliders and click handlers, in the same local pose.
    Ref<SceneObject> Clone(Ref<SceneObject> parent) const;

    // Tells the draw list that what this object's renderers show may have changed: their pose, look or layer.
    void MarkDrawnChanged(uint8_t what = KeptQuads::kLook) const {
        if (m_keptListing == KeptQuads::listing)
            KeptQuads::Mark(m_keptFirst, m_keptCount, what);
    }

    // For the engine's own walks, which change nothing.
    const std::vector<SceneObject*>& ChildList() const { return m_children; }
    const std::vector<Graphic*>& Graphics() const { return m_graphics; }

private:
    friend class SceneGraph;
    friend class DrawList;

    SceneObject() = default;
    void Adopt(Component* component, ComponentTraits traits);
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void MarkPoseStale();
    void UpdateWorldPose() const;
    float WorldDepth() const;
    void CloneInto(SceneObject& copy) const;

    template <class T>
    static std::vector<Ref<T>> Only(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        for (Component* component : components)
            if (T* found = dynamic_cast<T*>(component))
                result.push_back(found);
        return result;
    }

    std::vector<SceneObject*> m_children;
    std::vector<Graphic*> m_graphics;
    mutable Affine m_toWorld;
    mutable float m_worldDepth = 0;
    int m_layer = Layers::kDefault;
    mutable bool m_poseStale = true;
    // Every child's pose is stale, as a mark left it: marking this object again need not look at them.
    mutable bool m_belowStale = false;
    // For a root: the shape of its tree has changed since the draw list last listed what it holds (see DrawList).
    bool m_drawnStale = true;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_survivor = false;
    bool m_doomed = false;
    bool m_dying = false;
    // Under the interface's roots: this object or one below it holds a widget that blocks the pointer, as of the last
    // time the pointer's walk listed them (see DrawList::CollectPointerTargets).
    bool m_holdsPointerTargets = false;
    SceneObject* m_parent = nullptr;
    Vec3 m_position;
    Vec3 m_scale = Vec3::One();
    float m_rotation = 0;
    int m_instanceId = 0;
    mutable uint32_t m_poseCount = 0;
    // A component of this object rests until its pose changes (see Component::Rest).
    bool m_wakesOnMove = false;
    std::vector<Component*> m_components;
    // For a root: where the draw list keeps what it holds.
    uint32_t m_drawnFirst = 0;
    uint32_t m_drawnCount = 0;
    // Where the draw list keeps the quads of this object's renderers, as of its listing `m_keptListing`.
    uint32_t m_keptListing = 0;
    uint32_t m_keptFirst = 0;
    uint32_t m_keptCount = 0;
    std::string m_name;
    std::string m_tag;
};

// Destroys the object and its descendants at the end of the frame; until then they are fully readable.
// An empty handle is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<SceneObject> object, float afterSeconds);
// Runs the hooks and kills the handles now. The memory lasts until the frame ends.
void DestroyImmediate(Ref<SceneObject> object);

// SetActive that ignores an empty handle.
void SetActive(Ref<SceneObject> object, bool active);
void SetActive(Ref<Component> component, bool active);
