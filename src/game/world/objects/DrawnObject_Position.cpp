/*
 * Keeps an object's place, scale and depth through two transforms: the root, which carries where
 * the object stands, and m_localPositionAnimTarget, whose local offset lets it be drawn away from
 * that spot. What is drawn sits at the sum of the two, so placing the picture at a point means
 * subtracting the offset first. Changes to the root's world position all end in one setter that
 * checks the numbers. The resting scale is stored apart from the live one: harvests and taps
 * recompute the stored value, and the restore methods copy it back to the object.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/presentation/animation/Tween.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/globals/Globals.h"

namespace {

// Compared with squared lengths, so it stands for a distance of 0.00001 units.
constexpr float kSamePlaceSquared = 1e-10f;

// Zero, negative and NaN factors all fail the lower bound, so a mirrored scale such as (-1, 1, 1)
// does not count as usable.
bool IsUsableScale(Vec3 scale) {
    return Lists::All(std::array{scale.x, scale.y, scale.z},
                      [](float factor) { return factor >= 1e-5f && factor <= 1e4f; });
}

} // namespace

// The children are searched only while m_renderer is empty; once one is found, later calls reuse
// it.
Ref<Renderer> DrawnObject::Renderer() const {
    if (!m_renderer)
        m_renderer = GetComponentInChildren<::Renderer>(true);
    return m_renderer;
}

// Reading works without a root and gives a default Vec3, but the root setters below need one.
Vec3 DrawnObject::RootPosition() const {
    return m_root ? m_root->Position() : Vec3();
}

Vec2 DrawnObject::Position2D() const {
    return RootPosition().XY();
}

Vec3 DrawnObject::DrawnObjectPosition() const {
    return {DrawnObjectPosition2D(), Z()};
}

Vec2 DrawnObject::DrawnObjectPosition2D() const {
    return Position2D() + m_localPositionAnimTarget->LocalPosition().XY();
}

Vec3 DrawnObject::PositionTopCenter() const {
    return {DrawnX(), Renderer()->WorldBounds().Max().y, Z()};
}

// Points from the centre of the picture to the pivot: with the pivot at y 2 and the centre at y 3,
// the result's y is -1.
Vec3 DrawnObject::DrawnPivotOffsetFromCenter() const {
    return Object()->Position() - DrawnCenter();
}

Vec3 DrawnObject::DrawnCenter() const {
    return Renderer()->WorldBounds().center;
}

float DrawnObject::HalfWidth() const {
    return Renderer()->WorldBounds().extents.x;
}

float DrawnObject::HalfHeight() const {
    return Renderer()->WorldBounds().extents.y;
}

bool DrawnObject::AtOriginalLocalTransform() const {
    if (!m_localPositionAnimTarget) {
        // A missing target is reported and then counts as at rest.
        GuiManager::ErrorMessage(ToString() +
                                 " was supposed to have a valid m_localPositionAnimTarget as all DrawnObjects do, but "
                                 "it didn't have one. Maybe this object was re-parented improperly.");
        return true;
    }
    constexpr float kSameAngleDegrees = 0.16f;
    // A creature that faces the other way is still at rest.
    Vec3 scale = Object()->LocalScale();
    scale.x = std::abs(scale.x);
    return (m_localPositionAnimTarget->LocalPosition() - m_originalPosition).SqrMagnitude() < kSamePlaceSquared &&
           std::abs(Object()->LocalRotation() - m_originalRotation) < kSameAngleDegrees &&
           (scale - m_restingScale).SqrMagnitude() < kSamePlaceSquared;
}

bool DrawnObject::Intersects(Ref<DrawnObject> target) const {
    return Renderer()->WorldBounds().ToRect().Overlaps(target->Renderer()->WorldBounds().ToRect());
}

// Empty entries are skipped, a tie keeps the earlier candidate, and the result is empty if nothing
// qualifies. This object is not left out: if it is in the list, its distance of 0 cannot be
// beaten.
Ref<DrawnObject> DrawnObject::GetClosest(const std::vector<Ref<DrawnObject>>& objs) const {
    Ref<DrawnObject> closest;
    float shortest = 0;
    for (const Ref<DrawnObject> candidate : objs) {
        if (!candidate)
            continue;
        const float distance = (candidate->Position2D() - Position2D()).SqrMagnitude();
        if (!closest || distance < shortest) {
            closest = candidate;
            shortest = distance;
        }
    }
    return closest;
}

void DrawnObject::SetRootPosition(float x, float y) {
    SetRootPosition(x, y, Z());
}

void DrawnObject::SetRootPosition(float x, float y, float z) {
    // The other world-position setters lead here, so the check covers them too; the local setters
    // do not pass through it.
    m_root->SetPosition(Globals::InfinityAndNaNCheck(Vec3(x, y, z)));
}

void DrawnObject::SetRootPosition(Vec2 position) {
    SetRootPosition(position.x, position.y);
}

// Only x and y are taken from the vector; depth stays at Z(). Use the three-number overload to set
// z.
void DrawnObject::SetRootPosition(Vec3 position) {
    SetRootPosition(position.x, position.y);
}

void DrawnObject::SetLocalRootPosition(float x, float y) {
    SetLocalRootPosition(x, y, m_root->LocalPosition().z);
}

void DrawnObject::SetLocalRootPosition(float x, float y, float z) {
    m_root->SetLocalPosition({x, y, z});
}

void DrawnObject::SetLocalRootPosition(Vec3 position) {
    SetLocalRootPosition(position.x, position.y);
}

void DrawnObject::SetLocalPosition(float x, float y) {
    SetLocalPosition(x, y, Z());
}

void DrawnObject::SetLocalPosition(float x, float y, float z) {
    m_localPositionAnimTarget->SetLocalPosition({x, y, z});
}

// The animation offset is taken off so that the picture, not the root, lands on the point. For (5,
// 3) and an offset of (0, 0.5) the root goes to (5, 2.5).
void DrawnObject::SetDrawnPosition(float x, float y, float /*z*/) {
    SetRootPosition(Vec2(x, y) - m_localPositionAnimTarget->LocalPosition().XY());
}

