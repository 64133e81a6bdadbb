/*
 * Declares the component that shoots at a list of targets, one randomly chosen target per round.
 * Callers manage the list, and the component's own Update does the timing, so adding a target does
 * not fire by itself.
 */
#pragma once

#include "game/core/time/Timer.h"

class DrawnObject;
class ProjectileDefinition;

NAMED_ENUM(ProjectileLauncherStateID, Off = 0, Reloading = 1, RoundChambered = 2);

// Sits where a being's shots leave it. While it has targets it chambers a projectile, fires it and reloads.
class Component_ProjectileLauncher : public Component {
public:
    void Init(Ref<DrawnObject> drawnObject);
    void Update() override;
    void StartShootingAt(Ref<DrawnObject> target);
    void StopShootingAt(Ref<DrawnObject> target);
    void StopShooting();
    bool HasTargets() const { return !m_targets.empty(); }

private:
    void CheckForNoTargets();
    void Chamber();
    void UpdateReloading();
    void UpdateChambered();
    void Fire();

    Shared<ProjectileDefinition> m_projectileDef;
    Ref<DrawnObject> m_owner;
    ProjectileLauncherStateID m_state = ProjectileLauncherStateID::Off;
    std::vector<Ref<DrawnObject>> m_targets;
    // The round waiting at the launcher; empty once fired or discarded.
    Ref<DrawnObject> m_chamberedShot;
    Timer m_shotTimer{0.0f};
    Timer m_multiBulletTimer{0.0f};
    Timer m_reloadTimer{0.0f};
    // Rounds left in the volley, counting the chambered one. It is refilled when a reload ends.
    int m_rapidFireBulletsLeft = 0;
    bool m_inMiddleOfMultiShot = false;
};
