#pragma once

// Shrinks a target while the widget on its object is held, and can let that widget
// breathe until it is first pressed.
class ScalingButton : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnPress(bool pressed) override;

    Ref<SceneObject> tweenTarget; // Its own object when left empty.
    bool _manualTag = false;      // saveScale is given, and not read from the target.
    Vec3 saveScale{1, 1, 1};
    bool needBreath = false;

protected:
    virtual Vec3 BreathScale() const { return Vec3::One(); }

    TweenHandle anim;
};

class UIButtonScale_Vgui : public ScalingButton {};

namespace Oxa::UIExtension {

// Breathes about its rest scale, returns to that when disabled, and can take presses a little way off.
class UIButtonScale : public ScalingButton {
public:
    void OnCreate() override;
    void OnDisable() override;

    bool needRaycastPadding = false;

private:
    Vec3 BreathScale() const override { return saveScale; }
};

} // namespace Oxa::UIExtension
