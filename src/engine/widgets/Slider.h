#pragma once

#include "engine/widgets/Image.h"

class Label;

// A bar that shows a value from 0 to 1. When its widget blocks the pointer, dragging sets the value.
class Slider : public Component {
public:
    // Raised when the player moves it.
    Event<float> onChange;
    Ref<Image> fill;
    // Both may be empty.
    Ref<Widget> thumb;
    Ref<Label> label;

    float Value() const { return m_value; }
    void SetValue(float value);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 pixels) override;
    void LateUpdate() override;

private:
    void FollowPointer();

    float m_value = 0;
};
