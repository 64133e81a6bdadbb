/*
 * Declares the steering component and the default burst, pull and top speed that Init uses when
 * the caller gives none.
 */
#pragma once

class DrawnObject;

// Flies a world object: it bursts off in a random direction, then steers toward its target.
class Component_BurstToTarget : public Component {
public:
    static constexpr float k_burstVelocity = 2.0f;
    // Added to the distance flown in one frame when ReachedTarget tests for arrival.
    static constexpr float k_hitTargetTolerance = 0.075f;
    static constexpr float k_accel = 10.0f;
    static constexpr float k_maxSpeed = 4.0f;

    void Init(Ref<SceneObject> burstTarget, Vec3 startPosition, float burstVelocityVariationMin = -k_burstVelocity,
              float burstVelocityVariationMax = k_burstVelocity, float acceleration = k_accel,
              float maxSpeed = k_maxSpeed);
    void SetNewTarget(Ref<SceneObject> target);
    bool ReachedTarget() const;
    void Update() override;

private:
    Ref<SceneObject> m_burstTarget;
    Ref<DrawnObject> m_owner;
    Vec2 m_velocity;
    // Init restarts it, but a mere change of target doesn't.
    float m_flightSeconds = 0;
    float m_accel = 0;
    float m_maxSpeed = 0;
    bool m_initialized = false;
};
