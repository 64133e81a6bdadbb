/*
 * Works out which object lies under a dragged one, then shows a highlight on it or acts on the
 * drop. GetDropTarget feeds both the monster action check and the Tumlins tree check. The
 * highlight is a single shared scene object, which is moved, swapped or switched off as targets
 * change, with events telling listeners when it shows or hides.
 */
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/level/input/InputManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

Ref<DrawnObject> DrawnObject::GetDropTarget(bool getDrawnTouchObject) {
    const Ref<DrawnObject> underFinger =
        GetDropTargetUnder(InputManager::MouseFingerPositionWorldSpace().XY(), getDrawnTouchObject);
    // What is under the finger wins only if it offers user-directed actions. Otherwise the search
    // is repeated at the object's own scaled offset, and that result is returned unchecked, so
    // callers may get null or a target without actions.
    if (underFinger && underFinger->HasActionsAvailable(AutonomyLevelID::UserDirected))
        return underFinger;
    return GetDropTargetUnder(Position2D() + m_originalPosition.Scaled(m_restingScale).XY(), getDrawnTouchObject);
}

Ref<DrawnObject> DrawnObject::GetDropTargetUnder(Vec2 underThisPoint, bool getDrawnTouchObject) {
    Ref<DrawnObject> nearest;
    for (const Ref<DrawnObject> object :
         Globals::GetObjectsUnderWorldPoint(underThisPoint.x, underThisPoint.y, getDrawnTouchObject)) {
        // The lowest Z wins, so of hits at Z 3 and Z 1 the second is taken; on a tie the earlier
        // hit stays.
        if (object != this && !object->IsAMonster() && (!nearest || object->Z() < nearest->Z()))
            nearest = object;
    }
    if (nearest)
        return nearest;
    const Ref<Cell> cell = Board::Instance()->GetCell(underThisPoint.x, underThisPoint.y);
    return cell && !cell->Fogged() ? cell->Occupant() : nullptr;
}

void DrawnObject::CheckForDropOnMonsterActionTarget(bool showFeedbackTextIfAvailable) {
    if (!IsAMonster() || !Idle())
        return;
    if (const Ref<DrawnObject> target = GetDropTarget(false))
        DroppedOnPotentialActionObject(target, showFeedbackTextIfAvailable);
}

bool DrawnObject::UpdateDragTargetFeedback(Ref<DrawnObject> /*dropTarget*/) {
    return false;
}

void DrawnObject::DroppedOnPotentialActionObject(Ref<DrawnObject> /*potentialTarget*/,
                                                 bool /*showFeedbackTextIfAvailable*/) {}

void DrawnObject::ShowDropTargetHighlight(Ref<DrawnObject> dropTarget, const std::string& infoText) {
    const std::string name = dropTarget->GetBlueHighlightPrefabName();
    // Neighbouring targets that share a prefab name reuse the same highlight, which is then just
    // moved. The target must not be null.
    if (!s_dropTargetHighlight || s_dropTargetHighlight->Name() != name) {
        Destroy(s_dropTargetHighlight);
        s_dropTargetHighlight = Globals::CreateFromPrefab(name);
    }
    s_dropTargetHighlight->SetActive(true);
    s_dropTargetHighlight->SetPosition(dropTarget->RootPosition());
    s_dropTargetMostRecentTarget = dropTarget;

    OnDropTargetShown.Raise(dropTarget, infoText);
}

void DrawnObject::HideDropTargetHighlightAndInfo() {
    SetActive(s_dropTargetHighlight, false);
    OnDropTargetHidden.Raise();
}

void DrawnObject::ShowDeadDropAutoTapTargetFeedback() {
    ShowDropTargetHighlight(this, ScriptLocalization::Get("Script/Activate"));
}

bool DrawnObject::CheckForTumlinsTree() {
    // An object that is not idle never searches for a target.
    const Ref<DrawnObject> target = Idle() ? GetDropTarget(true) : nullptr;
    return target && target->Object()->Tag() == "TumlinsTree" && TumlinsTreeSystem::Instance()->CanAddScore(this);
}

bool DrawnObject::AddScoreForTumlinsTree() {
    if (!PlayState::InAHomeArea() || !CheckForTumlinsTree())
        return false;
    TumlinsTreeSystem::Instance()->TryAddScore(this);
    return true;
}
