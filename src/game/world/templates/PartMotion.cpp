#include "game/world/templates/PartMotion.h"

#include "game/world/objects/DrawnObject.h"

void PartMotion::OnStart() {
    m_owner = GetComponentInParent<DrawnObject>();
    m_restPosition = Object()->LocalPosition();
    m_started = true;
    m_restScale = Object()->LocalScale();
    // Neighbours move out of step, while the wings of one creature beat together.
    m_time = RandomSource((m_owner ? m_owner->Object() : Object())->InstanceId()).Range(0.0f, 10.0f);
}

float PartMotion::Wave(float secondsPerRound) const {
    return std::sin(m_time / secondsPerRound * 2 * std::numbers::pi_v<float>);
}

void PartMotion::Update() {
    if (m_ownerAskedAt != DrawnObject::ShowDeadChanges()) {
        m_ownerAskedAt = DrawnObject::ShowDeadChanges();
        m_ownerShowedDead = m_owner && m_owner->ShowDead();
    }
    if (m_ownerShowedDead)
        return;
    m_time += Time::Delta();
    const Ref<SceneObject> part = Object();
    switch (Kind) {
    case PartMotionID::Sway: return part->SetLocalRotation(1.6f * Wave(3.6f));
    case PartMotionID::Breathe:
        return part->SetLocalScale(m_restScale.Scaled({1 - 0.015f * Wave(2.6f), 1 + 0.025f * Wave(2.6f), 1}));
    case PartMotionID::Pulse:
        return part->SetLocalScale(m_restScale.Scaled({1 + 0.06f * Wave(1.2f), 1 + 0.06f * Wave(1.2f), 1}));
    case PartMotionID::Spin: return part->SetLocalRotation(std::fmod(-45 * m_time, 360.0f));
    case PartMotionID::Bob: return part->SetLocalPosition(m_restPosition + Vec3(0, 0.06f * (1 + Wave(0.9f))));
    case PartMotionID::Flap: return part->SetLocalRotation(8 + 24 * Wave(0.55f));
    }
}
