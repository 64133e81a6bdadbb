#pragma once

class Component_Kivo_DrawnObjectIcon;

// The bubble over the quest ship: what it asks for, how much it has, and a button to hand more over.
class Component_Kivo_DailyQuest_Progress : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_DailyQuest_Progress>& ui);

    void SetItemIcon(const std::string& itemId);
    void ShowCheckmarkIcon();
    void SetProgress(int current, int requested);
    void ToggleGiveButton(bool isShown);
    void OnClickGiveNow();

private:
    Ref<Component_Kivo_DrawnObjectIcon> itemIcon;
    Ref<SceneObject> doneCheckmark;
    Ref<Slider> m_progress;
    Ref<Button> giveNowButton;
    Ref<SceneObject> m_pip;
    Ref<Label> pipCount;
};
