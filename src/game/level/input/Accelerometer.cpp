/*
 * Measures tilt against two rest points and moves decoration layers by the result. One rest point
 * is fixed at creation; the other is taken again each time the camera has settled. Each update
 * tracks the camera first, then averages recent tilt, and the layers read that average in
 * LateUpdate.
 */
#include "game/level/input/Accelerometer.h"

namespace {
constexpr int K_MIN_FRAMES_WITHOUT_CAMERA_MOVEMENT_TO_DECLARE_STOPPED = 3;
constexpr size_t K_CAMERA_REST_DELTA_SMOOTH_COUNT = 10;
constexpr float K_COLLAPSE_RATE = 0.3f;
} // namespace

void Accelerometer::OnCreate() {
    RestPoint = CameraRestPoint = Input::Acceleration();
}

bool Accelerometer::CameraConsideredStill() const {
    // Both tests must pass: at 4 frames a second the half-second timer is done after two frames,
    // and the count still asks for a third.
    return m_cameraStoppedTimer.Done() &&
           m_framesSinceCameraMovement >= K_MIN_FRAMES_WITHOUT_CAMERA_MOVEMENT_TO_DECLARE_STOPPED;
}

void Accelerometer::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // Runs before the deltas are computed, so a rest point renewed in this frame already counts in
    // them.
    TrackCamera(camera->Object()->Position().XY());

    RestDelta = Input::Acceleration() - RestPoint;
    CameraRestDelta = Input::Acceleration() - CameraRestPoint;
    m_cameraRestDeltaHistory.push_back(CameraRestDelta);
    if (m_cameraRestDeltaHistory.size() > K_CAMERA_REST_DELTA_SMOOTH_COUNT)
        m_cameraRestDeltaHistory.pop_front();
    // The push above leaves at least one entry even after TrackCamera has cleared the history, so
    // the divisor is not zero.
    CameraRestDeltaSmoothed = Lists::Sum(m_cameraRestDeltaHistory) / m_cameraRestDeltaHistory.size();
}

void Accelerometer::TrackCamera(Vec2 position) {
    if (std::exchange(m_cameraPosition, position) != position) {
        m_framesSinceCameraMovement = 0;
        m_cameraStoppedTimer.Reset();
        m_cameraRestPointUpdatedYetOnStop = false;
        return;
    }
    ++m_framesSinceCameraMovement;
    m_cameraStoppedTimer.Update(Time::Delta());
    if (!m_cameraRestPointUpdatedYetOnStop && CameraConsideredStill()) {
        CameraRestPoint = Input::Acceleration();
        m_cameraRestPointUpdatedYetOnStop = true;
        // The old entries were measured from the previous rest point and would skew the new
        // average.
        m_cameraRestDeltaHistory.clear();
    }
}

void AccelerometerParallaxLayer::OnStart() {
    m_startingLocalPosition = Object()->LocalPosition();
}

void AccelerometerParallaxLayer::LateUpdate() {
    const auto sensor = Accelerometer::Instance();
    if (!sensor)
        return;
    const Vec2 start = m_startingLocalPosition.XY();
    const Vec3 tilt = sensor->CameraRestDeltaSmoothed;
    const Vec2 shift = Vec2(Math::Clamp(tilt.x, -1, 1), Math::Clamp(tilt.y, -1, 1)) * m_acclerometerSensitivity;
    // At rest the layer strays by at most the sensitivity on each axis, since tilt is clamped to
    // 1. While the camera moves it covers 0.3 of the way home each frame: an offset of 1 becomes
    // 0.7, then 0.49.
    const Vec2 position = sensor->CameraConsideredStill()
                              ? start + shift
                              : Vec2::Lerp(Object()->LocalPosition().XY(), start, K_COLLAPSE_RATE);
    Object()->SetLocalPosition({position, m_startingLocalPosition.z});
}
