#pragma once

class Component_Kivo_DrawnObjectIcon;
class Goal;

// The panel that explains the goal of the tapped slot, with its reward and the price of skipping it.
class UI_GoalInfo : public Component {
public:
    static void Build(PanelBuilder<UI_GoalInfo>& ui);

    void Fill(int goalIndex, const Shared<Goal>& goal);
    void SkipQuest();
    void SkipQuest_WatchAD() {}
    void OnNextQuestClick();
    // Where the card is drawn, in screen pixels, while it is open.
    std::optional<Rect> OpenCardScreenRect() const;

    Ref<SceneObject> Universal_Goals_InfoPanel;

private:
    void FillTexts(int goalIndex, const Goal& goal);
    void FillReward(const Goal& goal);

    Ref<Widget> m_card;
    Ref<SceneObject> Universal_Goals_CompleteStamp;
    Ref<SceneObject> GoalIcon_Container;
    Ref<Component_Kivo_DrawnObjectIcon> GoalIcon_DrawnObject;
    Ref<Label> Universal_Goals_GoalTitle;
    Ref<Label> Universal_Goals_ObjectiveCount;
    Ref<Label> Universal_Goals_GoalText;
    Ref<Label> Universal_Goals_GoalTextWide;
    Ref<Label> Universal_Goals_HelpText;
    Ref<SceneObject> Universal_Goals_RewardContainerObj;
    Ref<Label> Universal_Goals_RewardItemName;
    Ref<Component_Kivo_DrawnObjectIcon> UniversalGoals_RewardIcon_DrawnObject;
    Ref<SceneObject> Universal_Goals_NextGoalButton;
    Ref<PriceButton> m_skipButton;
    Ref<SceneObject> SkipQuestPanel;
};