void DrawnObject::MoveRootPosition(Vec2 step) {
    SetRootPosition(Position2D() + step);
}

void DrawnObject::MoveRootPositionAtSpeedInDirection(Vec2 direction, float speed) {
    MoveRootPosition(direction.Normalized() * (speed * Time::Delta()));
}

// The step depends on speed and frame time alone and does not shrink as the destination gets near.
void DrawnObject::MoveRootTowardAtSpeed(Vec2 destination, float speed) {
    MoveRootPositionAtSpeedInDirection(destination - Position2D(), speed);
}

void DrawnObject::MoveRootToward_WithRubberBand(Vec2 destination, float ratioOfDistanceToCoverPerFrame,
                                                float maxSpeed) {
    // The ratio applies per call, and maxSpeed caps the step by frame time. With 10 units to go,
    // ratio 0.1, maxSpeed 30 and a 0.02 s frame, the wanted step of 1 is cut to 0.6; with 4 to go,
    // the step of 0.4 is taken whole.
    const Vec2 step = (destination - Position2D()) * ratioOfDistanceToCoverPerFrame;
    MoveRootPosition(Vec2::MoveTowards({}, step, maxSpeed * Time::Delta()));
}

void DrawnObject::MoveOffGridObjInBoundsIfNeeded() {
    const Rect board = Board::Instance()->m_bounds.ToRect();
    if (RequiresCellPlacement() || board.Contains(Position2D()))
        return;
    const float x = Globals::Random(board.min.x, board.max.x);
    SetRootPosition(x, Globals::Random(board.min.y, board.max.y));
}

void DrawnObject::SetLocalScaleToXOnLargestSide(float size) {
    Globals::SetLocalScaleToXOnLargestSide(Object(), size);
}

// Changes the stored scale only; the object shows it after RestoreLocalScale.
// RefreshShrinkScaleFromTapOrHarvest starts again from m_originalScale and so overwrites this
// factor.
void DrawnObject::ScaleRestingScale(float factor) {
    m_restingScale *= factor;
}

