/*
 * Makes pictures of board objects, for interface containers and for the world, and takes them down
 * again. Both kinds come from CreateAsIcon, which builds a fresh object, initializes it as an icon
 * and turns off its colliders. CreateIcon_ForKivo keeps the container's present icon if it shows
 * the same template; otherwise it replaces it, hangs the new one under an anchor and has the
 * container fit it. Two registrations at start-up hand these functions to the icon widget and to
 * PrefabDB as callbacks.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/components/TapsLeft_Visualizer.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/globals/Globals.h"

AT_START_UP((
    Component_Kivo_DrawnObjectIcon::MakePicture =
        [](const std::string& prefabName, Ref<Component_Kivo_DrawnObjectIcon> icon, bool alignToBottom,
           bool removeParticles, RenderQueueModifierID renderQueueModifier) {
            return Ref<PicturedObject>(
                DrawnObject::CreateIcon_ForKivo(prefabName, icon, alignToBottom, removeParticles, renderQueueModifier));
        },
    true));

std::string DrawnObject::PicturedPrefabName() const {
    return Definition ? Definition->PrefabName : "";
}

ObjectFacts DrawnObject::PicturedFacts() const {
    return Definition ? Definition->Facts() : ObjectFacts{};
}

bool DrawnObject::StandsAsIcon() const {
    return State() == MatchStateID::Icon;
}

// Position 3 in a chain of 12 gives 0.25. An object without a chain gives 1, and the cast keeps
// the division from dropping the fraction.
float DrawnObject::ChainPlace() const {
    const int chainSize = Definition && Definition->ChainObj ? Definition->ChainObj->ChainSize : 0;
    return chainSize > 0 ? Math::Clamp01(static_cast<float>(Definition->ChainPosition) / chainSize) : 1;
}

Ref<DrawnObject> DrawnObject::CreateAsIcon(const std::string& prefabName, const IconOptions& options) {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(prefabName);
    // Not through Create: an icon shows what it is asked for in every area, and never comes out of a pool.
    const Ref<SceneObject> root = definition ? Globals::CreateFromPrefab(definition->PrefabName) : nullptr;
    // Without a definition or a root, a temporary object of 1 by 1 stands in, and it is not given
    // a definition below.
    const Ref<DrawnObject> icon =
        root ? root->GetComponentInChildren<DrawnObject>(true) : CreateTemporaryObject(prefabName, 1, 1);
    if (!icon)
        return {};
    if (root)
        icon->SetDefinition(definition);
    icon->InitAsIcon(options);
    // Parts that are inactive now are included, so none of them brings back a working collider
    // when it is shown later.
    for (const Ref<Collider> collider : icon->m_root->GetComponentsInChildren<Collider>(true))
        collider->SetEnabled(false);
    return icon;
}

// Returns an empty reference when there is no container, when no icon can be made, or when
// something below throws, so callers must test the result.
Ref<DrawnObject> DrawnObject::CreateIcon_ForKivo(const std::string& prefabName,
                                                 Ref<Component_Kivo_DrawnObjectIcon> Kivo_Container,
                                                 bool anchorToBottomOfBounds, bool removeParticleSystems,
                                                 RenderQueueModifierID renderQueueModifier, bool changeSortingLayer,
                                                 SortOrderTransferTypeID sortOrderRemapType,
                                                 bool IsAdjustScaleByChainSize) {
    if (!Kivo_Container)
        return {};
    try {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(prefabName);
        // The definition's own name is used from here on, because KeepIconIfSame compares with
        // that name and the one asked for may differ from it.
        const std::string name = definition ? definition->PrefabName : prefabName;
        if (const Ref<DrawnObject> shown = KeepIconIfSame(Kivo_Container, name))
            return shown;

        const Ref<DrawnObject> icon =
            CreateAsIcon(name, {Kivo_Container, renderQueueModifier, sortOrderRemapType, anchorToBottomOfBounds,
                                removeParticleSystems, changeSortingLayer});
        if (!icon)
            return {};
        // Must be set before the move, which tests this name for its prefix.
        icon->PrefabName = name;
        icon->MoveIntoContainer();
        Kivo_Container->AttachDrawnObject(icon, anchorToBottomOfBounds, renderQueueModifier, IsAdjustScaleByChainSize);
        return icon;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("CreateIcon_ForKivo error!", e);
        return {};
    }
}

Ref<DrawnObject> DrawnObject::CreateIcon_ForKivo(const std::string& prefabName, const IconOptions& options) {
    return CreateIcon_ForKivo(prefabName, options.container, options.anchorToBottomOfBounds,
                              options.removeParticleSystems, options.renderQueueModifier, options.changeSortingLayer,
                              options.sortOrderRemapType);
}

// Removes an icon of any other template from the container.
Ref<DrawnObject> DrawnObject::KeepIconIfSame(Ref<Component_Kivo_DrawnObjectIcon> container,
                                             const std::string& prefabName) {
    // Pictures within an icon, such as those of its taps left, have no container of their own.
    const std::vector<Ref<DrawnObject>> shown =
        Lists::Where(container->GetComponentsInChildren<DrawnObject>(true),
                     [&](Ref<DrawnObject> icon) { return icon->_iconOptions.container == container; });
    if (shown.empty())
        return {};
    const Ref<DrawnObject> first = shown.front();
    if (shown.size() > 1)
        GuiManager::ErrorMessage(
            "There are multiple Drawn Objects under an Kivo_DrawnObjectIcon! Including this first one: " +
            first->ToString());
    // A kept icon retains the options it was made with; only the container's render queue is
    // reset.
    if (first->Definition && first->Definition->PrefabName == prefabName) {
        container->ResetRenderQueue();
        return first;
    }
    // Detaches the old icon from the container at once, so that a later search there does not find
    // it beside the new one.
    first->DestroyDrawnObject_UI_Icon();
    return {};
}

// Strips and hides the icon, then places it at zero and scale 1 under an anchor of its own. Needs
// the container in _iconOptions and a PrefabName already set.
void DrawnObject::MoveIntoContainer() {
    const Ref<SceneObject> container = _iconOptions.container->Object();
    if (_iconOptions.removeParticleSystems)
        Globals::RemoveAllParticleSystemsFrom(m_root);
    Globals::RemoveShadows(this);
    Globals::SetLayerOnAll(m_root, container->Layer());
    if (_iconOptions.changeSortingLayer)
        Globals::SetSortingLayerOnAll(m_root, "Default", _iconOptions.sortOrderRemapType);
    // The container shows it once it has been fitted.
    Globals::SetVisibility(m_root, VisibilityID::Invisible);

    Icon_SuperRootForAnchor = SceneObject::Create("SuperRootForAnchor", container);
    // False places the root relative to the anchor and does not preserve where it stood in the
    // world.
    m_root->SetParent(Icon_SuperRootForAnchor, false);
    m_root->SetLocalPosition({});
    m_root->SetLocalScale(1);
    if (m_baseAnimComponent)
        m_baseAnimComponent->m_pullOverallMovementScaleFactorFromRoot = true;

    if (!PrefabName.starts_with("GoldStorage_"))
        return;
    // Icons of these prefabs show neither their taps left nor their springs; other icons have
    // already returned above.
    SetActive(GetComponentInChildren<TapsLeft_Visualizer>(true), false);
    for (const Ref<Component_DoubleSpring> spring : GetComponentsInChildren<Component_DoubleSpring>(true))
        SetActive(spring, false);
}

Ref<DrawnObject> DrawnObject::CreateIcon_ForInWorld(const std::string& prefabName) {
    return CreateAsIcon(prefabName, {});
}

Ref<DrawnObject> DrawnObject::CreateIcon_ForInWorld(const std::string& prefabName, Vec3 worldPos) {
    const Ref<DrawnObject> icon = CreateIcon_ForInWorld(prefabName);
    if (!icon || icon->IsTemporary)
        return icon;
    Globals::RemoveShadows(icon);
    if (icon->m_baseAnimComponent)
        icon->m_baseAnimComponent->DisableAnim();
    icon->SetRootPosition(worldPos.x, worldPos.y, worldPos.z);
    return icon;
}

// Shares m_destroyedProperly with DestroyDrawnObject, so whichever runs first bars the other. It
// raises no event and vacates no cell.
void DrawnObject::DestroyDrawnObject_UI_Icon() {
    if (std::exchange(m_destroyedProperly, true))
        return;
    Tween::StopTweensOn(this);
    GuidMap.RemovePair(m_guid, this);
    // The anchor exists only for an icon in a container, and taking it down takes the root with
    // it. An icon in the world goes by its root.
    const Ref<SceneObject> top = Icon_SuperRootForAnchor ? Icon_SuperRootForAnchor : m_root;
    top->SetActive(false);
    top->SetParent({});
    Destroy(top);
}

namespace {

bool HasDefinition(const std::string& prefabName) {
    return MatchObjectDefinition::ContainsKey(prefabName);
}

// An inactive icon of the object, taken down at once; the renderer stays readable until the end of the frame.
Ref<SpriteRenderer> IconRenderer(const std::string& prefabName) {
    const Ref<DrawnObject> icon = DrawnObject::CreateIcon_ForInWorld(prefabName);
    icon->m_root->SetActive(false);
    // The icon is inactive by now, so the search has to include inactive parts.
    const Ref<SpriteRenderer> renderer = icon->GetComponentInChildren<SpriteRenderer>(true);
    // Immediate here means without the OnObjectDestroy event; the object itself still lasts until
    // the frame ends.
    icon->DestroyDrawnObject_Immediate();
    return renderer;
}

// The comma gives the call a value with which to initialize the constant, so the registration runs
// along with the program's static initialization.
[[maybe_unused]] const bool kPrefabDefinitionsGiven =
    (PrefabDB::SetDefinitions({.has = &HasDefinition, .iconRenderer = &IconRenderer}), true);

} // namespace
