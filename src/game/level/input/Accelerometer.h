#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/Timer.h"

// Reads the device's tilt, counted from its attitude when the camera last came to rest.
class Accelerometer : public Singleton<Accelerometer> {
public:
    static float X() { return Input::Acceleration().x; }
    static float Y() { return Input::Acceleration().y; }
    static float Z() { return Input::Acceleration().z; }

    void OnCreate() override;
    void Update() override;

    bool CameraConsideredStill() const;

    Vec3 RestDelta;
    Vec3 CameraRestDelta;
    Vec3 CameraRestDeltaSmoothed;

private:
    void TrackCamera(Vec2 position);

    Vec3 RestPoint;
    Vec3 CameraRestPoint;
    Vec2 m_cameraPosition;
    int m_framesSinceCameraMovement = 0;
    Timer m_cameraStoppedTimer{0.5f};
    bool m_cameraRestPointUpdatedYetOnStop = false;
    std::deque<Vec3> m_cameraRestDeltaHistory;
};

// Shifts a layer of decoration with the tilt while the camera rests.
class AccelerometerParallaxLayer : public Component {
public:
    void OnStart() override;
    void LateUpdate() override;

    float m_acclerometerSensitivity = 0; // world units per unit of tilt

private:
    Vec3 m_startingLocalPosition;
};
