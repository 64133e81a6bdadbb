#pragma once

#include "game/core/time/Timer.h"

class Component_BurstToTarget;
class DrawnObject;
class ProjectileDefinition;

// A shot: it waits in its launcher, homes in on its target and damages it.
class Component_Projectile : public Component {
public:
    void Init(const Shared<ProjectileDefinition>& projectileDef);
    void Chambered();
    void ShootAt(Ref<DrawnObject> target);
    void Update() override;

private:
    void Hit();
    void Vanish();

    Ref<DrawnObject> m_owner;
    Shared<ProjectileDefinition> m_projectileDef;
    Ref<DrawnObject> m_target;
    bool m_targetSet = false;
    Timer m_maxLifetime{60.0f};
    Ref<Component_BurstToTarget> m_burstComponent;
};
