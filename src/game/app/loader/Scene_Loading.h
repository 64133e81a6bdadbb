#pragma once

// The screen that stands between two areas. On its second frame it asks for the area that the player is going to.
// While it stands, the HUD that stays on screen takes no taps: the area that its buttons act on is gone, or not there
// yet.
class Scene_Loading : public Component {
public:
    static inline bool enterVorivTwo = false; // the next loading screen leads to the merge mini-game
    static inline Action<> enterVorivTwoFinishCB;

    static void Build(PanelBuilder<Scene_Loading>& ui);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Ref<Label> LoadingText;
    Ref<Label> LoadProgressText;
    Ref<Slider> m_loadProgressBar;

private:
    void GoToMiniGame();

    int _waitFrames = 0;
};
