/*
 * Builds the dialog shown on leaving a challenge and wires its buttons to three actions carried by
 * the definition. InitFromDefinition must store that definition before a press can find its
 * action. The shop, time and exit buttons share one closing path, which hands the chosen action to
 * the level controller's timer, while cancelling closes the panel and schedules nothing.
 */
#include "game/level/challenge/panels/Modal_ChallengeExit.h"

#include "game/level/challenge/ChallengeLevelController.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"

namespace {
constexpr char kExitTemplate[] = "Kivo/UIPanel_ExitChallengeLevel";
constexpr float kExitActionDelaySeconds = 1;
} // namespace

REGISTER_PANEL(kExitTemplate, Modal_ChallengeExit);

ChallengeExitDefinition::ChallengeExitDefinition(Action<> onShopClicked, Action<> onTimeClicked, Action<> onExitClicked)
    : ModalDialogDefinition(kExitTemplate),
      OnShopClicked(std::move(onShopClicked)),
      OnTimeClicked(std::move(onTimeClicked)),
      OnExitClicked(std::move(onExitClicked)) {
    CloseWithExternalTap = false;
}

void Modal_ChallengeExit::Build(PanelBuilder<Modal_ChallengeExit>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Script/Challenge_Exit_Title", &Modal_ChallengeExit::OnCancelClicked);
    body.Text("Script/Challenge_Exit_Body");
    const UiNode help = body.Row();
    help.Button("Shop", "Script/Challenge_Exit_Shop", &Modal_ChallengeExit::OnShopClicked, ButtonStyle::Orange);
    help.Button("MoreTime", "Script/GetTime_Title", &Modal_ChallengeExit::OnBuyTimeClicked);
    body.Button("ExitAnyway", "Script/Challenge_Exit_Anyway", &Modal_ChallengeExit::OnExitAnywayClicked,
                ButtonStyle::Red);
}

void Modal_ChallengeExit::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    _definition = definition.As<ChallengeExitDefinition>();
}

void Modal_ChallengeExit::OnCancelClicked() {
    ClickCloseBtnEvent();
}

// The member pointer picks which of the definition's actions to run, so one body serves three
// buttons.
void Modal_ChallengeExit::CloseThen(Action<> ChallengeExitDefinition::* action) {
    if (IsClosing())
        return;
    // The level controller holds the delay, so the action can come a second after this panel
    // starts to close. Without a controller or a definition the panel still closes, but no action
    // is scheduled.
    if (const auto clock = ChallengeLevelController::Instance(); clock && _definition)
        clock->After(kExitActionDelaySeconds, (*_definition).*action);
    ClickCloseBtnEvent();
}
