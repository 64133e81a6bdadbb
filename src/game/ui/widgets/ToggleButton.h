#pragma once

// The on/off switch of the settings. It announces nothing: its panel reads isOn.
class ToggleButton : public Component {
public:
    bool isOn() const { return m_isOn; }
    bool Off() const { return !m_isOn; }
    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }
    void Turn(bool turnOn);
    void Event_ToggledByUIButton();

    Ref<SceneObject> m_buttonSpriteOn;
    Ref<SceneObject> m_buttonSpriteOff;
    Ref<Label> m_OnText;
    Ref<Label> m_OffText; // Without one, the on label serves both states.
    std::string OnText = "ScreenUI/Setting/ON";
    std::string OffText = "ScreenUI/Setting/OFF";
    bool ShowElipsisAfterText = false;
    bool ToggleOnPress = true;
    bool m_isOn = false;
    bool showLabel = true;
};
