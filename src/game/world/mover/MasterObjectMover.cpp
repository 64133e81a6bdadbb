/*
 * Turns the pointer into selecting, tapping, dragging and sending board objects, as a state
 * machine that LateUpdate_Custom steps. A press selects the object under the cursor; a quick
 * release is a tap, and moving far enough starts a drag. While an object is selected, the next
 * press picks a reclick state by what lies under the cursor, and that state decides what follows.
 * The handlers share m_activeObject and State, which DeselectActiveObject resets together, so they
 * check the object with VerifyActiveObject before using it.
 */
#include "game/world/mover/MasterObjectMover.h"

#include "game/core/data/IntVector2.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/level/Level.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr int kOffBoardSwoopSpeed = 2;

bool PointerIsDown() {
    return InputManager::IsDown(KeyInputID::MainAction);
}

Vec2 PointerOnScreen() {
    return Vec2(InputManager::MouseFingerX(), InputManager::MouseFingerY());
}

Vec2 WorldPointAt(Vec2 screenPoint) {
    return CameraManager::Camera()->ScreenToWorldPoint(screenPoint).XY();
}

// The bar that tells of the selected object slides in over the lower-left cells as the object is taken up: they were
// in view as the drag began, and the object goes to the cell where it is let go over the bar.
bool OverTheInfoBar() {
    const Ref<SceneObject> touched = InputManager::Kivo_TouchedObject();
    // The test is a hook that may be unset, and then nothing counts as the info bar.
    return touched && DrawnObject::IsPartOfTheInfoBar && DrawnObject::IsPartOfTheInfoBar(touched);
}

// The camp's scenery that answers a tap is selected like a board item, but has no kind of its own: it is neither
// draggable nor placed in cells.
// Only a drag is told that the object cannot be moved: a tap on one, the gift plinth's say, asks for something else.
void TellWhyItStaysPut(const Ref<DrawnObject>& object) {
    const auto& definition = object->Definition;
    // Scenery without a definition, kinds that hide their info, and enemies stay silent, and so
    // does every level but the home one.
    if (definition && !definition->HideInfoAndHighlight && !definition->Draggable && !object->IsAnEnemy() &&
        object->CurrentLevel()->IsHomeLevel())
        MasterObjectMover::OnImmovableDragged.Raise();
}

bool IsDraggableKind(const Ref<DrawnObject>& object) {
    return object->Definition && object->Definition->Draggable;
}

bool TakesACell(const Ref<DrawnObject>& object) {
    return object->Definition && object->Definition->RequiresCellPlacement;
}

} // namespace

bool MasterObjectMover::HasSelectedObjectAndClickOnDifferentObject() {
    const Ref<DrawnObject> selected = Instance()->m_activeObject;
    // Also true for a press on nothing, since null differs from the selected object.
    return selected && PointerIsDown() && InputManager::ObjectUnderCursor() != selected;
}

bool MasterObjectMover::IsDraggingObject() {
    return Instance()->m_activeObject && Instance()->State == ObjectMovementStateID::ObjectDragging;
}

bool MasterObjectMover::MainActionResidesInsideSelectionArea() {
    constexpr float kEdge = k_suppressSelectWithinPercentOfScreenEdge;
    // The finger's place is a fraction of the screen. With an edge of 0.05, both coordinates would
    // have to lie between 0.05 and 0.95.
    return Rect{{kEdge, kEdge}, {1 - kEdge, 1 - kEdge}}.Contains(
        {InputManager::MouseFingerXPercent(), InputManager::MouseFingerYPercent()});
}

bool MasterObjectMover::MainActionDownInsideSelectionArea() {
    // With ScrollLock_SavedState set, the margin at the edge does not apply and a press anywhere
    // counts.
    return PointerIsDown() && (PlaySession::Current()->ScrollLock_SavedState || MainActionResidesInsideSelectionArea());
}

float MasterObjectMover::OffsetMouseX() const {
    // The offset is cut to whole pixels towards zero: 12.7 becomes 12 and -12.7 becomes -12.
    return InputManager::MouseFingerX() + std::trunc(m_originalClickPointOffsetFromRoot.x);
}

