/*
 * Merges touches and the mouse into one pointer and derives picks, drags, taps and two-finger zoom
 * from it. A LateUpdate method first refreshes the fingers, then the taps; PreZoom and PostZoom
 * belong on either side of the camera's zoom. FinalUpdate comes last: it stores the current
 * position and zoom flag as those of the last frame and drops the cached picks. Displacements are
 * measured against what it stored, so a reader that runs after it in the same frame would get
 * zero.
 */
#include "game/level/input/InputManager.h"

#include "game/core/debug/DebugSystem.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {
Vec2 TouchPosition(size_t finger) {
    // A finger that is not down reads as the zero position, which is why UpdateTouches checks the
    // count before it measures a separation.
    return finger < Input::Touches().size() ? Input::Touches()[finger].position : Vec2();
}

Vec2 RawPointer() {
    return Input::TouchCount() > 0 ? TouchPosition(0) : Input::MousePosition();
}

// The first finger speaks for the main action whenever one is down.
std::optional<TouchPhase> MainTouchPhase(KeyInputID key) {
    // An empty answer sends the caller on to the mouse button or the key.
    if (key != KeyInputID::MainAction || Input::TouchCount() == 0)
        return std::nullopt;
    return Input::Touches().front().phase;
}

bool IsLift(TouchPhase phase) {
    // A canceled touch counts as a lift too, so an interrupted press still ends in a release.
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

Vec3 ScreenToWorld(Vec3 screen) {
    const Ref<Camera> camera = CameraManager::Camera();
    return camera ? camera->ScreenToWorldPoint(screen) : Vec3();
}

void NotifyListener(Ref<SceneObject> object, void (IGameObjectInputListener::*notification)()) {
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        // Only the first listener among the object's components is told; the return keeps any
        // further one from hearing the event.
        if (auto* listener = dynamic_cast<IGameObjectInputListener*>(component.Get()))
            return (listener->*notification)();
    }
}

void LogAxis(InputID axis, float value) {
    if (value != 0)
        Globals::LogVantelMessage(Format("Input: [{0} - {1}]", axis, value));
}
} // namespace

int InputManager::MouseFingerX() {
    // The cast drops the fraction, so 100.7 becomes 100. Positions built from it, and the
    // displacements between them, are in whole pixels.
    return static_cast<int>(RawPointer().x);
}

int InputManager::MouseFingerY() {
    return static_cast<int>(RawPointer().y);
}

Vec2 InputManager::MouseFingerPosition() {
    return Vec2(MouseFingerX(), MouseFingerY());
}

float InputManager::MouseFingerXPercent() {
    return MouseFingerPosition().x / Screen::Width();
}

float InputManager::MouseFingerYPercent() {
    return MouseFingerPosition().y / Screen::Height();
}

Vec3 InputManager::MouseFingerPositionWorldSpace() {
    // The third value is the depth in front of the camera. For a camera at z -10 looking along
    // positive z it is 10, which lands on the plane z = 0.
    return ScreenToWorld({MouseFingerPosition(), -CameraManager::Z()});
}

Vec2 InputManager::Touch0Position() {
    return TouchPosition(0);
}

Vec2 InputManager::Touch1Position() {
    return TouchPosition(1);
}

Vec2 InputManager::MouseFingerFrameDisplacement() {
    return MouseFingerPosition() - m_lastMouseFingerPosition;
}

Vec3 InputManager::MouseFingerFrameDisplacementWorldSpace() {
    const Vec3 moved = MouseFingerPositionWorldSpace() - m_lastMouseFingerPositionWorldSpace;
    // Zooming itself moves the world under the fingers, so the shift measured by PostZoom is added
    // to the pointer's own movement.
    return ZoomTouch_IsZooming() ? moved + m_panDisplacementFromZooming : moved;
}

bool InputManager::MouseFingerMovementIsDrag() {
    // The flag of the last frame keeps the answer available in the frame of the release, when
    // ReleaseActiveObject asks whether the press was a drag. At 160 dots per inch the limit of 0.1
    // inch is 16 pixels.
    return (MainActionDown() || m_mainActionDownLastFrame) &&
           ScreenToInches(Vec2::Distance(m_originalClickPoint, MouseFingerPosition())) >
               k_screenInchesToInitiateObjectDrag;
}

Ref<DrawnObject> InputManager::ObjectUnderCursor() {
    // The optional tells "not looked yet" from "looked and found nothing", so an empty result is
    // not searched for again.
    if (!m_objectUnderCursor)
        m_objectUnderCursor = Globals::GetObjectUnderScreenPoint(MouseFingerX(), MouseFingerY());
    return *m_objectUnderCursor;
}

