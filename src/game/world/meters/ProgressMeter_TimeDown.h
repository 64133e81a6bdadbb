#pragma once

NAMED_ENUM(TimeDownEndStateID, KillMeter = 0, ShowExpired = 1);

// Makes a bar show a countdown. It does not count by itself: the bar's owner writes the times once a second.
class ProgressMeter_TimeDown : public Component {
public:
    static void Build(Ref<SceneObject> root, const std::string& headerTerm);
    static float ProgressValue(float secondsLeft, float duration) { return duration == 0 ? 1 : secondsLeft / duration; }

    void LateUpdate() override;
    void SetExpiredState();

    Ref<Label> m_label_header;
    float m_secondsLeft = 0;
    float m_duration = 0;
    TimeDownEndStateID m_endState = TimeDownEndStateID::ShowExpired;
    bool m_expired = false;

private:
    void Expire();

    Ref<Slider> m_slider;
    Ref<SceneObject> m_clock;
    Ref<SceneObject> m_skull;
    float countDownTimer = 1;
};
