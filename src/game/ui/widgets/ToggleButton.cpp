/*
 * Turn stores the state and redraws sprites and label from it; a press goes through Turn with the
 * opposite state.
 */
#include "game/ui/widgets/ToggleButton.h"

#include "game/ui/text/ScriptLocalization.h"

void ToggleButton::Turn(bool turnOn) {
    m_isOn = turnOn;
    SetActive(m_buttonSpriteOn, turnOn);
    SetActive(m_buttonSpriteOff, !turnOn);
    if (!showLabel)
        return;
    // One call writes one label; the other keeps its text.
    const Ref<Label> label = !turnOn && m_OffText ? m_OffText : m_OnText;
    if (label)
        label->SetText(ScriptLocalization::Get(turnOn ? OnText : OffText) + (ShowElipsisAfterText ? "..." : ""));
    else
        Log::Error("The switch has no label: " + Object()->Path());
}

void ToggleButton::Event_ToggledByUIButton() {
    if (ToggleOnPress)
        Turn(!m_isOn);
}
