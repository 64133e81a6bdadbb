#pragma once

// Lets a button breathe until it is first pressed. The dip of the press itself is the Button's.
class UIButtonScale : public Component {
public:
    void OnCreate() override { saveScale = Object()->LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { Rest(); }
    void OnPress(bool /*pressed*/) override { Rest(); }

    bool needBreath = true;

private:
    void Rest();

    Vec3 saveScale{1, 1, 1};
    TweenHandle anim;
};

using UIButtonScale_Vgui = UIButtonScale;
