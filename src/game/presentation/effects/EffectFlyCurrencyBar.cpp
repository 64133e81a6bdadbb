/*
 * Flies an icon to a target and holds the count of its bar meanwhile. MoveEffect() sets up the
 * launch, and Update() takes it through a pulsing delay, growth to full size and an accelerated
 * flight. On arrival the icon is parked far away rather than destroyed, so that it can be launched
 * again. Landing, disabling and destruction each release the bar.
 */
#include "game/presentation/effects/EffectFlyCurrencyBar.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/presentation/effects/CountBar.h"
#include "game/ui/text/GuiManager.h"

namespace {
constexpr RangeF k_burstVelocityComponentRange{1, 3};
constexpr RangeF k_burstScaleComponentRange{2, 3};
constexpr float k_hitTargetTolerance = 0.1f;
constexpr float k_accel = 10;
constexpr float k_maxSpeed = 3;
constexpr Vec3 kParkingPlace{-10000, -10000};
} // namespace

void EffectFlyCurrencyBar::MoveEffect(Ref<CountBar> bar) {
    // Has to come before the new hold: if the bar is the same one, releasing later would lift it.
    ReleaseBar();
    CurrencyBar = bar;
    bar->PauseCurrentShowCount = true;
    MoveEffect(bar->m_valueLabel->Object());
}

void EffectFlyCurrencyBar::MoveEffect(Ref<SceneObject> target) {
    MoveEffect(target, k_burstVelocityComponentRange, k_accel, k_maxSpeed);
}

void EffectFlyCurrencyBar::MoveEffect(Ref<SceneObject> target, RangeF velocityRange, float accel, float maxSpeed) {
    if (target)
        m_Target = target;
    else
        GuiManager::ErrorMessage("EffectFlyCurrencyBar Component got a null cell as a target in Init()");
    m_velocity = {velocityRange.DecorRandom(), 0};
    m_accel = accel;
    m_maxSpeed = maxSpeed;
    m_initialized = true;
    // A random wait makes icons launched together set off one after another.
    m_delayLeft = GlobalValues::DecorRandom(0.25f, 1);
    vectScale = k_burstScaleComponentRange.DecorRandom();
    Object()->SetLocalScale({0, 0, 1});
}

void EffectFlyCurrencyBar::Update() {
    // A pause of the simulation holds back only an icon that has not yet run; one under way flies
    // on.
    if (!m_initialized || (!Running && PlayState::IsSimulationPaused()))
        return;
    // The target is gone, so the icon goes too, and OnDestroy() releases the bar.
    if (!m_Target)
        return Destroy(Object());
    Running = true;
    if ((m_delayLeft -= Time::Delta()) > 0)
        return Pulse();
    // The delay can end at any size of the pulse, so a small icon keeps growing in flight until it
    // reaches 1.
    if (Object()->LocalScale().x < 1) {
        vectScale = k_burstScaleComponentRange.DecorRandom();
        Grow();
    }
    if (std::abs(Object()->Position().y - m_Target->Position().y) < k_hitTargetTolerance)
        Park();
    else
        Steer();
}

void EffectFlyCurrencyBar::Pulse() {
    const float scale = Object()->LocalScale().x;
    // Between 0.2 and 1.2 the rate is kept, so the icon swings between the two. It starts at 0 and
    // therefore grows first.
    if (scale > 1.2f)
        vectScale = -k_burstScaleComponentRange.DecorRandom();
    else if (scale < 0.2f)
        vectScale = k_burstScaleComponentRange.DecorRandom();
    Grow();
}

void EffectFlyCurrencyBar::Grow() {
    Object()->SetLocalScale(Object()->LocalScale() + Vec3(vectScale, vectScale) * Time::Delta());
}

void EffectFlyCurrencyBar::Steer() {
    const Vec2 toTarget = (m_Target->Position() - Object()->Position()).XY();
    // Dropping the sideways speed once the icon is level with the target in x keeps it from
    // swinging past.
    if (std::abs(toTarget.x) < k_hitTargetTolerance)
        m_velocity.x = 0;
    m_velocity += toTarget.Normalized() * m_accel * Time::Delta();
    // Shortens the vector without turning it. At an acceleration of 10 the cap of 3 is reached
    // from rest in 0.3 seconds.
    if (m_velocity.Magnitude() > m_maxSpeed)
        m_velocity = m_velocity.Normalized() * m_maxSpeed;
    Object()->SetPosition(Object()->Position() + Vec3(m_velocity * Time::Delta()));
}

void EffectFlyCurrencyBar::Park() {
    m_Target = {};
    m_initialized = false;
    Object()->SetLocalPosition(kParkingPlace);
    ReleaseBar();
}

void EffectFlyCurrencyBar::ReleaseBar() {
    // Emptying the handle makes a second release harmless, as when a parked icon is destroyed
    // later.
    if (const auto bar = std::exchange(CurrencyBar, {}))
        bar->PauseCurrentShowCount = false;
}
