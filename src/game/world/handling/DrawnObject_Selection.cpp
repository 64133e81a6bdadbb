/*
 * Runs the selection of an object from pick-up to release, together with the highlights that go
 * with it. Select marks the object, gives it a highlight chosen by HighlightGreen and raises the
 * events that the info bar and tips can listen to. Each object holds at most one ordinary
 * highlight and one white light, and the white lights are lit on others of the same definition
 * while one is in hand. Deselect clears these and then sends the object to its target cell or lets
 * it settle.
 */
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeStamp.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/level/input/CameraManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/handling/SelectionTips.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/pools/CellPoolManager.h"
#include "game/world/templates/ObjectMarkers.h"

namespace {

// A size suffix missing here, such as 2x3, makes GetHighlightPrefabName report an error and fall
// back to the 1x1 circle.
constexpr std::array kHighlightSizes{"1x1", "1x2", "2x1", "2x2", "3x2", "3x3"};
constexpr int kWhiteLightsKeptInPool = 20;

// The same name is used to take a light from the pool and to give it back, so both must be built
// here. Width 2 and height 1 give SelectEffect_W_2_1.
std::string WhiteLightName(const Shared<MatchObjectDefinition>& definition) {
    return Concat("SelectEffect_W_", definition->WidthInTiles, "_", definition->HeightInTiles);
}

} // namespace

std::string DrawnObject::GetDescriptionForInfoBar() {
    return Definition->DescriptionShort_Base();
}

void DrawnObject::Select() {
    _selectObjectTimer = TimeStamp::Current();
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->ClearFollowTarget();
    // Must be set before HighlightGreen, which lights the others of the kind only when this flag
    // is on.
    m_selected = true;
    if (Definition->PrefabName != k_dailyChestPlinth)
        ObjectAnim::PlayGrabbed(this);
    AudioManager::PlayAt(AudioManager::SFX_SelectObject1, RootPosition());
    if (!Definition->HideInfoAndHighlight) {
        HighlightGreen();
        OnSelectedWithInfo.Raise(this);
    }
    ShowSelectionTip();
    if (m_homeComponent)
        Component_MonsterHome::FocusedHome = m_homeComponent;
}

void DrawnObject::ShowSelectionTip() {
    SelectionTips::OnSelected.Raise(this);
}

void DrawnObject::Deselect() {
    MasterObjectMover::Instance()->DeselectIfActiveObject(this, true);
    m_selected = false;
    RemoveHighlight();
    RemoveHighlightWhite(false);
    OnDeselected.Raise(this);
    // Whatever has taken the object over meanwhile, a merge or a thief, keeps it.
    if (IsFlyingToUI() || !CanDieFromTimeoutRightNow())
        return;

    // A different target cell is still to be reached: a free one is swooped to, an occupied one
    // goes through pushing. With no such target the object settles, unless it is already swooping
    // or being sorted.
    if (m_targetMetaCell && !m_targetMetaCell->Equals(m_metaCell)) {
        if (m_targetMetaCell->CanBeOccupiedBy(this))
            SetMatchState(MatchStateID::SwoopingToCell);
        else
            TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
    } else if (!IsInState(
                   {MatchStateID::SwoopingToCell, MatchStateID::SwoopingToOffGridLocation, MatchStateID::Sorting})) {
        Settle();
    }
}

void DrawnObject::HighlightGreen() {
    if (didDestroyComponent)
        return;
    RemoveHighlight();
    RemoveWhiteLight();
    // The order of these tests decides the look: an object that can be neither dragged nor matched
    // gets the brown highlight, since draggability is asked first.
    if (!Definition->Draggable) {
        ShowHighlight(GetBrownHighlightPrefabName());
    } else if (IsBlockedAsWonderItem() || (!Definition->Matchable() && !IsUniversalEgg())) {
        ShowHighlight(GetBlackHighlightPrefabName());
    } else if (RequiresCellPlacement()) {
        // Only the object in hand points out the others of its kind, not each partner that it finds.
        if (m_selected)
            HighlightWhite();
        SetGridObjectHighlight("Highlight_SelectedObject");
    } else {
        ShowHighlight("Highlight Circle");
    }
}

void DrawnObject::ShowHighlight(const std::string& prefabName) {
    // Overwrites the handle without destroying what it held, so RemoveHighlight has to come first,
    // as in HighlightGreen.
    m_highlight = Templates::Instantiate(prefabName, m_root);
}

