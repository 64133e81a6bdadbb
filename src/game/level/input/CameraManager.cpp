/*
 * Runs the world camera as a state machine that advances once per LateUpdate_Custom. Calls such as
 * SwoopTo, CenterAt and SetFollowTarget just record a goal and a state; the camera itself moves in
 * the next update. That update handles a changed screen shape, then the state, zoom and bounds,
 * and adds the shake last. Pointer presses can start a drag, which passes through a threshold
 * stage and ends in a fading glide. The static queries work on the instance that was created last.
 */
#include "game/level/input/CameraManager.h"

#include "game/core/debug/DebugSystem.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/level/input/Component_ShakeWatcher.h"
#include "game/level/input/InputManager.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr float k_zoomMultiplier = 0.12f;
constexpr float k_outOfBoundsSpringFactor = 0.33f;
constexpr float k_SwoopDistanceTolerance = 0.01f;
constexpr size_t k_dragDisplacementHistorySize = 4;
constexpr float k_residualVelocityMagnitudeTolerance = 0.0025f;
constexpr float k_edgeScrollZone = 0.075f;    // of the screen
constexpr float k_edgeScrollMaxSpeed = 0.55f; // screen widths a second
constexpr float k_dragScreenThresholdInches = 0.15f;
constexpr float kFarthestCameraZ = -20;
constexpr float kSprungCameraZ = -10;

Vec2 WorldAtPixel(Vec2 pixel) {
    const Ref<Camera> camera = CameraManager::Camera();
    return camera ? camera->ScreenToWorldPoint(pixel).XY() : Vec2();
}

void MoveCameraTo(Vec2 point) {
    CameraManager::SetPosition({point, CameraManager::Z()});
}

// The camera's place after one frame of a glide that covers that ratio of the way in each 60th of a second.
Vec2 GlideStep(Vec2 goal, float ratio) {
    // The ratio grows in step with the frame time: 0.075 becomes 0.15 of the remaining way in a
    // frame of 1/30 second.
    return Vec2::Lerp(CameraManager::Position2D(), goal, ratio * Time::Delta() * 60);
}

// How deep the pointer is in the scroll zone at either edge: -1 to 1.
float EdgeDepth(float screenFraction) {
    // Clamping leaves the middle of the screen at zero. With a zone of 0.075, a pointer at 0.0375
    // gives -0.5, halfway into the lower edge's zone.
    return (screenFraction - std::clamp(screenFraction, k_edgeScrollZone, 1 - k_edgeScrollZone)) / k_edgeScrollZone;
}

// A view that is larger than the range ends up against its upper end.
float CenterWithin(float center, float halfView, float min, float max) {
    // For a range of 0 to 10 and a half view of 6, a centre of 5 overshoots the top and becomes 4.
    // A centre of 3 undershoots the bottom, and the inner min picks 4 over 6, so both agree and
    // the view does not flicker between ends.
    if (center + halfView > max)
        return max - halfView;
    return center - halfView < min ? std::min(min + halfView, max - halfView) : center;
}

bool PressBelongsToAnObject() {
    // With allowDrag off no object is looked up, so the press is left to the camera.
    const Ref<DrawnObject> object = InputManager::allowDrag ? InputManager::ObjectUnderCursor() : nullptr;
    return object && object->IsInADraggableState() &&
           !MasterObjectMover::HasSelectedObjectAndClickOnDifferentObject() &&
           MasterObjectMover::MainActionResidesInsideSelectionArea();
}
} // namespace

void CameraManager::OnCreate() {
    s_instance = this;
    m_camera = GetComponent<::Camera>();
    if (m_camera)
        StartingZoom = m_camera->orthographicSize;
    else
        GuiManager::ErrorMessage("Camera Manager needs a Camera component set on it.", true);
}

Ref<Camera> CameraManager::Camera() {
    return s_instance ? s_instance->m_camera : nullptr;
}

