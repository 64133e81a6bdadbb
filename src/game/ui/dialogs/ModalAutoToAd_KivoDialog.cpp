/*
 * Runs a countdown that ends in an ad unless the player refuses, and grants the reward when the ad
 * is over. The stored record doubles as a latch: Update, AutoToAD and Cancelled work only while it
 * is there, and the last two take it away. An opened record therefore leads to the confirm
 * callback or the close callback, not to both.
 */
#include "game/ui/dialogs/ModalAutoToAd_KivoDialog.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/CurrencyWallet.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/text/GuiManager.h"

REGISTER_PANEL("Kivo/UIPanel_AutoToAd", ModalAutoToAd_KivoDialog);

void ModalAutoToAd_KivoDialog::Build(PanelBuilder<ModalAutoToAd_KivoDialog>& ui) {
    const UiNode body = ui.TitledDialog(&ModalAutoToAd_KivoDialog::Cancelled);
    ui->m_header = ui.Find("Title");
    body.Image("Icon", "Icon_Ad", 150);
    ui->m_body = body.Text("", "Body");
    const UiNode buttons = body.Row("Buttons").Gap(40);
    ui->m_GoOutLabel = buttons.Button("Refuse", "", &ModalAutoToAd_KivoDialog::Cancelled, ButtonStyle::Blue);
    ui->m_AutoADLabel = buttons.Button("Play", "", &ModalAutoToAd_KivoDialog::AutoToAD);
}

void ModalAutoToAd_KivoDialog::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // The member keeps the record for Update and the buttons. With a record of another type it is
    // null, so no countdown runs and the buttons only close the dialog.
    const auto record = modalAutoAdDefinition = definition.As<ModalAutoToAdDefinition>();
    if (!record)
        return;
    m_header->SetText(record->HeaderText);
    m_body->SetText(record->BodyText);
    m_GoOutLabel->SetText(record->leftLabel);
    // The label drops fractions, so the extra half second keeps the full number visible at first.
    // A delay of 3 starts at 3.5, shows 3 until the time falls below 3, and ends after 3.5
    // seconds.
    m_secondsLeft = record->DelayTime + 0.5f;
    if (!record->ConfirmCallback)
        GuiManager::ErrorMessage("A purchase confirmation callback must be passed in to the Purchase Confirmation "
                                 "Modal dialog. Currently, null is being passed.");
}

void ModalAutoToAd_KivoDialog::Update() {
    if (!modalAutoAdDefinition || IsClosing())
        return;
    m_secondsLeft -= Time::Delta();
    // The text is made anew from the record each time, because the label loses its "{0}" with the
    // first replacement.
    m_AutoADLabel->SetText(
        Text::Replace(modalAutoAdDefinition->rightLabel, "{0}", ToText(static_cast<int>(m_secondsLeft))));
    if (m_secondsLeft <= 0)
        AutoToAD();
}

void ModalAutoToAd_KivoDialog::AutoToAD() {
    // Reached by the button and by the countdown. Taking the record stops a second ad if both come
    // close together.
    if (const auto record = IsClosing() ? nullptr : std::exchange(modalAutoAdDefinition, {})) {
        // The lambda copies the reward type and does not touch the dialog, which may be gone when
        // the ad ends.
        AdManager::PlayInterstitial(
            ADTag::AutoInterstitial, [reward = record->adRewardType] { OnPlayingAdEnd(reward); }, record->useIntervel,
            record->adID, record->reocrdWatchTimes);
        record->ConfirmCallback();
    }
    ClickCloseBtnEvent();
}

// Once AutoToAD has taken the record, this only closes the dialog.
void ModalAutoToAd_KivoDialog::Cancelled() {
    if (const auto record = std::exchange(modalAutoAdDefinition, {}))
        record->CloseCallback();
    ClickCloseBtnEvent();
}

// Premium_2 grants 2 of the premium currency and Energy grants 1 energy. Other reward types grant
// nothing.
void ModalAutoToAd_KivoDialog::OnPlayingAdEnd(ADRewardType reward) {
    if (reward == ADRewardType::Premium_2) {
        CurrencyWallet::Grant(CurrencyID::Premium, 2, EnumEconEarnType::AD_AUTO);
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    } else if (reward == ADRewardType::Energy) {
        CurrencyWallet::Grant(CurrencyID::Energy, 1, std::string("AD_AUTO"));
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Energy);
    }
}
