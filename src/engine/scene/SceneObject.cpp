/*
 * Implements the nodes of the scene tree: lookup, sibling order, activation, poses, cloning and
 * destruction. Changes to the tree's shape and activity go through SceneGraph. Local pose setters
 * store a value and mark the subtree stale, and the world matrix is worked out when next read.
 * World setters turn their argument into a local value against the current parent, so the parent
 * has to be in place first.
 */
#include "engine/scene/SceneObject.h"

#include "base/Format.h"
#include "base/Lists.h"
#include "engine/internal/SceneGraph.h"

namespace {

// Breadth first, in a queue whose room the next search keeps: the interface looks up its parts by name in every frame.
const SceneObject* NearestNamed(const SceneObject& parent, std::string_view name) {
    Lists::Lent<SceneObject*> lent;
    std::vector<SceneObject*>& queue = lent.list;
    queue = parent.ChildList();
    // Walks by index because the insert below may move the queue's storage. The parent itself is
    // not tested, and its direct children all come before any grandchild.
    for (size_t i = 0; i < queue.size(); ++i) {
        const SceneObject* candidate = queue[i];
        if (candidate->Name() == name)
            return candidate;
        queue.insert(queue.end(), candidate->ChildList().begin(), candidate->ChildList().end());
    }
    return nullptr;
}

// A zero divisor hands the value back, so no infinity or NaN reaches a scale: 3 over 2 gives 1.5,
// 3 over 0 gives 3.
float SafeRatio(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

} // namespace

// The match is exact, case included. Test for -1 before passing the result to Mask, where a
// negative shift is undefined.
int Layers::FromName(std::string_view name) {
    constexpr std::pair<std::string_view, int> kNames[] = {
        {"Default", kDefault}, {"Ignore Raycast", 2}, {"UI", kUi}, {"TutorUI", kTutorUi}};
    for (const auto& [known, layer] : kNames)
        if (known == name)
            return layer;
    return -1;
}

Ref<SceneObject> SceneObject::Create(const std::string& name, Ref<SceneObject> parent) {
    return SceneGraph::Create(name, parent.Get(), true);
}

Ref<SceneObject> SceneObject::CreateInactive(const std::string& name, Ref<SceneObject> parent) {
    return SceneGraph::Create(name, parent.Get(), false);
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : m_children)
        child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    // The new flag is stored before the refresh reads the object, and setting the same value again
    // does no work.
    if (std::exchange(m_activeSelf, active) != active)
        SceneGraph::RefreshActivity(*this);
}

void SceneObject::KeepAcrossScenes() {
    Root()->m_survivor = true;
}

