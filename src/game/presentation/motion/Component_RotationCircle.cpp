/*
 * Turns an object and its offset from the target by the same angle each frame, then draws it
 * closer.
 */
#include "game/presentation/motion/Component_RotationCircle.h"

void Component_RotationCircle::SetTarget(Vec3 position) {
    Target = position;
    isActive = true;
}

void Component_RotationCircle::Update() {
    constexpr float kDegreesPerSecond = 180;
    constexpr float kWayPerFrame = 0.02f;
    if (!isActive)
        return;
    const float turn = kDegreesPerSecond * Time::Delta();
    const Vec3 offset = Object()->Position() - Target;
    Object()->SetRotation(Object()->Rotation() + turn);
    // Each frame takes 2% off the distance, however long the frame lasts: from 1 unit away,
    // IsArrive holds after 69 frames.
    Object()->SetPosition(Vec3::Lerp(Target + Vec3(offset.XY().Rotated(turn), offset.z), Target, kWayPerFrame));
    dis = Vec2::Distance(Object()->Position().XY(), Target.XY());
}
