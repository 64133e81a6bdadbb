/*
 * Turns the pointer's presses and clicks on a widget into events. OnPress draws the dip and raises
 * onPress, and OnClick raises the shared event before the button's own; both events are held back
 * while the button is not interactable.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Label.h"

Event<>& Button::AnyClicked() {
    static Event<> clicked;
    return clicked;
}

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (const Ref<Widget> widget = GetComponent<Widget>(); widget && animates)
        widget->SetGrey(!interactable);
}

void Button::SetOnClick(Action<> action) {
    onClick.Clear();
    onClick.Add(std::move(action));
}

Ref<Label> Button::Caption() const {
    return GetComponentInChildren<Label>(true);
}

void Button::OnCreate() {
    Object()->GetOrAddComponent<Widget>()->SetBlocksPointer(true);
}

void Button::OnPress(bool pressed) {
    // Called for the release as well, so a button that was disabled while held still comes back
    // up.
    Dip(pressed && m_interactable && animates);
    if (m_interactable)
        onPress.Raise(pressed);
}

void Button::OnClick() {
    if (!m_interactable)
        return;
    if (animates)
        AnyClicked().Raise();
    onClick.Raise();
}

void Button::CloneOnto(SceneObject& copy) const {
    // The dip is not copied: a copy of a held button starts out undipped.
    Button& button = *copy.AddComponent<Button>();
    button.onClick = onClick;
    button.onPress = onPress;
    button.animates = animates;
    button.m_interactable = m_interactable;
}

// The dip is only drawn: the object's scale stays free for tweens, and the area that takes the release does not shrink.
void Button::Dip(bool down) {
    constexpr float kDippedScale = 0.93f;
    if (std::exchange(m_dipped, down) == down)
        return;
    if (const Ref<Widget> widget = GetComponent<Widget>())
        widget->drawnScale = down ? kDippedScale : 1;
}
