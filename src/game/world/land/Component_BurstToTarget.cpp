/*
 * Moves an object by a velocity that starts random and is bent toward a target in each frame.
 * Update does nothing until Init has run and a target is set, and it doesn't stop on arrival:
 * ReachedTarget only reports it.
 */
#include "game/world/land/Component_BurstToTarget.h"

#include "game/core/play/PlayState.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr float kSecondsOfFreeFlight = 1.5f;
constexpr float kSidewaysDragPerSecond = 3;

} // namespace

void Component_BurstToTarget::Init(Ref<SceneObject> burstTarget, Vec3 startPosition, float burstVelocityVariationMin,
                                   float burstVelocityVariationMax, float acceleration, float maxSpeed) {
    if (burstTarget)
        m_burstTarget = burstTarget;
    m_owner = GetComponent<DrawnObject>();
    m_owner->SetRootPosition(startPosition);
    m_accel = acceleration;
    m_maxSpeed = maxSpeed;
    // Each axis is drawn on its own, so the default range of -2 to 2 gives at most about 2.83 on
    // the diagonal, below the default cap of 4.
    m_velocity.x = Globals::Random(burstVelocityVariationMin, burstVelocityVariationMax);
    m_velocity.y = Globals::Random(burstVelocityVariationMin, burstVelocityVariationMax);
    m_flightSeconds = 0;
    m_initialized = true;
}

void Component_BurstToTarget::SetNewTarget(Ref<SceneObject> target) {
    // A first target starts the flight from where the object stands. Later ones keep the speed and
    // flight time, and null halts Update.
    if (target && !m_initialized)
        Init(target, Object()->Position());
    m_burstTarget = target;
}

bool Component_BurstToTarget::ReachedTarget() const {
    // One frame's travel widens the tolerance, so a fast object can't step over its target.
    return m_burstTarget && Globals::DistanceBetween(m_owner->Root(), m_burstTarget) <
                                m_velocity.Magnitude() * Time::Delta() + k_hitTargetTolerance;
}

void Component_BurstToTarget::Update() {
    if (!m_initialized || !m_burstTarget || PlayState::IsSimulationPaused())
        return;
    // Depth only orders the drawing, so it takes no part in the steering.
    const Vec2 toTarget = m_burstTarget->Position().XY() - m_owner->Position2D();
    m_velocity += toTarget.Normalized() * m_accel * Time::Delta();
    // Pull alone would let a near miss circle its target for ever.
    m_flightSeconds += Time::Delta();
    if (m_flightSeconds > kSecondsOfFreeFlight) {
        const Vec2 sideways = m_velocity - toTarget.Normalized() * Vec2::Dot(m_velocity, toTarget.Normalized());
        // The cap at 1 keeps a frame longer than a third of a second from reversing the sideways
        // motion.
        m_velocity -= sideways * std::min(kSidewaysDragPerSecond * Time::Delta(), 1.f);
    }
    if (m_velocity.Magnitude() > m_maxSpeed)
        m_velocity = m_velocity.Normalized() * m_maxSpeed;
    m_owner->MoveRootPosition(m_velocity * Time::Delta());
}
