/*
 * Starts and stops the tweens that move and scale board objects, and tells them apart by name.
 * Position effects run on the object's m_localPositionAnimTarget, apart from the root moves and
 * the cell itself, so they leave the object's place on the board alone. Looping effects run until
 * their Stop counterpart ends them by name and eases the object home; one-shot punches need no
 * stop. Names are the only record of what is playing: guards count tweens by name or ask whether a
 * scale animation runs before they start another.
 */
#include "game/world/objects/ObjectAnim.h"

#include "game/core/globals/GlobalValues.h"
#include "game/presentation/animation/Tween.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/board/GroundLook.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {

// Stopping and counting look tweens up by these strings, so starting and stopping code must share
// one constant.
constexpr const char* kPotentialMatch = "PotentialMatch_ObjectAnim";
constexpr const char* kNewObjectAppear = "NewObjectAppear_Scale_ObjectAnim";
constexpr const char* kTargetted = "ObjectTargettedByEnemy";
constexpr const char* kRecoil = "BeingFiredProjectile";
// Serves both as the length of a cell's bob and as the lifetime of the copy left beneath it, so
// the copy goes just as the cell settles.
constexpr float kCellAppearSeconds = 1.5f;
// Beneath every face, crust and cliff of the ground.
constexpr int kBackingOrder = -3;

void Jolt(Ref<DrawnObject> target, const std::string& name, float maxX, LoopType loop = LoopType::None) {
    if (!target)
        return;
    // The offset is drawn once per call, so a looping jolt repeats the same kick instead of
    // wandering.
    const float x = GlobalValues::DecorRandom(maxX);
    const float y = GlobalValues::DecorRandom(0.2f);
    Tween::PunchPosition(target->m_localPositionAnimTarget, name, 0.3f, x, y, loop);
}

// The object must not be empty; both callers test it first.
bool IsMoving(Ref<DrawnObject> object, const std::string& tweenName) {
    return Tweens::CountNamed(object->m_localPositionAnimTarget, tweenName) > 0;
}

// A revealed cell bobs up off its place. A still copy of its ground stays there meanwhile, so that the sky never shows
// through the gap that it leaves.
void LeaveBackingUnder(Ref<Cell> cell) {
    const Ref<GroundLook> look = cell->look;
    if (!look)
        return;
    // Pictures that are missing or inactive are skipped, since a copy of them would show ground
    // that the cell itself does not.
    for (const Ref<SpriteRenderer>& picture : {look->face, look->crust}) {
        if (!picture || !picture->Object()->IsActiveInHierarchy())
            continue;
        // The copy hangs from the cell's parent, not from the cell, or it would bob along with it.
        // The face gets order -3 and the crust -3 + 1 = -2, which keeps the crust in front of the
        // face.
        const auto backing = SpriteRenderer::Create("AppearBacking", cell->Object()->Parent(), picture->picture,
                                                    "Ground", kBackingOrder + (picture == look->crust ? 1 : 0));
        backing->Object()->SetPosition(picture->Object()->Position());
        Destroy(backing->Object(), kCellAppearSeconds);
    }
}

} // namespace

void ObjectAnim::PlayPotentialMatch(Ref<DrawnObject> drawnObject, Ref<DrawnObject> partner,
                                    const Shared<MetaCell>& targetCell) {
    if (!drawnObject || !partner)
        return;
    // Without a target cell the partner leans towards the other object's root instead.
    const Vec2 target = targetCell ? targetCell->Center : drawnObject->RootPosition().XY();
    // Normalizing makes the lean 0.4 long at any distance. With the partner at (0, 0) and the
    // target at (3, 4), the direction is (0.6, 0.8) and the lean (0.24, 0.32).
    const Vec2 lean = (target - partner->RootPosition().XY()).Normalized() * 0.4f;
    Tween::StopBaseAnims(partner);
    partner->RestoreLocalRotation();
    Tween::MoveBy(partner, kPotentialMatch, 0.5f, lean.x, lean.y, LoopType::PingPong);
    Tween::ScaleBy(partner, kPotentialMatch, 0.5f, 1.15f, LoopType::PingPong);
}

