/*
 * Declares the steps by which a being walks, carries, strolls and holds its place in battle, and
 * the sub-states that link them. A step moves its sub-state on when it arrives, while the deriving
 * class keeps the larger state and picks which step to call. The steps read their targets
 * unchecked, so those must be set first. SetToIdle clears sub-states and targets but leaves
 * m_carryObject, so a carried item has to be dropped or destroyed separately.
 */
#pragma once

#include "game/core/data/IntVector2.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/time/Timer.h"
#include "game/world/objects/DrawnObject.h"

class BeingDefinition;
class Cell;
class Component_MonsterHome;
class Component_RotatesWithMovement;
class MetaCell;

NAMED_ENUM(BeingSubState_UseObjectStateID, NONE = 0, EnRoute = 1, JustArrivedAtObject = 2, StartUsingObject = 3,
           UsingObject = 4);
NAMED_ENUM(BeingSubState_DropItemID, NONE = 0, PausingToThink = 1, EnRoute = 2, JustArrived = 3);
NAMED_ENUM(BeingSubState_InteractWithCellID, NONE = 0, EnRoute = 1, JustArrived = 2, Interacting = 3);
NAMED_ENUM(BeingSubstate_InBattleID, NONE = 0, GetIntoPosition = 1, JustArrivedAtTarget = 2, Attacking = 3);

// A world object that moves about off the grid by itself. Creatures and enemies set a target and a sub-state, then
// call the matching step every frame until it reports the arrival.
class Being : public DrawnObject {
public:
    // Update_EnRoute adds one frame's travel to this: at speed 2 and a frame of 0.05 seconds, a
    // being has arrived within 0.1 + 0.4 = 0.5.
    static constexpr float k_routeTargetDistanceTolerance = 0.4f;
    static constexpr float k_attackPositionTolerance = 0.5f;
    // For a drawn attack distance of 4, the being stands 4 to one side of its target and at most
    // 1.32 above or below it.
    static constexpr float k_attackPositionYRangeOfX = 0.33f;
    static constexpr float k_chanceOfWanderNearHome = 0.75f;
    static constexpr float k_wanderNearHomeRadius = 3.0f;

    void OnCreate() override;
    void DestroyDrawnObject(DeathReasonID deathReason) override;
    using DrawnObject::DestroyDrawnObject;
    // A being never switches its update off.
    void WakeUp() override {}
    void Sleep() override {}
    bool IsABeing() const override { return true; }

    // SetToWander and DropCarriedItemNow go through this, so an override runs for them too.
    virtual void SetToIdle();
    virtual void CarryAndDrop(Ref<DrawnObject> carryObject);
    // Called after the being was set to idle, so an override may start a new action here without
    // its being wiped.
    virtual void JustDroppedCarryItem(Ref<DrawnObject> carryItem, bool wasForcedByPlayerInteraction);
    virtual void SetToWander();

    Shared<BeingDefinition> BeingDef() const;
    Ref<DrawnObject> ActionTarget() const { return m_actionTarget; }
    bool BadActionTarget() const;
    bool IsOverDeadTile() const;

    void SetFlipTarget(Ref<DrawnObject> target);
    void ClearFlipTarget();
    void EnableFlipController();
    void DisableFlipController();

    // Needs both m_carryObject and m_metaCellToTravelTo to be set.
    void DropCarriedItemNow(bool wasForcedByPlayerInteraction);
    void DestroyCarryObjectWhileCarried();
    // True also when nothing was carried. False means that there was neither room nor an orb, and
    // the being still holds the item.
    bool TryForceDropCarriedItem(bool destroyObjectIfNoRoom);

    BeingSubState_UseObjectStateID BeingSubState_UseObjectState = BeingSubState_UseObjectStateID::NONE;
    // Serves both carrying and wandering.
    BeingSubState_DropItemID BeingSubState_DropItemState = BeingSubState_DropItemID::NONE;
    BeingSubState_InteractWithCellID BeingSubState_InteractingWithCellState = BeingSubState_InteractWithCellID::NONE;
    BeingSubstate_InBattleID BeingSubstate_InBattleState = BeingSubstate_InBattleID::NONE;
    AutonomyLevelID AutonomyLevel = AutonomyLevelID::Autonomous;
    Ref<DrawnObject> m_actionTarget;
    Ref<DrawnObject> m_carryObject;
    Ref<Component_RotatesWithMovement> FlipController;
    Ref<Component_MonsterHome> HomeCurrentlyInside;

protected:
    void Update_EnRoute(float speed, float range = k_routeTargetDistanceTolerance);
    void Update_InteractWithCell_EnRoute(float interactionRange, float speed);
    void BeingUpdate_DropItem();
    void BeingUpdate_Wander();
    void ChooseDesiredAttackPosition();
    void BeingUpdate_Attack_GetIntoPosition(float speed);
    void MaintainAttackPosition(float maxSpeed);
    float DistanceTo(Vec2 point) const;
    // Ground, in grid units, that the being keeps off while it strolls, or none.
    virtual std::optional<Rect> GroundToKeepClear() const { return std::nullopt; }
    void PickWanderDestination(bool firstFromTheGamesNumbers = true);
    bool WandersTo(Rect ground) const;
    // False for a being that already stands on the ground, whatever its destination.
    bool WandersAcross(Rect ground) const;

    Timer m_idleTimer{RangeF(1.5f, 3.0f)};
    Timer m_usageTimer{1.0f};
    Ref<Cell> m_targetCell;
    Ref<DrawnObject> m_beingHomeObject;

private:
    void Update_DropItem_EnterPausingToThinkState();
    void Update_TravelToCell_PickingDestination();
    Shared<MetaCell> FindPlaceBesideLikeObjects(IntVector2 size) const;
    bool OnGroundKeptClear(const Shared<MetaCell>& place) const;
    Shared<MetaCell> NearestEmptyPlaceOffTheGroundKeptClear(IntVector2 size) const;
    void Update_DropItem_TravelToCell_JustArrivedAtCell();
    // Steps toward the point and answers whether it was reached.
    bool TravelTo(Vec2 point, float speed);
    IntVector2 CarriedFootprintSize() const;
    Vec2 AttackPosition() const;

    Shared<MetaCell> m_metaCellToTravelTo;
    Vec2 m_travelDestination;
    // Stays as it was when the definition has no AttackDistanceRange, so such a being keeps 2 to
    // the left of its target.
    Vec2 m_attackPositionOffsetFromTarget{-2, 0};
};