void DrawnObject::RestoreLocalScale() {
    if (IsUsableScale(m_restingScale))
        Object()->SetLocalScale(m_restingScale);
}

void DrawnObject::RestoreLocalRotation() {
    Object()->SetLocalRotation(m_originalRotation);
}

void DrawnObject::RestoreLocalPositionScaleRotation() {
    // An unusable scale stops the whole restore, so rotation and position stay as they are too.
    if (!IsUsableScale(m_restingScale))
        return;
    RestoreLocalScale();
    RestoreLocalRotation();
    if (m_localPositionAnimTarget)
        m_localPositionAnimTarget->SetLocalPosition(m_originalPosition);
}

void DrawnObject::RefreshShrinkScaleFromTapOrHarvest() {
    const bool shrinksOnTap = Definition->TapBehavior && Definition->TapBehavior->ShrinkOnTap;
    if (_matchState == MatchStateID::BeingCarried || IsOnlyAPicture() ||
        (!Definition->ShrinkWithHarvest && !shrinksOnTap))
        return;

    // Both counters go into one fraction: 4 of 6 charges and 1 of 2 taps left give 5 / 8 = 0.625.
    int left = 0;
    int total = 0;
    if (Definition->ShrinkWithHarvest && m_startingHarvestCharges >= 1) {
        left += m_harvestChargesLeft;
        total += m_startingHarvestCharges;
    }
    if (shrinksOnTap && m_startingTaps >= 1) {
        left += m_tapsLeft;
        total += m_startingTaps;
    }
    if (total == 0) {
        // Reported only when neither count was recorded. An object that has starting taps but
        // shrinks by harvest alone leaves quietly.
        if (m_startingHarvestCharges == 0 && m_startingTaps == 0)
            GuiManager::ErrorMessage("Requesting RefreshShrink due to harvest or tap, but " + ToString() +
                                     " has no starting number of taps or harvest charges recorded.");
        return;
    }
    // Stores the new sum and compares the old one, so an unchanged sum does not start the tween
    // again.
    if (std::exchange(m_lastHarvestTapChargeTotalForShrink, left) == left)
        return;

    const float factor = Math::Lerp(k_MIN_SHRINK_SCALE_FROM_TAP_AND_HARVEST, 1, static_cast<float>(left) / total);
    // Built from the original scale, so repeated calls do not multiply their factors. Depth is not
    // shrunk.
    m_restingScale = m_originalScale.Scaled({factor, factor, 1});
    Tween::EaseBackToOriginalScale(this);
}

void DrawnObject::UpdateZ(bool forceUpdate) {
    if (IsFogArea || !m_root)
        return;
    if (!forceUpdate && !ForceUpdateZ) {
        // An object that has not moved keeps its depth, and so does an idle, unselected one that
        // is not a being. Either force flag skips this test.
        if (Position2D() == LastPosition.XY() || (Idle() && !m_selected && !IsABeing()))
            return;
    }
    SetRootPosition(X(), Y(), GetProperZDepth());
}

float DrawnObject::GetProperZDepth() const {
    if (!m_root || IsLoot())
        return 0;
    // Depth normally follows the object's own y. A carried object takes the y of the topmost
    // transform above it, or 0 if its root has no parent.
    if (_matchState != MatchStateID::BeingCarried)
        return Y();
    return m_root->Parent() ? m_root->Root()->Position().y : 0;
}

void DrawnObject::SetSortLayer(int setLayerID) {
    // The parts of an object stay together; what is attached to it from other layers keeps its own.
    const int present = Renderer()->SortingLayerIndex();
    // The old layer is read before the loop because the loop may change the very renderer it was
    // read from, after which the remaining parts would no longer match.
    for (const Ref<::Renderer> part : GetComponentsInChildren<::Renderer>(true)) {
        if (part->SortingLayerIndex() == present)
            part->SetSortingLayer(SortingLayers::NameOf(setLayerID));
    }
}