void ObjectAnim::StopPotentialMatch(Ref<DrawnObject> partner) {
    if (!partner)
        return;
    // The scale tween is stopped on the object and the move on its position target. Both are
    // ping-pong loops that may be stopped in mid-swing, hence the easing back of position and
    // scale.
    Tweens::StopNamed(partner->Object(), kPotentialMatch);
    Tweens::StopNamed(partner->m_localPositionAnimTarget, kPotentialMatch);
    Tween::EaseBackToOriginalPosition(partner);
    Tween::EaseBackToOriginalScale(partner);
}

// Base animations stay disabled until StopPotentialMatch_OnOwner enables them, so the two calls
// belong in pairs.
void ObjectAnim::PlayPotentialMatch_OnOwner(Ref<DrawnObject> owner) {
    Tween::DisableBaseAnims(owner);
    if (owner)
        owner->RestoreLocalPositionScaleRotation();
}

void ObjectAnim::StopPotentialMatch_OnOwner(Ref<DrawnObject> owner) {
    Tween::EnableBaseAnims(owner);
}

void ObjectAnim::PlayDropFromCarry(Ref<DrawnObject> drawnObject, Vec3 worldSpaceDestination) {
    // Only x and y of the destination are used; its z has no effect.
    Tween::MoveTo_Root(drawnObject, "DropFromCarry", 0.5f, worldSpaceDestination.x, worldSpaceDestination.y);
    PlayDropFromCarry_ScaleUpOnly(drawnObject);
}

void ObjectAnim::PlayDropFromCarry_ScaleUpOnly(Ref<DrawnObject> drawnObject) {
    if (!drawnObject)
        return;
    // If a scale animation runs, the appear punch is stopped by name and the scale eased home at
    // once. Otherwise the scale waits 0.75 s and takes 0.25 s, reaching its resting value 1 s
    // after the call, half a second after the 0.5 s drop has landed.
    if (Tween::ObjectHasScaleAnimPlaying(drawnObject)) {
        Tweens::StopNamed(drawnObject->Object(), kNewObjectAppear);
        Tween::EaseBackToOriginalScale(drawnObject);
    } else {
        Tweens::ScaleTo(drawnObject->Object(), drawnObject->m_restingScale, 0.25f)
            .SetDelay(0.75f)
            .SetName("EaseScaleHome");
    }
}

void ObjectAnim::PlaySpawnedSomething(Ref<DrawnObject> drawnObject) {
    Tween::PunchScale(drawnObject, "SpawnedSomething", 1.5f, 0.5f, 0, true);
}

// Only plays the shrink; removing the object is left to others.
void ObjectAnim::PlayDieFromTimeout(Ref<DrawnObject> drawnObject) {
    Tween::ScaleTo_Root(drawnObject, "DieFromTimeout", 0.6f, 0.001f, 0.001f);
}

void ObjectAnim::PlayHitBoundary(Ref<DrawnObject> drawnObject) {
    if (!Tween::ObjectHasScaleAnimPlaying(drawnObject))
        Tween::PunchScale(drawnObject, "HitABoundary_ObjectAnim");
}

void ObjectAnim::PlayGrabbed(Ref<DrawnObject> drawnObject) {
    if (!Tween::ObjectHasScaleAnimPlaying(drawnObject))
        Tween::PunchScale(drawnObject, "Grabbed_ObjectAnim", 0.2f, true);
}

void ObjectAnim::PlayPushed(Ref<DrawnObject> pushedObj, const Shared<MetaCell>& pushZone) {
    if (!pushedObj)
        return;
    constexpr float kCellsAside = 0.3f;
    // An object without a meta cell counts as pushed to the left, and the push zone is not looked
    // at then.
    const bool leftward = !pushedObj->m_metaCell || pushedObj->m_metaCell->OverlapsLeftwardOn(pushZone);
    // The shift is 0.3 of a grid column, mapped to a world vector whose x and y are both applied.
    const Vec2 push = Board::MapGridToWorldNoOffset(leftward ? -kCellsAside : kCellsAside, 0);
    Tween::MoveBy(pushedObj, "Push", 0.3f, push.x, push.y);
}

