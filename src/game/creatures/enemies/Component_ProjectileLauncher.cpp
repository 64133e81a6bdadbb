/*
 * Runs the firing cycle for a being's ranged attack. Update moves from Off to a chambered round,
 * waits for the aim timer, fires, and then either chambers the next round of the volley or
 * reloads. Other code just adds and removes targets; when the last one goes, the launcher drops to
 * Off and discards the waiting shot. Init must come first, since Update does nothing without a
 * projectile definition.
 */
#include "game/creatures/enemies/Component_ProjectileLauncher.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"
#include "game/creatures/enemies/Component_Projectile.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/templates/ObjectTemplates.h"

REGISTER_COMPONENT(Component_ProjectileLauncher);
// Puts a launcher on a template's "launcher" point, so shots are parented to that point and leave
// from there.
AT_START_UP(ObjectTemplates::RegisterPoint("launcher", [](SceneObject&, Ref<SceneObject> point) {
    point->AddComponent<Component_ProjectileLauncher>();
}));

void Component_ProjectileLauncher::Init(Ref<DrawnObject> drawnObject) {
    m_owner = drawnObject;
    m_projectileDef = drawnObject->Definition->ProjectileDef_BasicAttack;
    m_shotTimer = Timer(m_projectileDef->SecondsToFireRange);
    m_reloadTimer.Set(m_projectileDef->SecondsToReload);
    m_multiBulletTimer.Set(m_projectileDef->MultishotDelay);
    m_rapidFireBulletsLeft = m_projectileDef->BulletsPerShot;
}

void Component_ProjectileLauncher::StartShootingAt(Ref<DrawnObject> target) {
    if (!Lists::AddUnique(m_targets, target))
        DebugSetting::ErrorMessage("Trying to target something that's already a target: " + target->ToString());
}

void Component_ProjectileLauncher::StopShootingAt(Ref<DrawnObject> target) {
    Lists::Remove(m_targets, target);
    CheckForNoTargets();
}

void Component_ProjectileLauncher::StopShooting() {
    m_targets.clear();
    CheckForNoTargets();
}

// Drops references that have gone null before counting, so vanished targets do not keep the
// launcher working. The shot is taken out of the member before it is destroyed, which leaves no
// reference to it here.
void Component_ProjectileLauncher::CheckForNoTargets() {
    std::erase(m_targets, nullptr);
    if (HasTargets())
        return;
    m_state = ProjectileLauncherStateID::Off;
    if (m_chamberedShot)
        std::exchange(m_chamberedShot, {})->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
}

void Component_ProjectileLauncher::Update() {
    if (!m_projectileDef || !HasTargets() || PlayState::IsSimulationPaused())
        return;
    switch (m_state) {
    // Coming from Off, a round is chambered at once and the reload wait is skipped.
    case ProjectileLauncherStateID::Off: return Chamber();
    case ProjectileLauncherStateID::Reloading: return UpdateReloading();
    case ProjectileLauncherStateID::RoundChambered: return UpdateChambered();
    }
}

void Component_ProjectileLauncher::UpdateReloading() {
    m_reloadTimer.Update(Time::Delta());
    if (m_reloadTimer.Going())
        return;
    m_inMiddleOfMultiShot = false;
    m_rapidFireBulletsLeft = m_projectileDef->BulletsPerShot;
    Chamber();
}

void Component_ProjectileLauncher::Chamber() {
    m_state = ProjectileLauncherStateID::RoundChambered;
    // A round still waiting is kept, so there is one chambered shot at most.
    if (m_chamberedShot)
        return;
    m_chamberedShot = DrawnObject::Create(m_projectileDef->PrefabName);
    const auto projectile = m_chamberedShot->GetComponent<Component_Projectile>();
    if (!projectile) {
        GuiManager::ErrorMessage("Projectile prefab needs a Component_Projectile component added to it: " +
                                 m_projectileDef->PrefabName);
        // The targets are dropped too, otherwise the next Update would create the same unusable
        // object again. CheckForNoTargets destroys this one.
        StopShooting();
        return;
    }
    projectile->Init(m_projectileDef);
    m_chamberedShot->Root()->SetParent(Object(), false);
    m_chamberedShot->Root()->SetLocalPosition({});
    projectile->Chambered();
}

void Component_ProjectileLauncher::UpdateChambered() {
    // The first round of a volley waits for the aim timer, and the following ones for the shorter
    // cycle of the multishot delay timer.
    Timer& aim = m_inMiddleOfMultiShot ? m_multiBulletTimer : m_shotTimer;
    aim.Update(Time::Delta());
    if (aim.Going())
        return;
    Fire();
    // Fire may have found that all targets are gone. The state is then already Off and must not be
    // overwritten with Reloading.
    if (!HasTargets())
        return;
    // The count includes the round just fired. With BulletsPerShot at 3 it goes 3, 2, 1: two more
    // rounds are chambered, and after the third the launcher reloads.
    if (m_rapidFireBulletsLeft > 1) {
        --m_rapidFireBulletsLeft;
        m_inMiddleOfMultiShot = true;
        m_multiBulletTimer.Reset();
        Chamber();
        return;
    }
    m_state = ProjectileLauncherStateID::Reloading;
    m_reloadTimer.Reset();
    m_shotTimer.Reset();
}

void Component_ProjectileLauncher::Fire() {
    // Clears out null targets first. If none remain, this also discards the shot, and the check
    // below then leaves.
    CheckForNoTargets();
    if (!m_chamberedShot)
        return;
    const Ref<DrawnObject> target = Globals::RandomElement(m_targets);
    const Ref<DrawnObject> shot = std::exchange(m_chamberedShot, {});
    shot->Root()->SetParent({});
    // Set after the shot is detached, so it flies at normal size whatever the scale of the being
    // that carried it.
    shot->Root()->SetLocalScale(1);
    shot->GetComponent<Component_Projectile>()->ShootAt(target);
    ObjectAnim::PlayBeingFiredProjectile(m_owner, target);
}