Ref<Camera> CameraManager::UIVFX_Camera() {
    const Ref<PlaySession> session = PlaySession::Current();
    return session ? session->UIVFX_Camera : nullptr;
}

Ref<Component_ShakeWatcher> CameraManager::ShakeHandler() {
    return s_instance ? s_instance->m_shakeHandler : nullptr;
}

Vec3 CameraManager::Position() {
    return s_instance ? s_instance->Object()->Position() : Vec3();
}

void CameraManager::SetPosition(Vec3 position) {
    // Needs a created manager, unlike Position(), which answers zero without one.
    s_instance->Object()->SetPosition(position);
}

float CameraManager::Zoom() {
    return Camera()->orthographicSize;
}

void CameraManager::SetZoom(float zoom) {
    Camera()->orthographicSize = zoom;
}

float CameraManager::ZoomCounteractionScale() {
    // Multiplying a world object's size by this keeps its size on screen: with a starting zoom of
    // 5 and a zoom of 10 the result is 2.
    return Camera() ? Zoom() / s_instance->StartingZoom : 1;
}

Vec2 CameraManager::ScreenSizeInWorldCoords() {
    return WorldAtPixel(Screen::Size()) - WorldAtPixel({});
}

Vec2 CameraManager::ScreenCenterWorldCoords() {
    return WorldAtPixel(Screen::Size() / 2);
}

float CameraManager::ScreenWidthHeightFactorInWorldCoords() {
    const Vec2 size = ScreenSizeInWorldCoords();
    return (size.x + size.y) / 2;
}

float CameraManager::ScreenLengthToWorldLength(float pixels) {
    return WorldAtPixel({pixels, 0}).x - WorldAtPixel({}).x;
}

void CameraManager::SetLocked(bool locked) {
    if (s_instance)
        s_instance->isLocked = locked;
    // Set even when no camera exists yet, as this flag belongs to the input manager.
    InputManager::IsZoomDisabled = locked;
}

bool CameraManager::IsUserInputState() const {
    return CameraInPreDragBuffer() || CameraBeingDragged() || State == CameraStateID::DragResidual;
}

float CameraManager::OutlineMiddle(float x) const {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 from = poly[i];
        const Vec2 to = poly[(i + 1) % poly.size()];
        // The strict comparisons leave out vertical edges, whose zero width would divide by zero
        // below.
        if (std::min(from.x, to.x) < x && x < std::max(from.x, to.x)) {
            const float y = from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x);
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // Crossings at heights 2 and 8 give 5. If no edge crosses x, lowest still exceeds highest and
    // the middle of the bounds is used.
    return lowest <= highest ? (lowest + highest) / 2 : bounds.center.y;
}

float CameraManager::HorizontalLockYPos() const {
    return LockedToHorizontal && !poly.empty() ? OutlineMiddle(X()) : Y();
}

void CameraManager::SetFollowTarget(Ref<DrawnObject> target, bool useGlide) {
    // A locked camera refuses a new follow target, while CenterOn, CenterAt and SwoopTo do not
    // test the lock, so a script can still steer.
    if (isLocked || !target)
        return;
    m_target = target;
    m_centerOffset = {};
    State = useGlide ? CameraStateID::GlideToFollowTarget : CameraStateID::Follow;
}

void CameraManager::ClearFollowTarget() {
    m_target = nullptr;
    m_centerOffset = {};
    if (State == CameraStateID::GlideToFollowTarget || State == CameraStateID::Follow)
        State = CameraStateID::Idle;
}

void CameraManager::CenterOn(Ref<DrawnObject> target) {
    if (!target)
        return;
    m_target = target;
    m_centerOffset = {};
    State = CameraStateID::JumpToObject;
}

void CameraManager::CenterAt(float worldX, float worldY, Action<> onTransitionComplete) {
    // Replaces any callback still waiting, which then does not run.
    _onCameraTransitionComplete = std::move(onTransitionComplete);
    m_focusPoint = {worldX, LockedToHorizontal ? HorizontalLockYPos() : worldY};
    m_centerOffset = {};
    State = CameraStateID::JumpToPosition;
}

