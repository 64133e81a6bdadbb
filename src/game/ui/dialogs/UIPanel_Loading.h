#pragma once

// The screen that covers the HUD while an area changes.
class UIPanel_Loading : public Component {
public:
    static void Build(PanelBuilder<UIPanel_Loading>& ui);
    // A second call while it shows changes nothing.
    void ShowLoadTransition(const std::string& loadingText);
    void HideLoadTransition();

    Ref<Label> LoadTransitionProgressLabel;
    Ref<Slider> LoadTransitionProgressBar;
    Ref<SceneObject> LoadTransitionScreen;
    Ref<Label> LoadTransitionLabel;
    bool m_showLoading = false;
};
