/*
 * Turns the device's rotation rate into movement of objects on the screen. Turned() converts the
 * rate to the degrees of this frame, and the two effects add that to the positions they find, so
 * their offsets build up from frame to frame. Without a rate, or while not listening, it yields no
 * movement.
 */
#include "game/presentation/decor/TiltEffects.h"

Vec3 TiltEffect::Turned() const {
    if (!m_listening || !RotationRate)
        return {};
    const Vec3 degrees = *RotationRate * Math::kRadToDeg * Time::Delta();
    // Turning about y moves along x, and turning about x moves along y. A rate of 1 radian a
    // second about y gives about -1.15 in a frame of 0.02 seconds.
    return {-degrees.y * m_xMovementPerDegreeRotation, degrees.x * m_yMovementPerDegreeRotation, -degrees.z};
}

void GyroscopeEffect_TransformMovement::OnEnable() {
    Object()->SetLocalPosition({});
    EnableGyroscope();
}

void GyroscopeEffect_TransformMovement::Update() {
    // Sums the raw angles without factors or limits; GyroAngles() wraps them, so -30 reads as 330.
    m_attitude += RotationRate.value_or(Vec3()) * Math::kRadToDeg * Time::Delta();
    const Vec3 turned = Turned();
    Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(turned.XY()));
    if (m_rotateAroundZWithYaw)
        Object()->SetLocalRotation(Object()->LocalRotation() + turned.z);
}

Vec3 GyroscopeEffect_TransformMovement::GyroAngles() const {
    return {Math::Repeat(m_attitude.x, 360), Math::Repeat(m_attitude.y, 360), Math::Repeat(m_attitude.z, 360)};
}

void GyroReflectionOffsetController::InitTextures(const std::vector<Ref<SceneObject>>& frames) {
    gyroTextures = Lists::Select(frames, [](const auto& frame) { return frame->template GetComponent<Image>(); });
}

void GyroReflectionOffsetController::Update() {
    constexpr float kSizesPerDegree = 0.02f;
    // A frame without an Image leaves an empty entry, skipped here. One degree slides a texture
    // 200 wide by 4.
    for (const auto& texture : gyroTextures)
        if (texture)
            texture->Object()->SetLocalPosition(texture->Object()->LocalPosition() +
                                                Vec3(Turned().XY().Scaled(texture->Size()) * kSizesPerDegree));
}