float MasterObjectMover::OffsetMouseY() const {
    return InputManager::MouseFingerY() + std::trunc(m_originalClickPointOffsetFromRoot.y);
}

void MasterObjectMover::SceneChangeCleanup() {
    // The objects are dropped without a call to Deselect, unlike in DeselectActiveObject.
    // Forgetting the previous one as well keeps a tap from pairing with one made before the
    // change.
    m_activeObject = m_previousObject = m_downExhangeLootObject = {};
    m_playerRecentlyDraggedOrScaled = false;
    m_numTaps = 0;
    State = ObjectMovementStateID::None;
    dragItemOriginMetaCell = {};
}

void MasterObjectMover::LateUpdate_Custom() {
    if (IsInputBlocked())
        return;
    m_downExhangeLootObject = {};
    const Ref<CameraManager> camera = CameraManager::Instance();
    // No state runs during a camera drag or a touch with two fingers, and the flag lets the
    // reclick states know of it at the release. With nothing selected, a press also waits until
    // the camera has left its pre-drag buffer.
    if (camera->CameraBeingDragged() || Input::TouchCount() >= 2)
        m_playerRecentlyDraggedOrScaled = true;
    else if (m_activeObject || !camera->CameraInPreDragBuffer())
        RunState();
}

bool MasterObjectMover::IsInputBlocked() {
    // A drag that began in the world goes on over the HUD, so that its release there is seen.
    const bool dragging = State == ObjectMovementStateID::ObjectDragging && m_activeObject;
    if ((InputManager::Kivo_HasPriority() && !dragging) || PlaySession::Current()->IsSceneLoadPending())
        return true;
    if (PlayState::InLevelOrHome() && (IsAShopShowing() || PlayState::IsModalShowingInLevel())) {
        // Remembers a press made while a shop or modal shows, so that the press that closes it
        // does not also select what lies behind.
        m_ignoringInputUntilMouseUp |= PointerIsDown();
        return true;
    }
    if (m_ignoringInputUntilMouseUp) {
        // The frame that sees the release is still blocked, and input starts again with the one
        // after it.
        m_ignoringInputUntilMouseUp = PointerIsDown();
        return true;
    }
    return PlayState::IsSimulationPaused();
}

void MasterObjectMover::RunState() {
    switch (State) {
    case ObjectMovementStateID::None: return LateUpdate_None();
    case ObjectMovementStateID::ObjectSelected_MouseDown: return LateUpdate_ObjectSelected_MouseDown();
    case ObjectMovementStateID::ObjectSelected_NoMouseDown: return LateUpdate_ObjectSelected_NoMouseDown();
    case ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnSameObject: return LateUpdate_ReclickOnSameObject();
    case ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnNothingSelectable:
        return LateUpdate_ReclickOnNothingSelectable();
    case ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnNewSelectableObject:
        return LateUpdate_ReclickOnNewSelectableObject();
    case ObjectMovementStateID::MonsterSelected_ReclickMouseDownOnNonMonster:
        return LateUpdate_MonsterSelected_ReclickOnNonMonster();
    case ObjectMovementStateID::ObjectSwapTriggered_MouseStillDown:
        // Waits for the release. Going to None with the pointer still down would select whatever
        // lies under it after the swap.
        if (!PointerIsDown())
            State = ObjectMovementStateID::None;
        return;
    case ObjectMovementStateID::ObjectDragging: return LateUpdate_ObjectDragging();
    }
    // Every case above returns, so this is reached only by a state that has no case.
    GuiManager::ErrorMessage(Concat("ERROR. Unhandled state in MasterObjectMover: ", static_cast<int>(State)));
}

// ---- Selection

bool MasterObjectMover::VerifyActiveObject() {
    if (m_activeObject && !m_activeObject->IsDying() && !m_activeObject->IsFlyingToUI())
        return true;
    // The selection is dropped here and State goes back to None, so a caller that gets false must
    // not go on with the object.
    DeselectActiveObject();
    return false;
}

