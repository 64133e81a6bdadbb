#pragma once

#include "game/core/time/Timer.h"

// The main panel's guide mask. It darkens the screen and shows a copy of one control above the shade, with an arrow
// or a tapping finger.
class Component_MainUIMask : public Component {
public:
    static void Build(PanelBuilder<Component_MainUIMask>& ui);

    void SetForceUIWithArrow(Ref<SceneObject> control);
    void SetForceUIWithFinger(Ref<SceneObject> control, const std::vector<Vec2>& hole);
    void SetMoveTwoTarget(Vec3 start, Vec3 end);
    void Event_TouchHomeAreaButton();
    void Event_TouchLevelStarCondition();
    void TouchMask();

    bool IsTouchMask() const { return m_isTouchMask; }
    bool TimesEnd() const { return PlayTimes > 2; }

    void Update() override;
    void OnDisable() override { m_mode = FingerMode::None; }

    int PlayTimes = 0; // finished rounds of the finger

private:
    enum class FingerMode { None, Tap, Glide };

    void BeginForcing(Ref<SceneObject> control, bool withFinger);
    void UpdateTapping();
    void EndTapPhase();
    void UpdateGlide();
    void TiltFinger(float pressed);

    Ref<SceneObject> FingerTF;
    Ref<SceneObject> Obj_HomeAreaButtonTF;
    Ref<SceneObject> Obj_WinObjectiveTF;
    Ref<SceneObject> forceUIComponent;
    std::vector<Vec2> polys;
    FingerMode m_mode = FingerMode::None;
    Timer FingerTimer;
    Timer WaiterTimer;
    int CurentFingerTouchTimes = 0;
    bool IsFingerToucRelease = false;
    Vec3 MoveStartPosition;
    Vec3 MoveEndPosition;
    bool m_isTouchMask = false;
};
