#pragma once

// A headline that pops in. With a description it waits for a tap; without one it closes by itself.
class Component_VictoryPopup : public Component {
public:
    static void Build(PanelBuilder<Component_VictoryPopup>& ui);

    void Show(const std::string& titleText, const std::string& descriptionText, Action<> onPopupHidden = {});
    void Hide();
    void Update() override;

private:
    Routine PlayEntrance();

    Ref<Label> title;
    Ref<Label> description;
    Ref<SceneObject> bulletPanel;
    bool inputEnabled = false;
    bool showBulletPoints = false;
    Action<> _onPopupHidden;
};

// Marks the plate behind the score display.
class ScoreBackdrop : public Component {
public:
    static constexpr float eventLevelAlpha = 173 / 255.f;
    static constexpr float normalAlpha = 46 / 255.f;
};