void MasterObjectMover::TrySelectObject(Ref<DrawnObject> target) {
    // A target that cannot be selected leaves the present selection as it is.
    if (!target || !target->IsInASelectableState(true))
        return;
    // Happens before the new target is checked, so a target refused below still ends the old
    // selection.
    if (m_activeObject && m_activeObject != target)
        DeselectActiveObject();
    if (!CanBeSelectObject(target)) {
        RefuseInLesson(target);
        return;
    }
    m_activeObject = target;
    m_refusedDragTold = false;
    // Measures from m_activeObject, so it has to follow the assignment.
    RecordOriginalClickPointAndOffset();
    target->Select();
    // Timed from the press: a release after the timer has run out no longer counts as a tap.
    m_tapTimer.Reset();
    accluteTouchTime = 0;
    State = ObjectMovementStateID::ObjectSelected_MouseDown;
}

void MasterObjectMover::RecordOriginalClickPointAndOffset() {
    m_originalClickPoint = InputManager::MouseFingerPosition();
    if (!m_activeObject)
        return GuiManager::ErrorMessage("RecordOriginalClickPointAndOffset() was called without an active object.");
    // From the pointer to the object's root: a root at (300, 200) pressed at (310, 190) gives
    // (-10, 10). Added to a later pointer position, it keeps the object from jumping to the
    // finger.
    m_originalClickPointOffsetFromRoot =
        CameraManager::Camera()->WorldToScreenPoint(m_activeObject->Position2D()).XY() - m_originalClickPoint;
}

void MasterObjectMover::DeselectActiveObject(bool calledFromDrawnObjectDeselect) {
    State = ObjectMovementStateID::None;
    dragItemOriginMetaCell = {};
    // Emptied before Deselect is called, so a DeselectIfActiveObject made from within that call
    // finds no match and does not run this again.
    const Ref<DrawnObject> deselected = std::exchange(m_activeObject, {});
    if (!deselected)
        return;
    m_previousObject = deselected;
    if (!calledFromDrawnObjectDeselect)
        deselected->Deselect();
}

void MasterObjectMover::DeselectIfActiveObject(Ref<DrawnObject> obj, bool calledFromDrawnObjectDeselect) {
    // The null check matters, because with nothing selected a null object would match and reset
    // the state.
    if (obj && obj == m_activeObject)
        DeselectActiveObject(calledFromDrawnObjectDeselect);
}

void MasterObjectMover::KeepSelection() {
    m_playerRecentlyDraggedOrScaled = false;
    State = ObjectMovementStateID::ObjectSelected_NoMouseDown;
    ResetTapCountAndTimer();
}

bool MasterObjectMover::KeepSelectionAfterCameraGesture() {
    if (!m_playerRecentlyDraggedOrScaled)
        return false;
    // Clears the flag too, so one camera gesture spares the selection from one release.
    KeepSelection();
    return true;
}

// ---- Taps

bool MasterObjectMover::CheckForDoubleTapOn(Ref<DrawnObject> tapped) {
    const bool inTime = m_tapTimer.Going();
    // Callers count the tap before they ask. The first tap leaves the count at 1, and a second in
    // time makes it 2, which is the double tap.
    const bool isDoubleTap = inTime && m_numTaps == 2;
    if (isDoubleTap)
        tapped->DoubleTapped();
    // A finished pair or a late tap starts the count afresh, so a third quick tap does not make
    // another pair with the second.
    if (isDoubleTap || !inTime)
        m_numTaps = 0;
    m_tapTimer.Reset();
    return isDoubleTap;
}

void MasterObjectMover::ResetTapCountAndTimer() {
    m_numTaps = 0;
    m_tapTimer.Reset();
}

// ---- The states

