/*
 * Clamps the animated offset of an object into the movement bounds of its idle tween, in x and y
 * only. It removes itself if either the tween or the animated object is missing.
 */
#include "game/presentation/motion/Component_LocalPositionFixer.h"

#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/animation/PosedObject.h"

void Component_LocalPositionFixer::OnStart() {
    m_baseTween = GetComponent<Component_BaseAnimTween>();
    if (const auto owner = GetComponent<PosedObject>())
        m_localPositionAnimTarget = owner->LocalPositionAnimTarget();
}

void Component_LocalPositionFixer::Update() {
    if (!m_localPositionAnimTarget || !m_baseTween)
        return Destroy(Ref<Component>(this));
    // The bounds may not be there at first: it asks on the fifth update and every fifth after,
    // until it gets them, and then keeps them.
    if (!m_allowedTweenMovementBounds && --m_frameDelay == 0) {
        m_allowedTweenMovementBounds = m_baseTween->GetMovementBounds();
        m_frameDelay = k_framesBetweenTries;
    }
    if (const auto& bounds = m_allowedTweenMovementBounds) {
        const Vec3 at = m_localPositionAnimTarget->LocalPosition();
        const Vec3 inside(Math::Clamp(at.x, bounds->Left, bounds->Right),
                          Math::Clamp(at.y, bounds->Bottom, bounds->Top), at.z);
        if (inside != at)
            m_localPositionAnimTarget->SetLocalPosition(inside);
    }
}
