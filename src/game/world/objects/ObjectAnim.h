/*
 * Offers the board's animations as static functions, so no instance is needed and no state is kept
 * here between calls. Callers start an effect on an object and, for the potential match, the push
 * and the enemy's targetting, call the matching stop later; the others run out by themselves.
 */
#pragma once

class DrawnObject;
class MetaCell;

// The named animations that give board objects their feel. Those that scale are skipped while another scale
// animation runs, so punches never stack.
class ObjectAnim {
public:
    // Moves and scales the partner, not the first object, which only supplies the direction when
    // targetCell is empty.
    static void PlayPotentialMatch(Ref<DrawnObject> drawnObject, Ref<DrawnObject> partner,
                                   const Shared<MetaCell>& targetCell);
    static void StopPotentialMatch(Ref<DrawnObject> partner);
    static void PlayPotentialMatch_OnOwner(Ref<DrawnObject> owner);
    static void StopPotentialMatch_OnOwner(Ref<DrawnObject> owner);
    static void PlayDropFromCarry(Ref<DrawnObject> drawnObject, Vec3 worldSpaceDestination);
    // The second half of PlayDropFromCarry, without the move.
    static void PlayDropFromCarry_ScaleUpOnly(Ref<DrawnObject> drawnObject);
    static void PlaySpawnedSomething(Ref<DrawnObject> drawnObject);
    static void PlayDieFromTimeout(Ref<DrawnObject> drawnObject);
    static void PlayHitBoundary(Ref<DrawnObject> drawnObject);
    static void PlayGrabbed(Ref<DrawnObject> drawnObject);
    static void PlayPushed(Ref<DrawnObject> pushedObj, const Shared<MetaCell>& pushZone);
    static void StopPushed(Ref<DrawnObject> pushedObj);
    static void PlayNewObjectAppear(Ref<DrawnObject> drawnObject, bool resetToRestingScaleFirst = true);
    static void PlayNewEnemyAppear(Ref<DrawnObject> drawnObject);
    static void PlayNewUIIconObjectAppear(Ref<DrawnObject> icon);
    static void PlayGreenArrowAppear(Ref<SceneObject> greenDownArrow);
    static void PlayObjectTargettedByEnemy(Ref<DrawnObject> target);
    // Also cuts short a jolt from PlayObjectHitByProjectile, which runs under the same tween name.
    static void Stop_ObjectTargettedByEnemy(Ref<DrawnObject> target);
    static void PlayObjectHitByProjectile(Ref<DrawnObject> target);
    static void PlayBeingFiredProjectile(Ref<DrawnObject> being, Ref<DrawnObject> firedAt);
    // Does nothing when there is no such cell or when it is still fogged.
    static void PlayCellAppears(int xCellIndex, int yCellIndex);
    static void PlayTapBehaviorJitter(Ref<DrawnObject> target);
};