void MasterObjectMover::LateUpdate_None() {
    // Runs on with nothing selected, so the time between two taps is still measured after a
    // deselection.
    m_tapTimer.Update(Time::Delta());
    if (!MainActionDownInsideSelectionArea())
        return;
    CancelHightScaleFogArea();
    TrySelectObject(InputManager::ObjectUnderCursor());
    CheckForTouchingDeadLand();
}

void MasterObjectMover::LateUpdate_ObjectSelected_MouseDown() {
    if (!VerifyActiveObject() && !m_activeFogArea)
        return;
    m_tapTimer.Update(Time::Delta());
    if (PointerIsDown())
        return TryInitiatingObjectDrag();

    State = ObjectMovementStateID::ObjectSelected_NoMouseDown;
    accluteTouchTime = 0;
    // A release after a long move or a long press is no tap, but the object stays selected because
    // the state has already been set.
    if (MovedFarEnoughToInitiateDrag() || m_tapTimer.Done())
        return;
    ++m_numTaps;
    if (m_activeFogArea) {
        m_activeFogArea->Tapped();
        State = ObjectMovementStateID::None;
    } else if (m_activeObject != m_previousObject || !CheckForDoubleTapOn(m_activeObject)) {
        // When no double tap comes of it, this tap counts as the first of a new pair.
        m_numTaps = 1;
        m_activeObject->Tapped();
    }
    m_tapTimer.Reset();
}

void MasterObjectMover::LateUpdate_ObjectSelected_NoMouseDown() {
    m_tapTimer.Update(Time::Delta());
    if (!VerifyActiveObject() || !PointerIsDown() || !CanBeTouchNoMouseDown())
        return;

    // A press in the margin at the screen's edge is treated as one on nothing.
    const Ref<DrawnObject> target = MainActionDownInsideSelectionArea() ? InputManager::ObjectUnderCursor() : nullptr;
    if (target == m_activeObject) {
        RecordOriginalClickPointAndOffset();
        accluteTouchTime = 0;
        // Returns without resetting the tap count, which is what lets the second press on the same
        // object become a double tap.
        State = ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnSameObject;
        return;
    }

    if (!MouseDownOnNewObjectAlwaysSelectsNewObject && m_activeObject->IsAMonster() && target &&
        !target->IsAMonster()) {
        State = ObjectMovementStateID::MonsterSelected_ReclickMouseDownOnNonMonster;
    } else if (!target || !target->IsInASelectableState(true)) {
        State = ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnNothingSelectable;
        CheckForTouchingDeadLand();
    } else if (MouseDownOnNewObjectAlwaysSelectsNewObject) {
        TrySelectObject(target);
    } else {
        State = ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnNewSelectableObject;
    }
    // Forgets earlier camera gestures, so that just those made after this press can keep the
    // selection.
    m_playerRecentlyDraggedOrScaled = false;
    ResetTapCountAndTimer();
}

void MasterObjectMover::LateUpdate_ReclickOnSameObject() {
    m_tapTimer.Update(Time::Delta());
    if (!VerifyActiveObject())
        return;
    if (PointerIsDown())
        return TryInitiatingObjectDrag();

    // A quick release is a tap and a slow one is not, but both end the selection.
    if (m_tapTimer.Going()) {
        ++m_numTaps;
        if (!CheckForDoubleTapOn(m_activeObject))
            m_activeObject->Tapped();
    }
    accluteTouchTime = 0;
    DeselectActiveObject();
}

void MasterObjectMover::LateUpdate_ReclickOnNothingSelectable() {
    // The gesture check stands last because it uses up the flag and changes the state, which must
    // wait for the release.
    if (VerifyActiveObject() && !PointerIsDown() && !KeepSelectionAfterCameraGesture())
        LateUpdate_ObjectSelected_ReclickMouseDownOnNothingSelectable_MouseRelease();
}

