/*
 * Builds and fills a popup that states a goal as a count with one or two lines of text. Build
 * creates the labels and stores them in the panel; InitFromDefinition writes into them, so Build
 * has to run first.
 */
#include "game/world/info/panels/GoalFog_InfoPanel.h"

namespace {

// Shared by the registration and the definition's constructor, so the two can't name different
// panels.
constexpr const char* kGoalFogPanel = "Kivo/UIPanel_GoalFogInfo";

} // namespace

REGISTER_PANEL(kGoalFogPanel, GoalFog_InfoPanel);

ModalDefinition_GoalFogInfo::ModalDefinition_GoalFogInfo(std::string count, std::string text, std::string text2)
    : ModalDialogDefinition(kGoalFogPanel),
      objectiveCount(std::move(count)),
      goalText(std::move(text)),
      goalText2(std::move(text2)) {}

void GoalFog_InfoPanel::Build(PanelBuilder<GoalFog_InfoPanel>& ui) {
    const UiNode body = ui.Dialog("UI/GoalFog/Title", &GoalFog_InfoPanel::ClickCloseBtnEvent, 780);
    body.Image("Fog", "Fog_Purple", 220);
    body.Text("UI/GoalFog/Body", "Hint");
    ui->FogGoals_GoalText = body.Text("", "Goal");
    const UiNode tally = body.Well("Tally").AsRow().Gap(Theme::kGap);
    tally.Image("Power", "Icon_Power", 70);
    ui->FogGoals_GoalText2 = tally.Label("Measure");
    ui->FogGoals_ObjectiveCount = tally.Number("Count").FontSize(Theme::kHeadingText);
    body.Button("Okay", "Script/Button_GotIt", &GoalFog_InfoPanel::ClickCloseBtnEvent);
}

void GoalFog_InfoPanel::InitPanel() {
    PopupUIBase::InitPanel();
    // A tap on the mask runs the same handler as the Okay button.
    SetMaskAction(&GoalFog_InfoPanel::ClickCloseBtnEvent);
}

void GoalFog_InfoPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto goal = definition.As<ModalDefinition_GoalFogInfo>();
    // A definition of another type leaves the labels as Build made them.
    if (!goal)
        return;
    FogGoals_ObjectiveCount->SetText(goal->objectiveCount);
    FogGoals_GoalText->SetText(goal->goalText);
    // When both texts are equal the upper line is hidden, so the same words don't appear twice.
    FogGoals_GoalText->Object()->SetActive(goal->goalText != goal->goalText2);
    FogGoals_GoalText2->SetText(goal->goalText2);
}
