#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

// Opens the popup that explains the goal of a fog area.
class ModalDefinition_GoalFogInfo : public ModalDialogDefinition {
public:
    ModalDefinition_GoalFogInfo(std::string count, std::string text, std::string text2);

    std::string objectiveCount;
    std::string goalText;
    std::string goalText2;
};

// Tells the player what it takes to open a fog area.
class GoalFog_InfoPanel : public PopupUIBase {
public:
    static void Build(PanelBuilder<GoalFog_InfoPanel>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    Ref<Label> FogGoals_ObjectiveCount;
    Ref<Label> FogGoals_GoalText;
    Ref<Label> FogGoals_GoalText2;
};