void MasterObjectMover::LateUpdate_ReclickOnNewSelectableObject() {
    if (!VerifyActiveObject() || PointerIsDown() || KeepSelectionAfterCameraGesture())
        return;
    // The object is looked up anew at the release, since the pointer may have slid off the first
    // one. If nothing is there, the next frame handles it as a release on nothing.
    if (AllowTapTapToSwapObjects)
        LateUpdate_ObjectSelected_ReclickMouseDownAndUpOnNewSelectableObject();
    else if (const Ref<DrawnObject> target = InputManager::ObjectUnderCursor())
        TrySelectObject(target);
    else
        State = ObjectMovementStateID::ObjectSelected_ReclickMouseDownOnNothingSelectable;
}

void MasterObjectMover::LateUpdate_MonsterSelected_ReclickOnNonMonster() {
    if (!VerifyActiveObject())
        return;
    const Ref<DrawnObject> target = InputManager::ObjectUnderCursor();
    if (!target || !target->IsAnEnemy())
        return LateUpdate_ReclickOnNothingSelectable();
    // The order goes out as soon as an enemy is under the pointer, without waiting for the
    // release.
    m_activeObject->AsMonster()->InitiatePlayerDirectedAttackOn(target);
    DeselectActiveObject();
}

// Sends the selected object to the place that was tapped.
void MasterObjectMover::LateUpdate_ObjectSelected_ReclickMouseDownOnNothingSelectable_MouseRelease() {
    const Vec2 place = WorldPointAt(PointerOnScreen());
    const IntVector2 cell = Board::MapWorldToCell(place);
    // A tap outside the board sends the object nowhere and leaves it selected.
    if (!Board::Instance()->InBounds(cell.x, cell.y, true))
        return KeepSelection();

    const Ref<DrawnObject> object = m_activeObject;
    if (object->RequiresCellPlacement()) {
        const Shared<MetaCell> target = Board::Instance()->GetMetaCell_CenteredOn(place.x, place.y, object);
        // The object goes only to a cell that can take it and that it does not already fill.
        // Otherwise it stays where it is and is just deselected below.
        if (object->IsInADraggableState() && target && target->CanBeOccupiedBy(object) &&
            !target->IsFullyOccupiedBy(object, true))
            SendActiveObjectTo(target, true);
        else
            ResetTapCountAndTimer();
    } else if (IsDraggableKind(object) && object->Dragging_CanBeMovedMOM()) {
        // An object that needs no cell goes to the very point that was tapped, not to a cell's
        // middle.
        object->SwoopOffGridTo(place.x, place.y, true, true);
    }
    DeselectActiveObject();
}

void MasterObjectMover::LateUpdate_ObjectSelected_ReclickMouseDownAndUpOnNewSelectableObject() {
    const Ref<DrawnObject> target = InputManager::ObjectUnderCursor();
    if (!target || target == m_activeObject)
        return KeepSelection();
    // Both objects have to live in cells, and the target must be draggable too, as a swap moves
    // it.
    const bool swappable = IsDraggableKind(target) && TakesACell(target) && TakesACell(m_activeObject);
    // If no swap comes about, the tap selects the target instead.
    if (!swappable || !m_activeObject->TrySwapObjectWith_OrMatchOverlap(target))
        return TrySelectObject(target);
    DeselectActiveObject();
    // Set after the deselection, which would put the state back to None.
    State = ObjectMovementStateID::ObjectSwapTriggered_MouseStillDown;
}

// ---- Dragging

bool MasterObjectMover::MovedFarEnoughToInitiateDrag() const {
    // Measured in inches, so that a finger travels the same way on a coarse screen and on a fine
    // one.
    return InputManager::ScreenToInches(Vec2::Distance(m_originalClickPoint, PointerOnScreen())) >
           k_screenInchesToInitiateObjectDrag;
}

void MasterObjectMover::TryInitiatingObjectDrag() {
    if (!m_activeObject)
        return;
    if (!m_activeObject->IsInADraggableState()) {
        // Told once per selection, not in each frame that the finger goes on pulling;
        // TrySelectObject clears the mark.
        if (!m_refusedDragTold && MovedFarEnoughToInitiateDrag()) {
            m_refusedDragTold = true;
            TellWhyItStaysPut(m_activeObject);
        }
        return;
    }
    if (!MovedFarEnoughToInitiateDrag())
        return HoldForExchange();
    State = ObjectMovementStateID::ObjectDragging;
    m_activeObject->StartingDrag();
}

