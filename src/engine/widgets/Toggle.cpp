/*
 * Keeps a switch's state and its two looks in step; a click flips it and notifies, while SetOn is
 * silent unless asked.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/Button.h"

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(m_on, on) != on;
    SetActive(onLook, on);
    SetActive(offLook, !on);
    if (changed && notify)
        onChange.Raise(on);
}

void Toggle::OnCreate() {
    Object()->GetOrAddComponent<Widget>()->SetBlocksPointer(true);
    SetOn(m_on);
}

void Toggle::OnClick() {
    Button::AnyClicked().Raise();
    SetOn(!m_on, true);
}
