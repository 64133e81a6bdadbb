/*
 * Simulates snow in a globe without a physics engine. The system measures how far the globe moved
 * since the last frame, decides whether that was a shake, and then moves each flake itself with
 * that answer and the radius. A flake keeps the last position it held inside the glass and returns
 * to it whenever a step would take it out.
 */
#include "game/presentation/decor/SnowGlobe.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/random/RangeF.h"

namespace {
constexpr float kFlakeVelocityCap = 2;
constexpr float kFlakeTurnMax = 0.2f;
constexpr float kFlakeGravity = -0.001f;
constexpr RangeF kFlakeDamping{0, 0.05f};
constexpr RangeF kFlakeRebound{0.3f, 0.6f};
constexpr RangeF kShakeBoost{10, 50};
constexpr float kGlobeMoveThreshold = 0.02f;
constexpr size_t kGlobeHistorySize = 3;

Vec2 RandomWithin(float bound) {
    return {GlobalValues::DecorRandom(-bound, bound), GlobalValues::DecorRandom(-bound, bound)};
}
} // namespace

void SnowGlobeSnowParticle::OnCreate() {
    m_velocity = RandomWithin(kFlakeVelocityCap);
    PickTurn();
}

void SnowGlobeSnowParticle::PickTurn() {
    m_turn = RandomWithin(kFlakeTurnMax);
}

void SnowGlobeSnowParticle::Move(float globeRadius, bool wasShaken) {
    const float dt = Time::Delta();
    if (wasShaken)
        m_velocity = RandomWithin(kFlakeVelocityCap) * kShakeBoost.DecorRandom();
    m_velocity.y += dt * kFlakeGravity;
    // The velocity counts here as distance per frame and is not yet capped, so the boost of a
    // shake acts in this one step; the cap below then limits each axis to 2.
    Vec2 position = Object()->LocalPosition().XY() + m_velocity;
    m_velocity -= m_velocity * kFlakeDamping.DecorRandom() * dt;
    m_velocity = {Math::Clamp(m_velocity.x, -kFlakeVelocityCap, kFlakeVelocityCap),
                  Math::Clamp(m_velocity.y, -kFlakeVelocityCap, kFlakeVelocityCap)};
    position += m_velocity * dt;
    // Only positions inside the glass are stored, so a flake that bounces stays where it was for
    // this frame.
    if (position.Magnitude() < globeRadius)
        m_previousLocalPosition = position;
    else
        Bounce();
    Object()->SetLocalPosition(m_previousLocalPosition);
}

void SnowGlobeSnowParticle::Bounce() {
    // Turns 30 to 60 percent of the speed round and scales it by the frame time. With velocity x
    // 2, rebound 0.5, turn 0.1 and a frame of 0.02 seconds, x becomes (0.1 - 1) * 0.02 = -0.018.
    m_velocity = (m_turn - m_velocity * kFlakeRebound.DecorRandom()) * Time::Delta();
    if (GlobalValues::DecorChance(0.97f))
        PickTurn();
}

void SnowGlobeSnowSystem::OnStart() {
    m_snow = GetComponentsInChildren<SnowGlobeSnowParticle>();
    // Recorded here so that the first update does not take the globe's place in the scene for a
    // movement.
    m_previousPosition = Object()->Position().XY();
    m_globeRadius = (m_sideMarker_right->LocalPosition().x - m_sideMarker_left->LocalPosition().x) / 2;
}

void SnowGlobeSnowSystem::Update() {
    const Vec2 position = Object()->Position().XY();
    const Vec2 moved = position - std::exchange(m_previousPosition, position);
    HadMovmentLastFrame = HasMovement;
    HasMovement = std::max(std::abs(moved.x), std::abs(moved.y)) >= kGlobeMoveThreshold;
    // Must follow the two lines above. During steady movement it alternates: false in the first
    // frame, true in the second, false in the third, true in the fourth.
    WasShaken = !WasShaken && HadMovmentLastFrame && HasMovement;

    m_moveHistory.push_back(moved);
    if (m_moveHistory.size() > kGlobeHistorySize)
        m_moveHistory.pop_front();
    // The mean of up to three moves, per second: 0.03, 0.06 and 0.03 at 0.02 seconds a frame give
    // 2. A frame time of 0 divides by 1 instead.
    ResidualVelocity =
        Lists::Sum(m_moveHistory) / static_cast<float>(m_moveHistory.size()) / (Time::Delta() > 0 ? Time::Delta() : 1);

    for (const auto& flake : m_snow)
        if (flake)
            flake->Move(m_globeRadius, WasShaken);
}
