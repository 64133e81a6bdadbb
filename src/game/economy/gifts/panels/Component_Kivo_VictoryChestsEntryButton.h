#pragma once

class Label;
class Slider;

// The chest room's HUD entry: one small chest a slot, the unlocking chest's countdown, and "new" or "ready".
class Component_Kivo_VictoryChestsEntryButton : public Component {
public:
    static constexpr const char* kRoomPanel = "Kivo/UIPanel_VictoryChestRoom";

    // Fills the entry's button with its slots, bar and labels.
    static Ref<Component_Kivo_VictoryChestsEntryButton> Build(const UiNode& button);

    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool CheckActiveState();
    void UpdateStatus();
    void Event_Pressed();

    static void ShowChestHUD(bool shouldShowInLevel, bool showFront);
    static void RefreshMainPanelChestBtn();
    static Ref<SceneObject> GetChestTransform();

    std::vector<Ref<SceneObject>> m_victoryChestsReady;
    std::vector<Ref<SceneObject>> m_victoryChestsIdleLocked;
    std::vector<Ref<SceneObject>> m_victoryChests_Unlocking;
    Ref<Slider> slider;
    Ref<Label> labelTimer;
    Ref<Label> labelNew;
    Ref<Label> labelReady;
    bool wasJustUnlocking = false;
    static inline bool isButtonActive = true;
    // What the HUD answers as it stands up: its entry, or none while there is no HUD.
    static inline std::function<Ref<Component_Kivo_VictoryChestsEntryButton>()> HudButton;
    // What the HUD hears as the entry shows: whether it stands in front of the panels.
    static inline Event<bool> OnDepthChosen;

private:
    void OnServerTime(bool dirty);
    static Ref<Component_Kivo_VictoryChestsEntryButton> Current();
    static void Hide();
    static void RunTip();
};
