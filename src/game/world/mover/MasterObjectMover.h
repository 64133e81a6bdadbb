#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/Timer.h"

class Cell;
class Component_FogArea;
class DrawnObject;
class MetaCell;

NAMED_ENUM(ObjectMovementStateID, None, ObjectSelected_MouseDown, ObjectSelected_NoMouseDown,
           ObjectSelected_ReclickMouseDownOnSameObject, ObjectSelected_ReclickMouseDownOnNothingSelectable,
           ObjectSelected_ReclickMouseDownOnNewSelectableObject, MonsterSelected_ReclickMouseDownOnNonMonster,
           ObjectSwapTriggered_MouseStillDown, ObjectDragging);

// The one place where the pointer acts on board objects: it turns presses into selections, taps, double taps and
// drags. What a drag target means (occupy, merge, push aside, refuse) is up to the object.
class MasterObjectMover : public SingletonClass<MasterObjectMover> {
public:
    static constexpr float k_screenInchesToInitiateObjectDrag = 0.1f;
    static constexpr float k_suppressSelectWithinPercentOfScreenEdge = 0.035f;
    static constexpr float k_tapWindowSeconds = 0.6f;

    static bool HasSelectedObjectAndClickOnDifferentObject();
    static bool IsDraggingObject();
    static bool MainActionResidesInsideSelectionArea();
    static bool MainActionDownInsideSelectionArea();

    // Whether one of the shops is open over the board, as the area's HUD answers while it stands.
    static bool IsAShopShowing() { return s_shopShowing && s_shopShowing(); }
    static inline std::function<bool()> s_shopShowing;
    // Raised on each step of a drag in the camp of an object that the tree would take.
    static inline Event<> OnDraggingTreeFood;
    // Whether the camp's tree would take that object, as the tree answers; none is taken while it does not.
    static inline std::function<bool(Ref<DrawnObject>)> TreeTakes;
    // The player tried to drag an object of the camp that stays where it is.
    static inline Event<> OnImmovableDragged;

    void LateUpdate_Custom();
    void TrySelectObject(Ref<DrawnObject> target);
    void DeselectActiveObject(bool calledFromDrawnObjectDeselect = false);
    void DeselectIfActiveObject(Ref<DrawnObject> obj, bool calledFromDrawnObjectDeselect = false);
    void TouchFogArea(Ref<Component_FogArea> fogArea);
    void SceneChangeCleanup();

    float OffsetMouseX() const;
    float OffsetMouseY() const;
    Ref<Cell> DeathCellUnderCursor() const { return deathCellUnderCursor; }

    static inline bool AllowTapTapToSwapObjects = false;
    static inline bool MouseDownOnNewObjectAlwaysSelectsNewObject = true;

    ObjectMovementStateID State = ObjectMovementStateID::None;
    Ref<DrawnObject> m_activeObject;
    // The object held for exchange. Cleared at every frame step, so it lasts exactly as long as the hold.
    Ref<DrawnObject> m_downExhangeLootObject;
    Ref<Cell> deathCellUnderCursor;

private:
    bool IsInputBlocked();
    void RunState();
    void LateUpdate_None();
    void LateUpdate_ObjectSelected_MouseDown();
    void LateUpdate_ObjectSelected_NoMouseDown();
    void LateUpdate_ReclickOnSameObject();
    void LateUpdate_ReclickOnNothingSelectable();
    void LateUpdate_ReclickOnNewSelectableObject();
    void LateUpdate_MonsterSelected_ReclickOnNonMonster();
    void LateUpdate_ObjectDragging();
    void LateUpdate_ObjectSelected_ReclickMouseDownOnNothingSelectable_MouseRelease();
    void LateUpdate_ObjectSelected_ReclickMouseDownAndUpOnNewSelectableObject();

    bool VerifyActiveObject();
    void RecordOriginalClickPointAndOffset();
    bool CheckForDoubleTapOn(Ref<DrawnObject> tapped);
    void ResetTapCountAndTimer();
    void KeepSelection();
    bool KeepSelectionAfterCameraGesture();
    bool MovedFarEnoughToInitiateDrag() const;
    void TryInitiatingObjectDrag();
    void DragOverCells(Vec2 dragPoint, bool overHud);
    void SendActiveObjectTo(const Shared<MetaCell>& target, bool showGreenArrow);

    void HoldForExchange();
    void CheckForTouchingDeadLand();
    void TryHightScaleFogArea(Ref<Component_FogArea> fogArea);
    void CancelHightScaleFogArea();
    static bool CanBeTouchNoMouseDown();
    static bool CanBeDraggingMoved(Vec2 worldPoint);
    static bool CanBeSelectObject(Ref<DrawnObject> obj);
    static void RefuseInLesson(Ref<DrawnObject> obj);
    static constexpr char kRefusalTween[] = "lesson_refusal";

    Timer m_tapTimer{k_tapWindowSeconds};
    Vec2 m_originalClickPoint;               // in pixels
    Vec2 m_originalClickPointOffsetFromRoot; // in pixels
    bool k_useOffsetMousePosition = true;
    Ref<DrawnObject> m_previousObject;
    Ref<Component_FogArea> m_activeFogArea;
    int m_numTaps = 0;
    bool m_playerRecentlyDraggedOrScaled = false;
    bool m_ignoringInputUntilMouseUp = false;
    // The object in hand, which cannot be moved, has been told of for this press.
    bool m_refusedDragTold = false;
    float accluteTouchTime = 0; // seconds that the selected object has been held without a drag
    Shared<MetaCell> dragItemOriginMetaCell;
};
