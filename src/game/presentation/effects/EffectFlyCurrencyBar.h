#pragma once

#include "game/core/random/RangeF.h"

class CountBar;

// One flying currency icon. It pulses in place, then homes in on its bar, whose count it holds until it arrives.
class EffectFlyCurrencyBar : public Component {
public:
    void MoveEffect(Ref<CountBar> bar);
    void MoveEffect(Ref<SceneObject> target);
    void MoveEffect(Ref<SceneObject> target, RangeF velocityRange, float accel, float maxSpeed);
    bool IsLaunched() const { return m_initialized; }

    void Update() override;
    void OnDisable() override { Park(); }
    void OnDestroy() override { ReleaseBar(); }

private:
    void Pulse();
    void Grow();
    void Steer();
    void Park();
    void ReleaseBar();

    Ref<SceneObject> m_Target;
    Ref<CountBar> CurrencyBar;
    Vec2 m_velocity;
    float m_accel = 0;
    float m_maxSpeed = 0;
    float m_delayLeft = 0;
    float vectScale = 0;
    bool m_initialized = false;
    bool Running = false;
};
