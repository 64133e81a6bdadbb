#pragma once

// The screen that stands between two areas. On its second frame it asks for the area that the player is going to.
class Scene_Loading : public Component {
public:
    static inline bool enterVorivTwo = false; // the next loading screen leads to the merge mini-game
    static inline Action<> enterVorivTwoFinishCB;

    static void Build(PanelBuilder<Scene_Loading>& ui);

    void Update() override;

    Ref<Label> LoadingText;
    Ref<Label> LoadProgressText;
    Ref<Slider> m_loadProgressBar;

private:
    void GoToMiniGame();

    int _waitFrames = 0;
};