Ref<SceneObject> InputManager::GameObjectUnderCursor() {
    if (!m_gameObjectUnderCursor)
        m_gameObjectUnderCursor = Globals::GetGameObjectUnderScreenPoint(MouseFingerX(), MouseFingerY());
    return *m_gameObjectUnderCursor;
}

Ref<Cell> InputManager::CellUnderCursor() {
    const Vec3 point = MouseFingerPositionWorldSpace();
    // The answer is null while there is no board.
    return Board::Instance() ? Board::Instance()->GetCell(point.x, point.y) : nullptr;
}

bool InputManager::IsDown(KeyInputID key) {
    if (const auto phase = MainTouchPhase(key))
        return !IsLift(*phase);
    return key == KeyInputID::MainAction ? Input::MouseButton() : Input::KeyHeld(Key::Space);
}

bool InputManager::InputJustPressed(KeyInputID key) {
    if (const auto phase = MainTouchPhase(key))
        return *phase == TouchPhase::Began;
    return key == KeyInputID::MainAction ? Input::MouseButtonDown() : Input::KeyDown(Key::Space);
}

bool InputManager::InputJustReleased(KeyInputID key) {
    if (const auto phase = MainTouchPhase(key))
        return IsLift(*phase);
    return key == KeyInputID::MainAction ? Input::MouseButtonUp() : Input::KeyUp(Key::Space);
}

bool InputManager::MainActionDown() {
    // A single finger counts as down whatever its phase, so the frame in which it lifts is still
    // down here, though IsDown already says no. With more fingers the phase of the first one
    // decides.
    return Input::TouchCount() == 1 || IsDown(KeyInputID::MainAction);
}

float InputManager::ZoomUnits() {
    if (IsZoomDisabled)
        return 0;
    if (!ZoomTouch_IsZooming())
        return Input::Wheel();
    // Dividing by the mean of the screen's sides makes the result independent of resolution. On a
    // 1200 by 800 screen, fingers that part by 100 pixels give 100 / 1000 * 2.5 = 0.25.
    return m_touchZoomChange / ((Screen::Width() + Screen::Height()) * 0.5f) * kFingerZoomConversionFactor;
}

Ref<SceneObject> InputManager::Kivo_MouseHoveredObject() {
    return UiPointer::Hovered();
}

Ref<SceneObject> InputManager::Kivo_TouchedObject() {
    const Ref<Widget> widget = MainActionDown() ? UiPointer::WidgetAt(RawPointer()) : nullptr;
    return widget ? widget->Object() : nullptr;
}

bool InputManager::Kivo_HasPriority() {
    return UiPointer::IsOverWidget();
}

float InputManager::ScreenToInches(float pixels) {
    return pixels / Screen::Dpi();
}

void InputManager::LateUpdate_PlayingState() {
    // Touches come first because the mover and the taps read the pointer, and picks left from
    // earlier would mislead them.
    UpdateTouches();
    if (allowDrag)
        MasterObjectMover::Instance()->LateUpdate_Custom();
    UpdateGameObjectTaps();
}

void InputManager::LateUpdate_WorldMap() {
    UpdateTouches();
    UpdateGameObjectTaps();
}

void InputManager::UpdateTouches() {
    // A pick made earlier in the frame, or under a widget, may be of another place than this press.
    m_objectUnderCursor.reset();
    m_gameObjectUnderCursor.reset();

    m_fingerCount = Input::TouchCount();
    if (m_fingerCount >= 2)
        m_currentZoomFingerSeparation = Vec2::Distance(Touch0Position(), Touch1Position());
    // Exactly two fingers zoom; a third one stops the zoom, though the separation of the first two
    // is still tracked.
    m_zoomTouchThisFrame = m_fingerCount == 2;
    if (m_zoomTouchThisFrame)
        m_zoomTouchCenter = (Touch0Position() + Touch1Position()) / 2;
    // Two zoom frames in a row are needed: when the second finger lands, the previous separation
    // may still be that of an earlier gesture.
    if (ZoomTouch_IsZooming())
        m_touchZoomChange = m_currentZoomFingerSeparation - m_prevZoomFingerSeparation;
}

// The same screen point is turned into world space before and after the camera zooms, and PostZoom
// keeps the difference. Without this call first, it would subtract the point of an older frame.
void InputManager::PreZoom() {
    if (m_zoomTouchThisFrame)
        m_zoomFingerCenterWorldPreZoom = ScreenToWorld(m_zoomTouchCenter);
}

void InputManager::PostZoom() {
    if (m_zoomTouchThisFrame)
        m_panDisplacementFromZooming = ScreenToWorld(m_zoomTouchCenter) - m_zoomFingerCenterWorldPreZoom;
}

