#include "game/presentation/motion/Component_RotatesWithMovement.h"

#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/animation/PosedObject.h"

void FacingTurner::FaceTowards(float dx, float deadZone) {
    // What lies almost straight above or below, or a step that barely moves, turns nobody: swinging back and forth on
    // it would leave the picture edge-on, a thin sliver.
    if (std::abs(dx) <= deadZone)
        return;
    if (dx > 0 && m_facing != FacingDirectionID::Right)
        m_facing = FacingDirectionID::FlippingRight;
    else if (dx < 0 && m_facing != FacingDirectionID::Left)
        m_facing = FacingDirectionID::FlippingLeft;
}

void FacingTurner::StepFlip(Ref<SceneObject> turned) {
    constexpr float kHalfTurn = 180;
    const bool rightwards = m_facing == FacingDirectionID::FlippingRight || m_facing == FacingDirectionID::Right;
    const float goal = rightwards ? kHalfTurn : 0;
    m_yDegrees = InTheMiddleOfAFlip() ? Math::MoveTowards(m_yDegrees, goal, k_degreesPerSecond * Time::Delta()) : goal;
    if (m_yDegrees == goal)
        m_facing = rightwards ? FacingDirectionID::Right : FacingDirectionID::Left;

    // The pictures face right, so facing left is the mirror image. Halfway round the picture would stand edge-on, a
    // thin sliver for a frame or two: it narrows only to its narrowest and then shows its other side.
    constexpr float kQuarterTurn = 90;
    const float side = m_yDegrees < kQuarterTurn ? -1.f : 1.f;
    const float width = std::max(std::abs(std::cos(m_yDegrees * Math::kDegToRad)), k_narrowestWidth);
    Vec3 scale = turned->LocalScale();
    scale.x = side * width * std::abs(scale.y);
    if (scale != turned->LocalScale())
        turned->SetLocalScale(scale);
}

void Component_RotatesWithMovement::OnStart() {
    m_drawnObject = GetComponent<PosedObject>();
    m_baseAnim = GetComponent<Component_BaseAnimTween>();
    if (m_drawnObject)
        m_previousPosition = RootPositionOf(*m_drawnObject);
}

void Component_RotatesWithMovement::LateUpdate() {
    if (!m_drawnObject || m_drawnObject->IsShownAsIcon())
        return;
    const Vec3 position = RootPositionOf(*m_drawnObject);
    if (Enabled && m_drawnObject->ShouldCheckForSpriteFlip()) {
        if (FlipTarget)
            FaceTowards(RootPositionOf(*FlipTarget).x - position.x, kTargetDeadZone);
        else if (!m_baseAnim || m_baseAnim->IsStartAnim())
            FaceTowards(position.x - m_previousPosition.x, kStepDeadZone);
    }
    // The object's own scale belongs to its punches.
    StepFlip(m_drawnObject->LocalPositionAnimTarget());
    m_previousPosition = position;
}

void ZoRotator::OnStart() {
    m_previousPosition = Object()->Position();
}

void ZoRotator::LateUpdate() {
    if (Enabled)
        FaceTowards(Object()->Position().x - m_previousPosition.x, kStepDeadZone);
    StepFlip(Object());
    m_previousPosition = Object()->Position();
}
