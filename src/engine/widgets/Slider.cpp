/*
 * Maps the pointer's x across the widget to a value from 0 to 1, which SetValue stores and shows
 * in the fill, while LateUpdate moves the thumb to it.
 */
#include "engine/widgets/Slider.h"

#include "engine/input/Input.h"

void Slider::SetValue(float value) {
    m_value = std::isnan(value) ? 0 : Math::Clamp01(value);
    if (fill)
        fill->fillAmount = m_value;
}

void Slider::OnPress(bool pressed) {
    if (pressed)
        FollowPointer();
}

void Slider::OnDrag(Vec2) {
    FollowPointer();
}

void Slider::LateUpdate() {
    if (!thumb)
        return;
    const Rect track = GetComponent<Widget>()->LocalRect();
    thumb->Object()->SetLocalPosition({Math::Lerp(track.min.x, track.max.x, m_value), track.Center().y});
}

void Slider::FollowPointer() {
    const Rect track = GetComponent<Widget>()->ScreenRect();
    const float before = m_value;
    SetValue(Math::InverseLerp(track.min.x, track.max.x, Input::MousePosition().x));
    // Only a change made by the pointer raises the event; SetValue by itself stays silent.
    if (m_value != before)
        onChange.Raise(m_value);
}