void CameraManager::SwoopTo(float worldX, float worldY) {
    SwoopTo(worldX, worldY, 0, 0, 0, 0);
}

void CameraManager::SwoopTo(float worldX, float worldY, Action<> onTransitionComplete, float swoopSpeed) {
    _onCameraTransitionComplete = std::move(onTransitionComplete);
    SwoopTo(worldX, worldY);
    // Set after the inner SwoopTo, which leaves the speed alone.
    _swoopSpeed = swoopSpeed;
}

void CameraManager::SwoopTo(float worldX, float worldY, int screenLeftXDeltaPx, int screenRightXDeltaPx,
                            int screenBottomYDeltaPx, int screenTopYDeltaPx) {
    SetCameraCenterOffset(screenLeftXDeltaPx, screenRightXDeltaPx, screenBottomYDeltaPx, screenTopYDeltaPx);
    // The outline is read at the x where the camera will end, with the offset included, and
    // overrides the height that was asked for.
    if (!poly.empty())
        worldY = OutlineMiddle(worldX + m_centerOffset.x);
    else if (LockedToHorizontal)
        worldY = HorizontalLockYPos();
    m_focusPoint = {worldX, worldY};
    State = CameraStateID::GlideToPosition;
}

void CameraManager::SetCameraCenterOffset(int screenLeftXDeltaPx, int screenRightXDeltaPx, int screenBottomYDeltaPx,
                                          int screenTopYDeltaPx) {
    // The deltas are shifts of the screen's edges, so a strip covered on the right is given as a
    // negative number. On a screen 1000 pixels wide, a left delta of 200 puts the free centre at
    // 600.
    const int freeCenterX = screenLeftXDeltaPx + (screenRightXDeltaPx + Screen::Width() - screenLeftXDeltaPx) / 2;
    const int freeCenterY = screenBottomYDeltaPx + (screenTopYDeltaPx + Screen::Height() - screenBottomYDeltaPx) / 2;
    // Moves the camera the opposite way, so that the goal appears in the middle of the free part
    // and not of the whole screen.
    m_centerOffset = WorldAtPixel(Screen::Size() / 2) - WorldAtPixel(Vec2(freeCenterX, freeCenterY));
    if (LockedToHorizontal)
        m_centerOffset.y = 0;
}

void CameraManager::SetGaussianBlur(bool openBlur) {
    constexpr float kBlurPixels = 6;
    m_camera->blur = openBlur ? kBlurPixels : 0;
}

Shared<SaveData_Camera> CameraManager::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_Camera>();
    record->m_position = Position();
    record->m_orthographicSize = Zoom();
    return record;
}

void CameraManager::InitFromSaveData(const Shared<SaveData_Camera>& data) {
    if (!data)
        return;
    SetPosition({data->m_position.XY(), kFarthestCameraZ});
    // Guards against a stored zoom of zero or one too close; the upper limit is applied by the
    // next zoom or reframing.
    SetZoom(std::max(data->m_orthographicSize, k_zoomNarrowest_InLevel));
}

void CameraManager::LateUpdate_Custom() {
    ReframeForANewShape();
    UpdateState();
    CheckForZoom();
    StayInBounds();
    // The shake comes after the bounds step, which would otherwise pull part of it back in the
    // same frame.
    const Vec2 shake = m_shakeHandler ? m_shakeHandler->ShakeAmountThisFrame : Vec2();
    SetPosition({Position2D() + shake, std::max(Z(), kFarthestCameraZ)});
}

