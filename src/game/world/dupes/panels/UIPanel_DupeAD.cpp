/*
 * Offers the copy in a glass case in return for watching a number of ads. After TakeOffer has
 * filled in the case and its item, a finished ad comes back through OnWatchADCB, which raises the
 * count and either refreshes the text or swaps in the paid case. Update runs the countdown and
 * closes the popup on expiry.
 */
#include "game/world/dupes/panels/UIPanel_DupeAD.h"

#include "game/core/time/TimerData.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"

REGISTER_PANEL("Kivo/UIPanel_DupeAD", UIPanel_DupeAD);

void UIPanel_DupeAD::Build(PanelBuilder<UIPanel_DupeAD>& ui) {
    auto body = ui.Dialog("Dialogs/ProgressionDupe_Title", &UIPanel_DupeAD::Hide);
    ui->drawnObjectIcon = body.Slot("Item", 220).Box("Icon", 180, 180).Add<Component_Kivo_DrawnObjectIcon>();
    ui->lbl_Desc = body.Text("", "Desc");
    auto clock = body.Row("Clock");
    clock.Label("Caption").Term("Dialogs/ProgressionDupe_TimerLabel");
    ui->lbl_CountDown = clock.Countdown("CountDown");
    ui->lbl_NeedCountTip = body.Label("NeedCount");
    body.Button("WatchAD", "Script/RV_Watch", &UIPanel_DupeAD::WatchAd);
}

void UIPanel_DupeAD::InitPanel() {
    PopupUIBase::InitPanel();
    // Also lets a tap on the mask close the popup, through the same Hide as the dialog.
    SetMaskAction(&UIPanel_DupeAD::Hide);
}

void UIPanel_DupeAD::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto offer = TakeOffer(definition);
    if (!offer)
        return;
    drawnObjectIcon->Show(offer->itemInCase);
    Refresh();
}

void UIPanel_DupeAD::Refresh() {
    if (!glassCase)
        return;
    // The count lives on the case and not in this popup, so reopening the offer continues it.
    // After one ad of three it reads 1/3.
    lbl_NeedCountTip->SetText(Format("[9B3708]{0}{1}/{2}[-]", ScriptLocalization::Get("Script/RV_Shop_WatchNum"),
                                     glassCase->dupeADCount, matchObjectDefinition->dupeADNumber));
    lbl_Desc->SetText(
        Format(ScriptLocalization::Get("Script/ProgressionDupe_TimerLabel"), matchObjectDefinition->Name(), "\n\n"));
}

void UIPanel_DupeAD::Update() {
    const auto timer = CaseTimer();
    if (!timer)
        return;
    if (timer->Status == EnumTimerStatus::EXPIRED)
        Hide();
    else
        lbl_CountDown->SetText(UIGlobal::GetFormatTime(static_cast<int>(timer->RemainingTime), 2));
}

void UIPanel_DupeAD::Hide() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_DupeAD::WatchAd() {
    AdManager::PlayAd(ADTag::DupeAD, Bind(this, &UIPanel_DupeAD::OnWatchADCB));
}

void UIPanel_DupeAD::OnWatchADCB() {
    // The case may have burst while the ad was playing; there is then nothing left to count on.
    if (!glassCase)
        return;
    // With 3 ads needed, the first and second callbacks just refresh the text, and the third goes
    // on to the swap.
    if (++glassCase->dupeADCount < matchObjectDefinition->dupeADNumber)
        return Refresh();
    // The exchange empties glassCase before the case is destroyed, so a further callback stops at
    // the test above.
    ZoProgressionDupeController::ReplaceWithPaidCase(std::exchange(glassCase, nullptr), matchObjectDefinition);
    Hide();
}
