#pragma once

#include "game/core/play/GameStateID.h"
#include "game/core/time/Timer.h"

#include <optional>

class Component_ShakeWatcher;
class DrawnObject;
class SaveData_Camera;

NAMED_ENUM(CameraStateID, Idle = 0, PreDragBuffer = 1, Drag = 2, DragResidual = 3, GlideToFollowTarget = 4, Follow = 5,
           JumpToObject = 6, JumpToPosition = 7, GlideToPosition = 8);

// Steers the world camera of a scene: drags with their after-glide, glides and jumps, following, edge scrolling, zoom
// and the area's bounds. Class-level queries speak of the current scene's camera.
class CameraManager : public Component {
public:
    // Raised as a finger pulls at a locked camera, and as it stops: the HUD's lock shakes meanwhile.
    static inline Event<bool> OnPulledWhileLocked;
    // Whether the guide holds the camera still, before the player first enters a level, as the guide answers from
    // the start of the program.
    static inline std::function<bool()> GuideHoldsTheCamera;

    static constexpr float k_zoomNarrowest_InLevel = 1.0f;
    static constexpr float k_zoomWidest_InLevel = 12.0f;
    static constexpr float k_zoomWidest_InPuzzleEvent = 4.72f;
    static constexpr float k_zoomNarrowest_WorldMap = 3.0f;
    static constexpr float k_zoomWidest_WorldMap = 3.0f;
    static constexpr float k_SwoopDistanceRatioToCoverPer60thSecond = 0.075f;

    static inline const std::map<SceneID, float> s_residualDragTimesPerScene = {{SceneID::Scene_Level, 0.5f},
                                                                                {SceneID::Scene_WorldMap, 1.5f}};

    static Ref<CameraManager> Instance() { return s_instance; }
    static Ref<::Camera> Camera();
    static Ref<::Camera> Kivo_SceneCamera() { return Camera(); }
    static Ref<::Camera> UIVFX_Camera();
    static Ref<Component_ShakeWatcher> ShakeHandler();

    static Vec3 Position();
    static Vec2 Position2D() { return {X(), Y()}; }
    static float X() { return Position().x; }
    static float Y() { return Position().y; }
    static float Z() { return Position().z; }
    static void SetPosition(Vec3 position);
    static float Zoom(); // half the visible world height
    static void SetZoom(float zoom);
    static float ZoomCounteractionScale();
    static Vec2 ScreenSizeInWorldCoords();
    static Vec2 ScreenCenterWorldCoords();
    static float ScreenWidthHeightFactorInWorldCoords();
    static float ScreenLengthToWorldLength(float pixels);
    // Keeps the player from panning and zooming while a tutorial or a cinematic steers.
    static void SetLocked(bool locked);

    void OnCreate() override;

    CameraStateID CurrentState() const { return State; }
    bool CameraBeingDragged() const { return State == CameraStateID::Drag; }
    bool CameraInPreDragBuffer() const { return State == CameraStateID::PreDragBuffer; }
    bool IsUserInputState() const;
    float HorizontalLockYPos() const;

    void SetFollowTarget(Ref<DrawnObject> target, bool useGlide = true);
    void ClearFollowTarget();
    void CenterOn(Ref<DrawnObject> target);
    void CenterAt(float worldX, float worldY, Action<> onTransitionComplete = {});
    void SwoopTo(float worldX, float worldY);
    void SwoopTo(float worldX, float worldY, Action<> onTransitionComplete,
                 float swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond);
    void SwoopTo(float worldX, float worldY, int screenLeftXDeltaPx, int screenRightXDeltaPx, int screenBottomYDeltaPx,
                 int screenTopYDeltaPx);
    void SetCameraCenterOffset(int screenLeftXDeltaPx = 0, int screenRightXDeltaPx = 0, int screenBottomYDeltaPx = 0,
                               int screenTopYDeltaPx = 0);
    void ReleaseForTutor() { State = CameraStateID::Idle; }
    void SetGaussianBlur(bool openBlur);

    Shared<SaveData_Camera> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_Camera>& data);

    void LateUpdate_Custom();
    void CheckForZoom();
    void StayInBounds();

    CameraStateID State = CameraStateID::Idle;
    Ref<Component_ShakeWatcher> m_shakeHandler;
    float StartingZoom = 0;
    bool LockedToHorizontal = false;
    Bounds bounds;          // holds the camera's centre outside the camps
    Bounds m_homeBounds;    // holds the whole view in a camp
    std::vector<Vec2> poly; // world outline whose vertical middle a horizontally locked camera follows
    bool isLocked = false;
    float zoomMin = 3.02f;
    float zoomMax = k_zoomWidest_InLevel;
    float residualDragTime = 2;
    bool isHomeArea = false;
    bool isInFriendArea = false;

private:
    void ReframeForANewShape();
    void UpdateState();
    bool CheckForDrag();
    void Update_PreDragBuffer();
    void Update_Drag();
    void Update_DragResidual();
    void Update_GlideToFollowTarget();
    void Update_GlideToPosition();
    void Update_EdgeScroll();
    void DisplaceCamera(Vec3 displacement);
    void FinishTransition();
    Vec2 NearestHomeView(Vec2 center) const;
    void SpringIntoBounds();
    Vec2 TargetPoint() const;
    Vec2 FocusPoint() const;
    float OutlineMiddle(float x) const;

    static inline Ref<CameraManager> s_instance;

    Ref<::Camera> m_camera;
    float _swoopSpeed = k_SwoopDistanceRatioToCoverPer60thSecond;
    Ref<DrawnObject> m_target;
    Vec2 m_focusPoint;
    Vec2 m_centerOffset;
    Timer m_residualDragTime{1.0f};
    std::deque<Vec3> m_dragDisplacementHistory;
    Vec3 m_residualVelocityAtMouseUp;
    Vec2 m_initialDragTapLocation_Screen;
    Action<> _onCameraTransitionComplete;
    // Whether the view was last framed for a 4:3 screen; none before the first frame.
    std::optional<bool> m_framedNarrow;
};