// A window that turns from a wide shape to 4:3 or back, as a resized one does, widens or narrows the view as an area
// entered at that shape is framed, so that the board stays as clear of the HUD's side and corner buttons.
void CameraManager::ReframeForANewShape() {
    const bool narrow = GuiManager::Aspect4x3();
    // The first frame has no earlier shape to compare with, so it just records the current one.
    const std::optional<bool> was = std::exchange(m_framedNarrow, narrow);
    if (!was || *was == narrow || !m_camera)
        return;
    float widening = LevelData::StartZoomMultiplierIf4x3;
    // The level's own pair of zooms takes precedence when both are positive. An override of 6 over
    // a start zoom of 5 gives 1.2: a zoom of 5 widens to 6 on a narrow screen and returns to 5
    // afterwards, unless a limit cuts it.
    if (const Shared<LevelData> data = PlayState::CurrentLevelDataExists() ? PlayLevel::CurrentLevelData() : nullptr;
        data && data->HasStartCameraVars && data->StartZoom4x3Override > 0 && data->StartCameraVars.z > 0)
        widening = data->StartZoom4x3Override / data->StartCameraVars.z;
    SetZoom(Math::Clamp(narrow ? Zoom() * widening : Zoom() / widening, zoomMin, zoomMax));
}

void CameraManager::UpdateState() {
    const bool following = State == CameraStateID::GlideToFollowTarget || State == CameraStateID::Follow;
    if (following && !m_target)
        return ClearFollowTarget();
    // A press holds the world still under the pointer, so that what it lands on stays where the player saw it.
    if (following && InputManager::InputJustPressed(KeyInputID::MainAction))
        return ClearFollowTarget();
    // So does a press on a glide that nothing waits for, unless a lesson holds the camera.
    if (State == CameraStateID::GlideToPosition && !_onCameraTransitionComplete && !isLocked &&
        InputManager::InputJustPressed(KeyInputID::MainAction)) {
        m_centerOffset = {};
        // The switch below then sees Idle, so the same press can begin a drag within this frame.
        State = CameraStateID::Idle;
    }

    switch (State) {
    case CameraStateID::Idle:
        if (!CheckForDrag())
            Update_EdgeScroll();
        break;
    case CameraStateID::PreDragBuffer: Update_PreDragBuffer(); break;
    case CameraStateID::Drag: Update_Drag(); break;
    // A new press catches the camera while it is still gliding from the last drag.
    case CameraStateID::DragResidual:
        if (!CheckForDrag())
            Update_DragResidual();
        break;
    case CameraStateID::GlideToFollowTarget:
        if (!CheckForDrag())
            Update_GlideToFollowTarget();
        break;
    case CameraStateID::Follow:
        MoveCameraTo(TargetPoint());
        CheckForDrag();
        break;
    case CameraStateID::JumpToObject:
        if (m_target)
            MoveCameraTo(TargetPoint());
        State = CameraStateID::Idle;
        break;
    case CameraStateID::JumpToPosition:
        MoveCameraTo(FocusPoint());
        FinishTransition();
        break;
    case CameraStateID::GlideToPosition: Update_GlideToPosition(); break;
    default: GuiManager::ErrorMessage("Unhandled State in CameraManager LateUpdate_Custom(): " + EnumName(State));
    }
}

Vec2 CameraManager::TargetPoint() const {
    return m_target->DrawnCenter().XY() + m_centerOffset;
}

Vec2 CameraManager::FocusPoint() const {
    return m_focusPoint + m_centerOffset;
}

bool CameraManager::CheckForDrag() {
    if (GuideHoldsTheCamera && GuideHoldsTheCamera())
        return false;
    if (InputManager::Kivo_HasPriority() || !InputManager::InputJustPressed(KeyInputID::MainAction) ||
        PressBelongsToAnObject())
        return false;

    // Dropping the target and offset keeps an earlier follow from steering the camera once the
    // drag ends.
    m_target = nullptr;
    m_centerOffset = {};
    m_initialDragTapLocation_Screen = InputManager::MouseFingerPosition();
    m_dragDisplacementHistory.clear();
    State = CameraStateID::PreDragBuffer;
    return true;
}

