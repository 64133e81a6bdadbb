#pragma once

#include "game/core/time/Timer.h"

class Cell;
class DrawnObject;

NAMED_ENUM(KeyInputID, MainAction = 0, Spacebar = 1);
NAMED_ENUM(InputID, MainAction = 0, Spacebar = 1, MouseX = 2, MouseY = 3, MouseScrollWheel = 4);

// Implemented by world components that want pointer events on their collider. The listeners alive are counted, so
// that the pointer's hover, which tests every collider of the world, is looked for only while one could hear it.
class IGameObjectInputListener {
public:
    IGameObjectInputListener() { ++s_alive; }
    IGameObjectInputListener(const IGameObjectInputListener&) { ++s_alive; }
    IGameObjectInputListener& operator=(const IGameObjectInputListener&) = default;
    virtual ~IGameObjectInputListener() { --s_alive; }
    virtual void On_GameObject_Tapped() {}
    virtual void On_GameObject_DoubleTapped() {}
    virtual void On_GameObject_Held() {}
    virtual void On_GameObject_Released() {}
    virtual void On_GameObject_Hovered() {}

    static int Alive() { return s_alive; }

private:
    static inline int s_alive = 0;
};

// Turns touches and the mouse into the game's one pointer, the "mouse finger". Screen positions are in pixels from
// the lower-left corner. All state is class-level; the component itself only writes the developer's input log.
class InputManager : public Component {
public:
    static constexpr float kFingerZoomConversionFactor = 2.5f;
    static constexpr float k_screenInchesToInitiateObjectDrag = 0.1f;

    static inline bool allowDrag = true;
    static inline bool IsZoomDisabled = false;
    static inline int m_fingerCount = 0;

    static int MouseFingerX();
    static int MouseFingerY();
    static Vec2 MouseFingerPosition();
    static float MouseFingerXPercent();
    static float MouseFingerYPercent();
    static Vec3 MouseFingerPositionWorldSpace();
    static float MouseFingerX_WorldSpace() { return MouseFingerPositionWorldSpace().x; }
    static float MouseFingerY_WorldSpace() { return MouseFingerPositionWorldSpace().y; }
    static Vec2 Touch0Position();
    static Vec2 Touch1Position();
    static int LastMouseX() { return static_cast<int>(m_lastMouseFingerPosition.x); }
    static int LastMouseY() { return static_cast<int>(m_lastMouseFingerPosition.y); }
    static Vec2 LastMouseFingerPosition() { return m_lastMouseFingerPosition; }
    static Vec3 LastMousePositionWorldSpace() { return m_lastMouseFingerPositionWorldSpace; }
    static Vec2 MouseFingerFrameDisplacement();
    static Vec3 MouseFingerFrameDisplacementWorldSpace();
    static bool MouseFingerMovementIsDrag();
    static Ref<DrawnObject> ObjectUnderCursor();
    static Ref<SceneObject> GameObjectUnderCursor();
    static Ref<Cell> CellUnderCursor();

    static bool IsDown(KeyInputID key);
    static bool InputJustPressed(KeyInputID key);
    static bool InputJustReleased(KeyInputID key);
    static bool MainActionDown();
    static bool SpacebarDown() { return IsDown(KeyInputID::Spacebar); }

    static bool ZoomTouch_IsZooming() { return m_zoomTouchLastFrame && m_zoomTouchThisFrame; }
    static float ZoomUnits(); // positive zooms in
    static float TouchZoomChange() { return ZoomTouch_IsZooming() ? m_touchZoomChange : 0; }
    static Vec2 ZoomTouchCenter() { return m_zoomTouchCenter; }

    static Ref<SceneObject> Kivo_MouseHoveredObject();
    static Ref<SceneObject> Kivo_TouchedObject();
    static bool Kivo_HasPriority(); // the touch belongs to the interface, and the world must ignore it

    static float ScreenToInches(float pixels);
    static bool InCullingMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> (layer & 31)) & 1u; }

    static void LateUpdate_PlayingState();
    static void LateUpdate_WorldMap();
    static void FinalUpdate();
    static void PreZoom();
    static void PostZoom();
    static void ZoomSkipped() { m_panDisplacementFromZooming = {}; }

    void Update() override;

private:
    static void UpdateTouches();
    static void UpdateGameObjectTaps();
    static bool UpdateGameObjectTaps_Main(); // true while the pressed object stays the active one
    static void ReleaseActiveObject();
    static void ClearActiveGameObjectState();
    static void NotifyActiveObject(void (IGameObjectInputListener::*notification)());

    static inline std::optional<Ref<DrawnObject>> m_objectUnderCursor; // picks are cached for the frame
    static inline std::optional<Ref<SceneObject>> m_gameObjectUnderCursor;
    static inline Vec2 m_lastMouseFingerPosition;
    static inline Vec3 m_lastMouseFingerPositionWorldSpace;
    static inline float m_touchZoomChange = 0;
    static inline bool m_zoomTouchLastFrame = false;
    static inline bool m_zoomTouchThisFrame = false;
    static inline float m_currentZoomFingerSeparation = 0;
    static inline float m_prevZoomFingerSeparation = 0;
    static inline Vec2 m_zoomTouchCenter;
    static inline Vec3 m_zoomFingerCenterWorldPreZoom;
    static inline Vec3 m_panDisplacementFromZooming;
    static inline Ref<SceneObject> m_activeGameObject;
    static inline Ref<SceneObject> m_previouslyTappedObject_ForDoubleTap;
    static inline Timer m_tapTimer{0.6f};
    static inline Vec2 m_originalClickPoint;
    static inline bool m_mainActionDownLastFrame = false;
};
