/*
 * Two small dialogs about reward videos, opened by their registered panel names. The chalice offer
 * takes its callback from the definition and either runs it on Confirm or reports a cancel; the
 * failure notice runs the callback given to Show when Okay is pressed, then plays its hiding
 * transition.
 */
#include "game/services/ads/AdNotices.h"

#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"

REGISTER_PANEL("Kivo/UIPanel_EarnChalice", Component_Kivo_ModalEarnChalice);

void Component_Kivo_ModalEarnChalice::Build(PanelBuilder<Component_Kivo_ModalEarnChalice>& ui) {
    auto body = ui.Dialog("Script/RV_VideoRewards_Button", &Component_Kivo_ModalEarnChalice::Cancel);
    body.Image("Icon", "Icon_Ad", 150);
    body.Text("Script/RV_EarnChalice_Body");
    body.Button("Confirm", "Script/RV_Watch", &Component_Kivo_ModalEarnChalice::Confirm);
}

void Component_Kivo_ModalEarnChalice::InitPanel() {
    PopupUIBase::InitPanel();
    // A tap on the mask goes through Cancel too, so it is reported like the dialog's own close
    // button.
    SetMaskAction(&Component_Kivo_ModalEarnChalice::Cancel);
}

void Component_Kivo_ModalEarnChalice::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    _confirmCallback = definition->ConfirmCallback;
}

void Component_Kivo_ModalEarnChalice::Confirm() {
    // The field is emptied before the callback runs, so one opening cannot run it twice. Confirm
    // then calls Hide, not Cancel, which keeps the cancel event out of the funnel.
    std::exchange(_confirmCallback, {})();
    Hide();
}

void Component_Kivo_ModalEarnChalice::Cancel() {
    Hide();
    ZoAnalyticsHelper::SendRewardedFunnelEvent("chalice", "cancel");
}

void Component_Kivo_ModalEarnChalice::Hide() {
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

REGISTER_PANEL("Kivo/VideoFailed", Component_Kivo_VideoFailed);

void Component_Kivo_VideoFailed::Build(PanelBuilder<Component_Kivo_VideoFailed>& ui) {
    ui->transition = ui.Add<Component_Kivo_UITransition>();
    auto body = ui.Dialog("Script/RV_VideoFailed_Header");
    body.Text("Script/RV_VideoFailed_Body");
    body.Button("Okay", "Script/Button_Okay", &Component_Kivo_VideoFailed::OnOkay);
}

void Component_Kivo_VideoFailed::OnOkay() {
    std::exchange(callback, {})();
    transition->Hide();
}