void MasterObjectMover::LateUpdate_ObjectDragging() {
    if (!VerifyActiveObject())
        return;
    const Ref<DrawnObject> object = m_activeObject;
    if (!PointerIsDown()) {
        // The object hears of the drop while it is still selected, and the deselection follows.
        object->PlayerDroppedFromDrag();
        return DeselectActiveObject();
    }

    const Vec2 dragPoint =
        WorldPointAt(k_useOffsetMousePosition ? Vec2(OffsetMouseX(), OffsetMouseY()) : PointerOnScreen());
    if (!CanBeDraggingMoved(dragPoint))
        return;
    // The cells under a HUD button cannot be seen, so nothing is dropped there: a placed object waits off the grid
    // to go home, and a free one stays where it was last seen.
    const bool overHud = InputManager::Kivo_HasPriority() && !OverTheInfoBar();
    if (object->RequiresCellPlacement())
        DragOverCells(dragPoint, overHud);
    // Over a HUD button an object that needs a cell may still follow the pointer, while a free one
    // stops.
    if (!object->Dragging_CanBeMovedMOM() || (overHud && !object->RequiresCellPlacement()))
        return;

    // Taken before the object moves, or it would be zero. From (2.5, 2) to (3, 2) the step is
    // (0.5, 0).
    const Vec2 step = dragPoint - object->Position2D();
    object->SetRootPosition(dragPoint);
    object->OnDrag(step.x, step.y);
    // The hook may be unset. When the tree takes the object, the event is raised in each frame
    // that moves it, not once per drag.
    if (PlayState::InHomeCampArea() && TreeTakes && TreeTakes(object))
        OnDraggingTreeFood.Raise();
}

void MasterObjectMover::DragOverCells(Vec2 dragPoint, bool overHud) {
    const Ref<DrawnObject> object = m_activeObject;
    // Kept from the first frame of the drag, because m_metaCell can change as the object hops
    // between cells. DeselectActiveObject clears it for the next drag.
    if (!dragItemOriginMetaCell)
        dragItemOriginMetaCell = object->m_metaCell;

    // A point over the HUD goes the off-grid way even when a cell lies under it.
    if (!overHud && Board::Instance()->InBounds_WorldSpace(dragPoint, true)) {
        // Where no cell is found, the object stays at its last one.
        if (const Shared<MetaCell> target = Board::Instance()->GetMetaCell_CenteredOn(dragPoint.x, dragPoint.y, object))
            SendActiveObjectTo(target, false);
        return;
    }
    // The tail of its last hop cannot be seen, and waiting for it would leave the object behind the finger.
    if (object->State() == MatchStateID::SwoopingToCell && object->SwoopToCell_IsCloseEnoughToForceComplete())
        object->SwoopToCell_ForceComplete();
    // Checked after the hop has been forced to its end, so that an object which has just landed
    // can leave the grid in the same frame.
    if (object->IsInState({MatchStateID::PostSwoopStillSelected, MatchStateID::SwoopingToOffGridLocation})) {
        object->UpdateDragToFreeOffGrid(dragItemOriginMetaCell);
        // Within the tolerance no new swoop starts, so a finger at rest does not restart it in
        // each frame.
        if (Vec2::Distance(object->Position2D(), dragPoint) > DrawnObject::k_SwoopDistanceTolerance)
            object->SwoopOffGridTo(dragPoint, kOffBoardSwoopSpeed);
    }
}

void MasterObjectMover::SendActiveObjectTo(const Shared<MetaCell>& target, bool showGreenArrow) {
    const Ref<DrawnObject> object = m_activeObject;
    object->UpdateDragOrClickTargetCell(target, showGreenArrow);
    // The state is read after the call, so the mark falls only on an object that is now on its way
    // to a cell.
    if (object->State() == MatchStateID::SwoopingToCell)
        object->m_userDirectedOnGridSwoop = true;
}
