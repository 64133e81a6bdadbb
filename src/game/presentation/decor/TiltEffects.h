#pragma once

// What the effects that follow the device's tilt share. They switch themselves off on a device without a gyroscope.
class TiltEffect : public Component {
public:
    // Radians a second about x, y and z. A platform with a gyroscope keeps this up to date.
    static inline std::optional<Vec3> RotationRate;

    void OnStart() override { SetEnabled(RotationRate.has_value()); }
    void EnableGyroscope() { m_listening = true; }
    void DisableGyroscope() { m_listening = false; }

    float m_xMovementPerDegreeRotation = 1;
    float m_yMovementPerDegreeRotation = 1;

protected:
    // The roll and pitch of this frame times their factors, and the yaw; all in degrees.
    Vec3 Turned() const;

private:
    bool m_listening = true;
};

// Moves its object by the angle that the device has turned since it was enabled.
class GyroscopeEffect_TransformMovement : public TiltEffect {
public:
    void OnEnable() override;
    void OnDisable() override { DisableGyroscope(); }
    void Update() override;
    // Each from 0 up to 360.
    Vec3 GyroAngles() const;

    bool m_rotateAroundZWithYaw = false;

private:
    Vec3 m_attitude;
};

// Slides the reflections on frames as the device tilts.
class GyroReflectionOffsetController : public TiltEffect {
public:
    void InitTextures(const std::vector<Ref<SceneObject>>& frames);
    void Update() override;

private:
    std::vector<Ref<Image>> gyroTextures;
};