bool DrawnObject::SetGridObjectHighlight(const std::string& prefabBaseWithoutDimensions) {
    const std::string name =
        prefabBaseWithoutDimensions + GetDimensionSuffix(Definition->WidthInTiles, Definition->HeightInTiles);
    const bool exists = Templates::Exists(name);
    if (!exists)
        GuiManager::ErrorMessage("Could not find a highlight prefab for object with these dimensions. Expected: " +
                                 name + " for object " + ToString());
    // The fallback is a fixed prefab whatever base was passed; the return value tells the caller
    // whether the sized one existed.
    ShowHighlight(exists ? name : "Highlight_SelectedObject");
    return exists;
}

void DrawnObject::RemoveHighlight() {
    SetActive(m_highlight, false);
    Destroy(std::exchange(m_highlight, {}));
}

// Blue with the suffix 2x2 gives Highlight_Blue2x2. An object that needs no cell gets Highlight
// Circle_Blue1x1 without an error report.
std::string DrawnObject::GetHighlightPrefabName(const std::string& colour, const std::string& colourInReport) const {
    if (RequiresCellPlacement()) {
        const std::string size = GetDimensionSuffix(Definition->WidthInTiles, Definition->HeightInTiles);
        if (Lists::Contains(kHighlightSizes, size))
            return "Highlight_" + colour + size;
        GuiManager::ErrorMessage(Format("Unhandled object dimensions for finding a {0} highlight: {1} ({2}, {3})",
                                        colourInReport, ToString(), Definition->WidthInTiles,
                                        Definition->HeightInTiles));
    }
    return "Highlight Circle_" + colour + "1x1";
}

std::string DrawnObject::GetBlueHighlightPrefabName() const {
    return GetHighlightPrefabName("Blue", "blue");
}

std::string DrawnObject::GetBlackHighlightPrefabName() const {
    // Asking for this name has a side effect: in a home area an object without taps raises the tip
    // event, even if no highlight follows.
    if (PlayState::InAHomeArea() && !HasTapsAvailable())
        SelectionTips::OnUnmatchableMarked.Raise();
    return GetHighlightPrefabName("Yellow", "Yellow");
}

std::string DrawnObject::GetBrownHighlightPrefabName() const {
    return GetHighlightPrefabName("Brown", "Brown");
}

void DrawnObject::HighlightWhite() {
    if (IsUniversalEgg())
        return;
    for (const Ref<DrawnObject> other : DrawnObjectLists.Get(Definition)) {
        if (other && other != this)
            other->WhiteHighLight();
    }
}

void DrawnObject::WhiteHighLight() {
    // An object that already has a highlight keeps it, and a second white light is refused because
    // it would overwrite the handle of the first.
    if (PlayState::IsHideWhiteHighLight() || m_highlight || m_highlightwhite)
        return;
    const Ref<CellPoolManager> pool = CellPoolManager::Instance();
    m_highlightwhite = pool ? pool->Spawn(WhiteLightName(Definition), m_root)
                            : Templates::Instantiate(WhiteLightName(Definition), m_root);
    if (!m_highlightwhite)
        return;
    m_highlightwhite->SetLocalPosition({});
    m_highlightwhite->SetLocalScale(
        ObjectMarkers::WhiteLightScale(Definition->WidthInTiles, Definition->HeightInTiles));
}

void DrawnObject::RemoveWhiteLight() {
    // The handle is emptied before the light is given back, so a repeated call finds nothing and
    // cannot return the same light twice.
    const Ref<SceneObject> light = std::exchange(m_highlightwhite, {});
    if (!light)
        return;
    if (const Ref<CellPoolManager> pool = CellPoolManager::Instance(); pool && Definition)
        pool->UnSpawn(WhiteLightName(Definition), light, kWhiteLightsKeptInPool);
    else
        Destroy(light);
}

// Passing false spares this object's own light, as Deselect does; true clears the whole kind.
void DrawnObject::RemoveHighlightWhite(bool isSelf) {
    const std::vector<Ref<DrawnObject>>* ownKind = DrawnObjectLists.Find(Definition);
    if (!ownKind)
        return;
    for (const Ref<DrawnObject> object : *ownKind) {
        if (object && (isSelf || object != this))
            object->RemoveWhiteLight();
    }
}