void ObjectAnim::StopPushed(Ref<DrawnObject> pushedObj) {
    if (pushedObj)
        Tweens::StopNamed(pushedObj->m_localPositionAnimTarget, "Push");
    Tween::EaseBackToOriginalPosition(pushedObj);
}

void ObjectAnim::PlayNewObjectAppear(Ref<DrawnObject> drawnObject, bool resetToRestingScaleFirst) {
    if (!Tween::ObjectHasScaleAnimPlaying(drawnObject))
        Tween::PunchScale(drawnObject, kNewObjectAppear, resetToRestingScaleFirst);
}

void ObjectAnim::PlayNewEnemyAppear(Ref<DrawnObject> drawnObject) {
    if (!drawnObject || Tween::ObjectHasScaleAnimPlaying(drawnObject))
        return;
    // The object starts flat, at 0.7 of its width and no height, and unfolds to full size in 0.6
    // s. The guard above must come first, or this would make a running scale animation jump.
    drawnObject->m_root->SetLocalScale({0.7, 0, 1});
    Tween::ScaleTo_Root(drawnObject, "NewEnemyAppear_Scale_ObjectAnim", 0.6f, 1, 1);
}

void ObjectAnim::PlayNewUIIconObjectAppear(Ref<DrawnObject> icon) {
    if (!Tween::ObjectHasScaleAnimPlaying(icon))
        Tween::PunchScale(icon, "NewUIIconObjectAppear_Scale_ObjectAnim", 1.5f, 0.05f);
}

void ObjectAnim::PlayGreenArrowAppear(Ref<SceneObject> greenDownArrow) {
    Tween::ScaleTo(greenDownArrow, "GreenArrowAppear", 0.25f, 0, 0);
}

void ObjectAnim::PlayObjectTargettedByEnemy(Ref<DrawnObject> target) {
    Jolt(target, kTargetted, 0.3f, LoopType::Loop);
}

void ObjectAnim::Stop_ObjectTargettedByEnemy(Ref<DrawnObject> target) {
    if (target)
        Tweens::StopNamed(target->m_localPositionAnimTarget, kTargetted);
    Tween::EaseBackToOriginalPosition(target);
}

void ObjectAnim::PlayObjectHitByProjectile(Ref<DrawnObject> target) {
    // Hits share their tween name with the targetted loop. While that loop or an earlier hit's 0.3
    // s jolt plays, a new hit adds nothing.
    if (target && !IsMoving(target, kTargetted))
        Jolt(target, kTargetted, 0.3f);
}

void ObjectAnim::PlayBeingFiredProjectile(Ref<DrawnObject> being, Ref<DrawnObject> firedAt) {
    if (!being || !firedAt || IsMoving(being, kRecoil))
        return;
    // The recoil points away from the target: a shooter at (2, 0) firing at (5, 0) gets the
    // direction (-1, 0) and is kicked to the left. One recoil must end before the next can start.
    const Vec2 away = (being->DrawnObjectPosition2D() - firedAt->DrawnObjectPosition2D()).Normalized();
    const Vec2 recoil = away * GlobalValues::DecorRandom(0.2f, 0.4f);
    Tween::PunchPosition(being->m_localPositionAnimTarget, kRecoil, 1.5f, recoil.x, recoil.y);
}

void ObjectAnim::PlayCellAppears(int xCellIndex, int yCellIndex) {
    const auto cell = Board::Instance()->GetCell(xCellIndex, yCellIndex);
    if (!cell || cell->Fogged())
        return;
    // The copy is placed before the punch starts, while the cell still rests at its true position.
    LeaveBackingUnder(cell);
    Tween::PunchPosition(cell->Object(), "CellAppear", kCellAppearSeconds, 0, 0.3f);
    // The occupant is punched on its own, with the same height and time as the cell, so that both
    // rise together. This 1.5 has to follow kCellAppearSeconds if that changes.
    if (const auto occupant = cell->Occupant())
        Tween::PunchPosition(occupant->m_localPositionAnimTarget, "CellAppear_EntityOccupant", 1.5f, 0, 0.3f);
}

void ObjectAnim::PlayTapBehaviorJitter(Ref<DrawnObject> target) {
    Jolt(target, "ObjectOnTapBehaviorSuccess", 0.6f);
}
