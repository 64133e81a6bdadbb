/*
 * Offers more challenge time, for gems or for an ad. InitFromDefinition takes two callbacks from
 * the definition, and the cost and seconds from the controller. Buying runs confirmCB and closes
 * the dialog only if the clock gained time; cancelling hides the dialog and then runs closeCB. The
 * ad path grants its time straight to the controller and runs neither callback.
 */
#include "game/level/challenge/panels/Component_Kivo_ModalBuyTime.h"

#include "game/core/data/CurrencyID.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_BuyMoreTime", Component_Kivo_ModalBuyTime);

void Component_Kivo_ModalBuyTime::Build(PanelBuilder<Component_Kivo_ModalBuyTime>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Script/GetTime_Title", &Component_Kivo_ModalBuyTime::OnCancel);
    body.Image("Clock", "Icon_Clock", 200);
    ui->TimeAddedLabel = body.Heading("", "TimeAdded");
    ui->SpecialFreeBadge = body.Text("Script/GetTime_FirstIsFree", "FreeBadge").Tint(Theme::kGood);
    const UiNode buttons = body.Row();
    buttons.Button("WatchAd", "Script/GetTime_WatchAd", &Component_Kivo_ModalBuyTime::Click_AdButton,
                   ButtonStyle::Blue);
    ui->m_buyButton = buttons.PriceButton("Buy", &Component_Kivo_ModalBuyTime::OnConfirm);
}

// Picks a phrase that leaves out zero parts: 45 gives seconds only, 90 gives 1 minute and 30
// seconds, 60 the singular minute and 120 the plural with 2.
std::string Component_Kivo_ModalBuyTime::TimeAddedText(int seconds) {
    const int minutes = seconds / 60;
    if (minutes == 0)
        return Format(ScriptLocalization::Get("Script/GetTime_HowMuch"), seconds);
    if (seconds % 60 != 0)
        return Format(ScriptLocalization::Get("Script/GetTime_HowMuch_MinutesSeconds"), minutes, seconds % 60);
    const char* term = minutes == 1 ? "Script/GetTime_HowMuch_JustMinute" : "Script/GetTime_HowMuch_JustMinutes";
    return Format(ScriptLocalization::Get(term), minutes);
}

void Component_Kivo_ModalBuyTime::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    confirmCB = definition->ConfirmCallback;
    closeCB = definition->CloseCallback;
    const Ref<ChallengeLevelController> clock = ChallengeLevelController::Instance();
    const int cost = clock->GetTimeBoostCost();
    SpecialFreeBadge->SetActive(cost == 0);
    // A free boost shows the usual first price between [s] tags in place of a zero, next to the
    // free badge.
    if (cost == 0)
        m_buyButton->SetPrice(Format("[s] {0} [/s]", ChallengeLevelController::kFirstBoostCost),
                              GameUi::CurrencyPicture(CurrencyID::Premium));
    else
        GameUi::SetPrice(m_buyButton, CurrencyID::Premium, cost);
    // The cast drops any fraction of a second.
    TimeAddedLabel->SetText(TimeAddedText(static_cast<int>(clock->GetTimeAwarded())));
}

// The dialog stays when the gems are short: with the time up, there would be no way back to it.
void Component_Kivo_ModalBuyTime::OnConfirm() {
    // A second click while the dialog is closing must not buy again.
    if (IsClosing())
        return;
    // confirmCB returns nothing, so success is read from the clock: 20 seconds before and 50 after
    // closes the dialog, 20 and 20 keeps it open. This works only if the callback adds the time
    // before it returns.
    const float timeBefore = ChallengeLevelController::Instance()->TimeLeftInSeconds();
    confirmCB();
    if (ChallengeLevelController::Instance()->TimeLeftInSeconds() > timeBefore)
        Hide();
}

// The close button and ClickCloseBtnEvent both end here, and the guard keeps closeCB from running
// twice.
void Component_Kivo_ModalBuyTime::OnCancel() {
    if (IsClosing())
        return;
    // The dialog is told to hide before closeCB runs, so the callback finds it already on its way
    // out.
    Hide();
    closeCB();
}

void Component_Kivo_ModalBuyTime::Hide() {
    UIManager::Instance()->HideUI(this);
}

void Component_Kivo_ModalBuyTime::Click_AdButton() {
    constexpr float kSecondsPerAd = 15;
    // Runs later, from the ad panel's data. It captures the controller and not this dialog, and
    // checks that the controller is still there, since the level may have ended meanwhile.
    const auto grant = [clock = ChallengeLevelController::Instance()] {
        if (!clock)
            return;
        // Clears the panels before the time is added, so the player is back at the board when the
        // clock gains its seconds.
        UIManager::Instance()->HideAllUI();
        clock->GrantBoost(kSecondsPerAd);
    };
    UIManager::Show(
        MakeShared<UIPanelData_AD>(ScriptLocalization::Get("SceneUI/AD/AddTime/Desc"), ADTag::AddChallengeTime, grant));
}