void CameraManager::Update_PreDragBuffer() {
    // The lock shakes while a finger pulls at a locked camera, and stops when it lifts.
    if (!InputManager::IsDown(KeyInputID::MainAction)) {
        State = CameraStateID::Idle;
        OnPulledWhileLocked.Raise(false);
        return;
    }

    const float pixels = Vec2::Distance(m_initialDragTapLocation_Screen, InputManager::MouseFingerPosition());
    // Measured in inches, so that a finger has to travel the same distance on screens of different
    // pixel density.
    const bool dragged = InputManager::ScreenToInches(pixels) >= k_dragScreenThresholdInches;
    // A locked camera stays in this state until the finger lifts, so it does not reach Drag.
    if (isLocked) {
        if (dragged)
            OnPulledWhileLocked.Raise(true);
        return;
    }
    if (dragged)
        State = CameraStateID::Drag;
    OnPulledWhileLocked.Raise(false);
}

void CameraManager::Update_Drag() {
    // Over a widget the pointer's last position stands still, and the same displacement would apply again and again.
    const bool overWidget = InputManager::Kivo_HasPriority();
    // The camera moves against the pointer, which keeps the grabbed point of the world under it.
    DisplaceCamera(overWidget ? Vec3() : -InputManager::MouseFingerFrameDisplacementWorldSpace());
    if (InputManager::IsDown(KeyInputID::MainAction))
        return;

    // The frame of the release says little about the speed of the swipe.
    m_dragDisplacementHistory.pop_back();
    // DisplaceCamera has just added an entry, so the pop above had one to remove. A drag of a
    // single frame leaves none, and the floor of 1 makes its velocity zero.
    const float frames = std::max<size_t>(m_dragDisplacementHistory.size(), 1);
    // This is displacement per frame, averaged over at most three frames, not per second.
    m_residualVelocityAtMouseUp = Lists::Sum(m_dragDisplacementHistory) / frames;
    m_residualDragTime.Set(residualDragTime);
    State = CameraStateID::DragResidual;
}

void CameraManager::DisplaceCamera(Vec3 displacement) {
    if (LockedToHorizontal)
        displacement.y = 0;
    // Edge scrolling and the after-glide also come through here, but their steps must not count
    // towards the speed of a swipe.
    if (State == CameraStateID::Drag) {
        m_dragDisplacementHistory.push_back(displacement);
        if (m_dragDisplacementHistory.size() > k_dragDisplacementHistorySize)
            m_dragDisplacementHistory.pop_front();
    }
    SetPosition(Vec3(X(), HorizontalLockYPos(), Z()) + displacement);
}

void CameraManager::Update_DragResidual() {
    if (m_residualDragTime.Done()) {
        State = CameraStateID::Idle;
        return;
    }
    const float left = m_residualDragTime.PercentLeft();
    // The cube makes the glide fade early: with half the time left the camera moves at an eighth
    // of the release speed.
    const Vec3 velocity = m_residualVelocityAtMouseUp * (left * left * left);
    DisplaceCamera(velocity);
    m_residualDragTime.Update(Time::Delta());
    if (velocity.Magnitude() <= k_residualVelocityMagnitudeTolerance)
        State = CameraStateID::Idle;
}

void CameraManager::Update_GlideToFollowTarget() {
    const Vec2 goal = TargetPoint();
    const Vec2 next = GlideStep(goal, k_SwoopDistanceRatioToCoverPer60thSecond);
    if (Vec2::Distance(next, goal) <= k_SwoopDistanceTolerance)
        State = CameraStateID::Follow;
    // Lands exactly on the goal in the frame that switches to Follow, so no small jump comes
    // later.
    MoveCameraTo(State == CameraStateID::Follow ? goal : next);
}

void CameraManager::Update_GlideToPosition() {
    // A goal beyond the camp's edge could never be reached, and the glide takes no input until it ends.
    const Vec2 goal = isHomeArea || isInFriendArea ? NearestHomeView(FocusPoint()) : FocusPoint();
    const Vec2 next = GlideStep(goal, _swoopSpeed);
    if (Vec2::Distance(next, goal) > k_SwoopDistanceTolerance)
        return MoveCameraTo(next);

    MoveCameraTo(goal);
    // Cleared after the last move, because the goal was computed with it.
    m_centerOffset = {};
    if (_onCameraTransitionComplete)
        _swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond;
    FinishTransition();
}

