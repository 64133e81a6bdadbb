/*
 * Flies a shot at its target and applies the damage on arrival. The launcher calls Init, then
 * Chambered while the shot waits, then ShootAt, which adds the component that does the moving.
 * From then on Update watches for the end of the flight: a hit, a lost target or the time limit.
 * Each of these finishes in Vanish, which destroys the object.
 */
#include "game/creatures/enemies/Component_Projectile.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/presentation/audio/AudioClipRef.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/SoundName.h"
#include "game/world/definitions/ProjectileDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_BurstToTarget.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/templates/ObjectTemplates.h"

REGISTER_COMPONENT(Component_Projectile);
AT_START_UP(ObjectTemplates::RegisterParticleComponent("Component_Projectile"));

namespace {

constexpr float k_launchScatter = 0.2f;
constexpr float k_projectileAcceleration = 100;

// Picks a random clip when the sound has a bundle, and its single clip otherwise. For a bundle of
// 3 the bounds passed are 0 and 2.
AudioClip PickClip(const AudioClipBundleRef& sound) {
    const AudioClipList bundle = sound.AudioBundleClip();
    return bundle ? bundle[Globals::DecorRandomInt(0, bundle.Count() - 1)] : sound.AudioClip();
}

} // namespace

void Component_Projectile::Init(const Shared<ProjectileDefinition>& projectileDef) {
    m_owner = GetComponent<DrawnObject>();
    m_projectileDef = projectileDef;
}

void Component_Projectile::Chambered() {
    AudioManager::PlayAt(PickClip(m_projectileDef->_sfxChamberRef), Object());
    AudioManager::LoopAt(PickClip(m_projectileDef->_sfxInChamberLoopRef), Object());
}

void Component_Projectile::ShootAt(Ref<DrawnObject> target) {
    m_target = target;
    // The target may be gone by the time of firing, and the shot is then removed without flying.
    if (!target) {
        Vanish();
        return;
    }
    m_burstComponent = Object()->AddComponent<Component_BurstToTarget>();
    m_burstComponent->Init(target->Object(), m_owner->RootPosition(), -k_launchScatter, k_launchScatter,
                           k_projectileAcceleration, m_projectileDef->MoveSpeed);
    m_targetSet = true;
    m_owner->ForceUpdateZ = true;
    AudioManager::PlayAt(PickClip(m_projectileDef->_sfxShootRef), target->Object());
}

void Component_Projectile::Update() {
    // Until ShootAt sets the flag, a chambered shot neither ages nor checks its target. A pause
    // also stops the lifetime, so the limit of 60 counts time in play.
    if (!m_targetSet || PlayState::IsSimulationPaused())
        return;
    m_maxLifetime.Update(Time::Delta());
    // The target is tested first because Hit uses it without a check of its own.
    if (!m_target || m_target->IsDying() || m_maxLifetime.Done())
        Vanish();
    else if (m_burstComponent->ReachedTarget())
        Hit();
}

void Component_Projectile::Hit() {
    // The position is taken before the damage, which may kill the target, so that the hit sound
    // still has a place to play.
    const Vec3 impact = m_target->RootPosition();
    if (!m_projectileDef->HitParticleEffectPrefabName.empty())
        Globals::CreateFromPrefabAt(m_projectileDef->HitParticleEffectPrefabName, impact);
    ObjectAnim::PlayObjectHitByProjectile(m_target);
    m_target->DoDamage(m_projectileDef->DamagePerHit);
    AudioManager::PlayAt(PickClip(m_projectileDef->_sfxHitTargetRef), impact);
    Vanish();
}

void Component_Projectile::Vanish() {
    // Clearing the flag keeps a later Update from ending the shot a second time.
    m_targetSet = false;
    m_owner->DestroyDrawnObject(DeathReasonID::ReachedTarget);
}
