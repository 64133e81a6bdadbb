#pragma once

#include "engine/widgets/Widget.h"

// A switch that a click on its object's widget flips.
class Toggle : public Component {
public:
    Event<bool> onChange;
    // Active while it is on, and while it is off.
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;

    bool IsOn() const { return m_on; }
    void SetOn(bool on, bool notify = false);

    void OnCreate() override;
    void OnClick() override;

private:
    bool m_on = false;
};