// The callback comes last, so that it may start the next move.
void CameraManager::FinishTransition() {
    State = CameraStateID::Idle;
    // The member is emptied before the callback runs, so a callback stored by the next move is
    // kept.
    std::exchange(_onCameraTransitionComplete, {})();
}

void CameraManager::Update_EdgeScroll() {
    if (isLocked || !MasterObjectMover::IsDraggingObject())
        return;
    const Vec2 depth(EdgeDepth(InputManager::MouseFingerXPercent()), EdgeDepth(InputManager::MouseFingerYPercent()));
    // Both axes use the screen's width as their measure, so full depth scrolls equally fast up and
    // sideways. At 60 frames a second and 1000 pixels of width that is about 9 pixels a frame.
    if (depth != Vec2())
        DisplaceCamera(depth * ScreenLengthToWorldLength(Time::Delta() * k_edgeScrollMaxSpeed * Screen::Width()));
}

void CameraManager::CheckForZoom() {
    const float units = InputManager::ZoomUnits();
    if (units == 0)
        return InputManager::ZoomSkipped();
    if (DebugSystem::PrintInput)
        Globals::LogVantelMessage("Zoom detected: " + ToText(units));

    InputManager::PreZoom();
    // Positive units narrow the view: 0.1 gives a factor of 0.88, so a zoom of 5 becomes 4.4.
    SetZoom(Math::Clamp(Zoom() * (1 - units * 10 * k_zoomMultiplier), zoomMin, zoomMax));
    InputManager::PostZoom();
}

void CameraManager::StayInBounds() {
    // Camps clamp the whole view at once, and zoom has been applied by now, so zooming out at an
    // edge shows nothing beyond it. Elsewhere the centre is eased back, and the debug switch can
    // turn that off.
    if (isHomeArea || isInFriendArea)
        MoveCameraTo(NearestHomeView(Position2D()));
    else if (!DebugSystem::CameraBoundsUnlocked)
        SpringIntoBounds();
}

Vec2 CameraManager::NearestHomeView(Vec2 center) const {
    const Vec2 halfView = m_camera->WorldRect().Size() / 2;
    const Rect home = m_homeBounds.ToRect();
    return {CenterWithin(center.x, halfView.x, home.min.x, home.max.x),
            CenterWithin(center.y, halfView.y, home.min.y, home.max.y)};
}

void CameraManager::SpringIntoBounds() {
    const Rect area = bounds.ToRect();
    const Vec2 position = Position2D();
    // In the world, a camera inside the area still goes on unless it is gliding to a position,
    // since the outline may call for another height.
    if (area.Contains(position) && (!PlayState::InWorld() || State == CameraStateID::GlideToPosition))
        return;

    const Vec2 inside(Math::Clamp(position.x, area.min.x, area.max.x),
                      poly.empty() ? Math::Clamp(position.y, area.min.y, area.max.y) : OutlineMiddle(position.x));
    // The spring covers a part of the way each frame; the last bit is taken at once, so that the camera does arrive.
    const bool nearly = Vec2::Distance(position, inside) <= k_SwoopDistanceTolerance;
    // A centre 3 units outside is about 2 away after one frame and 1.35 after two.
    SetPosition({nearly ? inside : Vec2::Lerp(position, inside, k_outOfBoundsSpringFactor), kSprungCameraZ});
    if (LockedToHorizontal)
        MoveCameraTo({X(), HorizontalLockYPos()});

    // Relies on the order of the enum: follows, jumps and glides have values from 4 up and stop
    // here, while the drag states below keep running.
    if (State >= CameraStateID::GlideToFollowTarget) {
        State = CameraStateID::Idle;
        m_centerOffset = {};
    }
}