void InputManager::UpdateGameObjectTaps() {
    m_tapTimer.Update(Time::Delta());
    // The point is taken only in the first frame of a press, so that a drag is measured from where
    // the press began.
    if (MainActionDown() && !m_mainActionDownLastFrame)
        m_originalClickPoint = MouseFingerPosition();
    if (!UpdateGameObjectTaps_Main())
        ClearActiveGameObjectState();
    // This is stored after the taps are handled, since the drag test during a release needs the
    // value of the frame before.
    m_mainActionDownLastFrame = MainActionDown();
}

bool InputManager::UpdateGameObjectTaps_Main() {
    if (Kivo_HasPriority())
        return false;

    // What lies under the pointer is found by testing every collider of the world: without a press it is looked for
    // only to tell of a hover, while some listener could hear it.
    const bool pressed = IsDown(KeyInputID::MainAction);
    const Ref<SceneObject> under =
        pressed || IGameObjectInputListener::Alive() > 0 ? GameObjectUnderCursor() : Ref<SceneObject>();
    if (pressed && under) {
        if (InputJustPressed(KeyInputID::MainAction)) {
            m_tapTimer.Reset();
            m_activeGameObject = under;
        } else if (under == m_activeGameObject) {
            NotifyActiveObject(&IGameObjectInputListener::On_GameObject_Held);
        }
        // Sliding onto another object answers false, and the caller then clears the active one. A
        // later release notifies nobody, even if the pointer has come back.
        return under == m_activeGameObject;
    }
    // The object under the pointer is not compared here: a press still active last frame gets its
    // release even if the pointer left in this very frame.
    if (InputJustReleased(KeyInputID::MainAction) && m_activeGameObject) {
        ReleaseActiveObject();
        return true;
    }
    if (under)
        NotifyListener(under, &IGameObjectInputListener::On_GameObject_Hovered);
    return false;
}

void InputManager::ReleaseActiveObject() {
    NotifyActiveObject(&IGameObjectInputListener::On_GameObject_Released);
    // The timer was reset at the press, so one held for the full 0.6, or moved far enough to be a
    // drag, is released without counting as a tap.
    if (m_tapTimer.Done() || MouseFingerMovementIsDrag())
        return;

    if (m_previouslyTappedObject_ForDoubleTap && m_previouslyTappedObject_ForDoubleTap == m_activeGameObject) {
        NotifyActiveObject(&IGameObjectInputListener::On_GameObject_DoubleTapped);
        ClearActiveGameObjectState();
    } else {
        NotifyActiveObject(&IGameObjectInputListener::On_GameObject_Tapped);
        m_previouslyTappedObject_ForDoubleTap = m_activeGameObject;
    }
    // Starting again at the release gives the next press its own 0.6 to begin in and still count
    // towards a double tap.
    m_tapTimer.Reset();
}

void InputManager::ClearActiveGameObjectState() {
    m_activeGameObject = nullptr;
    // The last tapped object outlives the active one until the timer runs out; clearing both at
    // once would make double taps impossible.
    if (m_tapTimer.Done())
        m_previouslyTappedObject_ForDoubleTap = nullptr;
}

void InputManager::NotifyActiveObject(void (IGameObjectInputListener::*notification)()) {
    if (m_activeGameObject) {
        NotifyListener(m_activeGameObject, notification);
        return;
    }
    GuiManager::ErrorMessage(
        "Calling into Notify_GameObject_Tapped/Released/Held/etc in InputManager, but the m_activeGameObject is null. "
        "It is expected that when these methods are called, m_activeGameObject is valid.");
}

void InputManager::FinalUpdate() {
    // Over the interface the stored position stays as it was, so the next displacement is measured
    // from the last frame spent over the world.
    if (Kivo_HasPriority())
        return;
    m_lastMouseFingerPosition = MouseFingerPosition();
    m_lastMouseFingerPositionWorldSpace = MouseFingerPositionWorldSpace();
    m_objectUnderCursor.reset();
    m_gameObjectUnderCursor.reset();
    m_zoomTouchLastFrame = m_zoomTouchThisFrame;
    if (m_fingerCount >= 2)
        m_prevZoomFingerSeparation = m_currentZoomFingerSeparation;
}

void InputManager::Update() {
    if (DebugSystem::PrintInput) {
        // A bool arrives as 0 or 1 and LogAxis skips zero, so idle inputs write nothing.
        LogAxis(InputID::Spacebar, SpacebarDown());
        LogAxis(InputID::MouseScrollWheel, Input::Wheel());
        LogAxis(InputID::MainAction, MainActionDown());
    }
    if (DebugSystem::PrintMouseCoords) {
        LogAxis(InputID::MouseX, MouseFingerFrameDisplacement().x);
        LogAxis(InputID::MouseY, MouseFingerFrameDisplacement().y);
    }
}
