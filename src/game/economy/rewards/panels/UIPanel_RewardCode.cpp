/*
 * Builds the dialog for typing a code; submitting the field and pressing the button both end in
 * OnBtnClick, which hands the text to RewardCodeSystem.
 */
#include "game/economy/rewards/panels/UIPanel_RewardCode.h"

#include "game/core/play/PlayState.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"

REGISTER_PANEL("Kivo/UIPanel_RewardCode", UIPanel_RewardCode);

void UIPanel_RewardCode::Build(PanelBuilder<UIPanel_RewardCode>& ui) {
    const UiNode body = ui.Dialog("Dialogs/Redemption_Code", &PopupUIBase::ClickCloseBtnEvent).Gap(36);
    body.Image("Gift", "Icon_Gift", 150);
    ui->uiInput = body.TextInput("Code", "Dialogs/Redemption_Code/InputTip");
    ui->uiInput->onSubmit.Add(ui.Panel(), [panel = ui.Panel()](const std::string&) { panel->OnBtnClick(); });
    body.Button("Claim", "Dialogs/Redemption_Code/Claim", &UIPanel_RewardCode::OnBtnClick);
}

void UIPanel_RewardCode::OnBtnClick() {
    // Stops before the progress bar is shown, so an empty field or a closing panel does not leave
    // it up with no request behind it.
    if (uiInput->GetText().empty() || IsClosing())
        return;
    ZentaSdk::Instance()->ShowProgressBar();
    RewardCodeSystem::Instance()->Ask(uiInput->GetText());
}
