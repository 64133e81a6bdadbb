#pragma once

// The main panel's guide mask. It darkens the screen and shows a copy of one control above the shade, with an arrow
// or a tapping finger.
class Component_MainUIMask : public Component {
public:
    static void Build(PanelBuilder<Component_MainUIMask>& ui);

    void SetForceUIWithArrow(Ref<SceneObject> control);
    using Hole = std::vector<Vec2>; // four world points around the control; any other count keeps the last hole

    // The finger taps half the hole's height below the control's centre.
    void SetForceUIWithFinger(Ref<SceneObject> control, const Hole& hole);
    // The finger glides from one world point to the other, over and over.
    void SetMoveTwoTarget(Vec3 start, Vec3 end);
    // A touch on the shade counts as following the guide when it lies within the real control.
    void TouchMask();
    void Event_TouchHomeAreaButton();
    void Event_TouchLevelStarCondition();

    bool IsTouchMask() const { return m_isTouchMask; }
    bool TimesEnd() const { return PlayTimes > 2; }

    void OnDisable() override;

    int PlayTimes = 0; // finished rounds of the finger

private:
    void ResetFinger();
    void BeginForcing(Ref<SceneObject> control, void (Component_MainUIMask::*tapped)());
    Routine TapWithFinger();
    Routine GlideFinger(Vec3 start, Vec3 end);

    Ref<SceneObject> m_pointer;
    Ref<SceneObject> FingerTF;
    Ref<SceneObject> arrowTF;
    Ref<Image> m_ripple;
    Ref<SceneObject> forceUIComponent;
    Ref<SceneObject> m_copy;
    Hole polys;
    bool m_isTouchMask = false;
};
