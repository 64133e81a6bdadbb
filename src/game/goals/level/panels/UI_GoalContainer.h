#pragma once

#include "game/goals/level/GoalManager.h"

class Component_Kivo_GoalProgressPopup;
class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_UITransition;
class UI_GoalInfo;
class Goal;

// The HUD's three goal slots and their shared information panel.
class UI_GoalContainer : public Component {
public:
    static constexpr int k_slotCount = GoalManager::HudSlots::k_slotCount;

    static void Build(PanelBuilder<UI_GoalContainer>& ui);

    static Vec2 SlotPosition(int slot);

    void ShowSlot(int slot, const Goal& goal, bool isNew);
    void HideSlot(int slot);
    void StarTallyTapped();
    void Goal1_InfoPanelToggle();
    void Goal2_InfoPanelToggle();
    void Goal3_InfoPanelToggle();
    void ClickEventGoalProgressBtn();

    std::vector<Ref<SceneObject>> GoalButtons_Empty;
    std::vector<Ref<SceneObject>> GoalButtons_Full;
    std::vector<Ref<SceneObject>> GoalStarNewLabels;
    std::vector<Ref<Component_Kivo_GoalProgressPopup>> GoalProgressPopups;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> icons;
    std::vector<Ref<Label>> iconLabels;
    Ref<UI_GoalInfo> goalInfoPanel;
    Ref<Label> EventMissionProgressLabel;
    Ref<Slider> EventMissionProgressBar;
};

// The small note that slides out beside a slot when its goal advances.
class Component_Kivo_GoalProgressPopup : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_GoalProgressPopup>& ui);
    void Show(const std::string& countText, bool isComplete);
    void Hide();
    // Where the note lies in the world, laid out for its present text.
    Rect Area() const;

private:
    Ref<Label> m_labelCount;
    Ref<Component_Kivo_UITransition> m_transition;
};