Ref<SceneObject> SceneObject::Root() {
    return m_parent ? m_parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    if (parent.Get() == m_parent || m_dying)
        return;
    // IsChildOf counts the object itself, so this also refuses making it its own parent. The throw
    // comes before anything has changed.
    if (parent && parent->IsChildOf(this))
        throw Error("An object cannot be put under itself: " + Path());

    // The world pose depends on the parent, so it must be read before the move.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float rotation = Rotation();
    SceneGraph::Reparent(*this, parent.Get());
    if (keepWorldPose) {
        // m_parent is the new parent by now. A world scale of 6 under a parent of world scale 2
        // becomes a local 3. Without keepWorldPose the local values stay, and the object shifts
        // with its new parent.
        const Vec3 above = m_parent ? m_parent->WorldScale() : Vec3::One();
        SetLocalScale({SafeRatio(scale.x, above.x), SafeRatio(scale.y, above.y), SafeRatio(scale.z, above.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    SceneGraph::RefreshActivity(*this);
}

// True for the object itself as well. An empty handle matches nothing on the way up and gives
// false.
bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return ancestor == this || (m_parent && m_parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw Error(Format("{0} has no child {1}", Path(), index));
    return m_children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {m_children.begin(), m_children.end()};
}

// Resolves one name at a time, each search starting at the previous match: "a/b" takes the nearest
// "a", then the nearest "b" below it. It does not go back to try another "a" if that one holds no
// "b".
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const SceneObject* first = NearestNamed(*this, path.substr(0, slash));
    if (first && slash != std::string_view::npos)
        return first->Find(path.substr(slash + 1));
    return const_cast<SceneObject*>(first);
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = SceneGraph::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = SceneGraph::SiblingsOf(*this);
    // The index counts places after the removal. In A, B, C, moving A to 5 leaves two siblings,
    // clamps to 2 and gives B, C, A. An object absent from the list is not inserted.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    SceneGraph::Reshaped(*this);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::DestroyChildren() {
    // Children() returns a copy, which the loop needs because SetParent takes each child out of
    // m_children.
    for (const Ref<SceneObject> child : Children()) {
        ::SetActive(child, false);
        // Deactivation can run hooks that kill the child, so the handle is tested again before
        // use.
        if (child)
            child->SetParent(nullptr, false);
        Destroy(child);
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_position = position;
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    m_rotation = degrees;
    MarkPoseStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

float SceneObject::Rotation() const {
    return m_rotation + (m_parent ? m_parent->Rotation() : 0);
}

// Inverse of Rotation: a world turn of 45 under a parent turned 30 stores 15. Angles are not
// wrapped to a full turn.
void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (m_parent ? m_parent->Rotation() : 0));
}

Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_scale.Scaled(m_parent->WorldScale()) : m_scale;
}

// Depth only orders drawing, so it adds up without being scaled.
Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return {LocalToWorld()(local.XY()), WorldDepth() + local.z};
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return {LocalToWorld().Inverse()(world.XY()), world.z - WorldDepth()};
}

// Relies on a stale object having only stale descendants, which holds because working out a
// child's pose first refreshes its ancestors. A new object starts stale, so marks on it do nothing
// until its pose has been read.
void SceneObject::MarkPoseStale() {
    // Everything below a stale object is stale already.
    if (std::exchange(m_poseStale, true))
        return;
    if (m_wakesOnMove)
        SceneGraph::WakeOnMove(*this);
    MarkDrawnChanged(KeptQuads::kPose);
    // An object whose pose was read since its last mark, and none of its children's, has them all stale still.
    if (std::exchange(m_belowStale, true))
        return;
    for (SceneObject* child : m_children)
        child->MarkPoseStale();
}

void SceneObject::UpdateWorldPose() const {
    Affine local{{m_scale.x, 0}, {0, m_scale.y}, m_position.XY()};
    if (m_rotation != 0) {
        // The y axis is the x axis turned a further quarter. Scale (2, 3) turned by 90 degrees
        // gives axes of about (0, 2) and (-3, 0).
        const Vec2 turned = Vec2(1, 0).Rotated(m_rotation);
        local.xAxis = turned * m_scale.x;
        local.yAxis = Vec2(-turned.y, turned.x) * m_scale.y;
    }
    // This child is about to be fresh, so the parent's next mark must visit its children again.
    // Left set, the flag would stop that mark short and this pose would stay outdated.
    if (m_parent && m_parent->m_belowStale)
        m_parent->m_belowStale = false;
    m_toWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    // The parent's depth can be read directly only because LocalToWorld above has just refreshed
    // the parent.
    m_worldDepth = m_position.z + (m_parent ? m_parent->m_worldDepth : 0);
    m_poseStale = false;
    ++m_poseCount;
}

float SceneObject::WorldDepth() const {
    if (m_poseStale)
        UpdateWorldPose();
    return m_worldDepth;
}

void SceneObject::Adopt(Component* component, ComponentTraits traits) {
    SceneGraph::Adopt(*this, component, traits);
}

std::vector<Component*> SceneObject::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> components;
    // Takes itself as an argument in order to recurse. An inactive child is skipped with its whole
    // subtree, but the starting object is listed whatever its own flag.
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        components.insert(components.end(), object.m_components.begin(), object.m_components.end());
        for (const SceneObject* child : object.m_children)
            if (includeInactive || child->m_activeSelf)
                self(self, *child);
    };
    visit(visit, *this);
    return components;
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
    // The copy stays inactive until it is filled and attached, so its hooks meet a complete
    // subtree under the right parent.
    const Ref<SceneObject> copy = CreateInactive(m_name);
    CloneInto(*copy);
    copy->SetParent(parent, false);
    copy->SetActive(m_activeSelf);
    return copy;
}

void SceneObject::CloneInto(SceneObject& copy) const {
    copy.m_position = m_position;
    copy.m_scale = m_scale;
    copy.m_rotation = m_rotation;
    copy.m_layer = m_layer;
    copy.m_tag = m_tag;
    // Children come before this object's components, so CloneOnto finds the copied subtree already
    // built.
    for (const SceneObject* child : m_children)
        child->CloneInto(*SceneGraph::Create(child->m_name, &copy, child->m_activeSelf));
    for (const Component* component : m_components)
        component->CloneOnto(copy);
}

void Destroy(Ref<SceneObject> object) {
    if (object)
        SceneGraph::Doom(*object);
}

void Destroy(Ref<SceneObject> object, float afterSeconds) {
    // The routine holds a handle, not a bare pointer: if the object is gone when the delay ends,
    // Destroy gets an empty handle and does nothing.
    if (object)
        Routines::Start(object.Get(), Routines::Delayed(afterSeconds, [object] { Destroy(object); }));
}

void DestroyImmediate(Ref<SceneObject> object) {
    if (object)
        SceneGraph::Kill(*object);
}

void SetActive(Ref<SceneObject> object, bool active) {
    if (object)
        object->SetActive(active);
}

// Switches the whole object that carries the component, not the component alone.
void SetActive(Ref<Component> component, bool active) {
    if (component)
        component->Object()->SetActive(active);
}
