#pragma once

// The HUD's clock of a challenge level. In its last quarter it turns into a button that sells more time.
class Component_Kivo_LevelTimer : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_LevelTimer>& ui);
    static std::string FormatTimeSpan(float seconds);
    static std::string FormatTimeSpan(TimeSpan span);

    void SetTimerValue(float currentTimeInSeconds, float totalTimeInseconds, bool isPaused);
    void OnTimerClicked();

private:
    Ref<Button> btn;
    Ref<SceneObject> PlusButtonTransform;
    Ref<Label> TimerLabel;
    Ref<Slider> m_slider;
    bool isBuyTimeActive = false;
};
