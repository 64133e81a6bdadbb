#pragma once

class Component_MonsterHome;

// The watch-a-video button on a home's sleep bar, offered in the player's first days.
class Component_SleepingBar : public Component {
public:
    void OnEnable() override { timer = k_checkIntervalSeconds; }
    void Update() override;
    void OnRewardedButtonClicked();
    void ShowRewardBtn(Ref<Component_MonsterHome> home) { showingForHome = home; }
    void HideRewardedVideoButton();
    void RefreshShowState();
    static bool First3Day();

    Ref<SceneObject> rewardedVideoButton;
    Ref<Component_MonsterHome> showingForHome;

private:
    static constexpr float k_checkIntervalSeconds = 30;

    float timer = k_checkIntervalSeconds;
};
