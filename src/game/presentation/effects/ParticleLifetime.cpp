/*
 * Ends, stops or replays particle effects by polling in Update. The auto-kill and the replay
 * gather the emitters below them once, in OnStart, so emitters added later do not count, and
 * AnyAlive passes over those that are gone. Both also destroy their object when they are disabled.
 */
#include "game/presentation/effects/ParticleLifetime.h"

#include "game/presentation/animation/PosedObject.h"

namespace {
bool AnyAlive(const std::vector<Ref<ParticleEmitter>>& emitters) {
    return Lists::Any(emitters, [](const auto& emitter) { return emitter && emitter->HasLife(); });
}
} // namespace

REGISTER_COMPONENT(Component_ParticleAutoKill);
REGISTER_COMPONENT(Component_ParticleStopDeath);
REGISTER_COMPONENT(Component_IntervalPlayParticle);

void Component_ParticleAutoKill::OnStart() {
    m_particleSystems = GetComponentsInChildren<ParticleEmitter>(true);
}

void Component_ParticleAutoKill::Update() {
    // The flag is exchanged, so the search for a UiRoot runs only in the first update that finds
    // m_RemoveImmediatelyInUI set.
    const bool unwanted =
        m_RemoveImmediatelyInUI && !std::exchange(m_checkedForInUIYet, true) && GetComponentInParent<UiRoot>();
    if (unwanted || !AnyAlive(m_particleSystems) || (m_useTimeout && (m_timeToLive -= Time::Delta()) < 0))
        Destroy(Object());
}

void Component_ParticleAutoKill::OnDisable() {
    Destroy(Object());
}

void Component_ParticleStopDeath::OnStart() {
    owner = Object()->Root()->GetComponentInChildren<PosedObject>();
}

void Component_ParticleStopDeath::Update() {
    // Without an owner the emitter is stopped in the first update.
    if (m_stopped || (owner && !owner->IsDying()))
        return;
    if (const auto emitter = GetComponent<ParticleEmitter>())
        emitter->Stop();
    m_stopped = true;
}

void Component_IntervalPlayParticle::OnStart() {
    m_particleSystems = GetComponentsInChildren<ParticleEmitter>(true);
}

void Component_IntervalPlayParticle::Update() {
    if ((IntervalTime -= Time::Delta()) > 0)
        return;
    if (m_waitingToReplay)
        for (const auto& emitter : m_particleSystems)
            if (emitter)
                emitter->Play();
    // While effects live this looks again every second. Once none does it waits m_timeToLive,
    // plays, and gives the effect a second before looking again.
    m_waitingToReplay = !m_waitingToReplay && !AnyAlive(m_particleSystems);
    IntervalTime = m_waitingToReplay ? m_timeToLive : 1;
}

void Component_IntervalPlayParticle::OnDisable() {
    Destroy(Object());
}

void RemoveParticlesOnLoadFromSave::Update() {
    if (Owner && Owner->WasLoadedFromSave())
        Destroy(ParticlesToRemove);
    // One check is enough, whether or not the owner came from a save.
    Destroy(Ref<Component>(this));
}
