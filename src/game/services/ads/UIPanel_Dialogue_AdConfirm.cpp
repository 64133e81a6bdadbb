/*
 * Asks the player whether to watch an ad and hands the answer to AdManager. The open record
 * carries the texts, the ad's settings and both callbacks; InitFromDefinition keeps it in m_offer
 * and shows either the plain button or the counting one. A tap, the end of the count and a cancel
 * each take the offer out of m_offer, so the first of them decides and later ones find null.
 */
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

UIPanelData_AD::UIPanelData_AD(std::string title, std::string desc, ADTag tag, bool useInterval, std::string key,
                               bool countWatches, Action<> onPlay, Action<> onCancel)
    : ModalDialogDefinition("Kivo/UIPanel_AdConfirm"),
      titleStr(std::move(title)),
      DescStr(std::move(desc)),
      clickPlayBtnCB(std::move(onPlay)),
      clickCancelBtnCB(std::move(onCancel)),
      adTag(tag),
      useIntervel(useInterval),
      adKey(std::move(key)),
      recordWatchTimes(countWatches) {}

UIPanelData_AD::UIPanelData_AD(std::string title, std::string desc, ADTag tag, Action<> onPlay, Action<> onCancel)
    : UIPanelData_AD(std::move(title), std::move(desc), tag, false, "", false, onPlay, onCancel) {}

// The title is looked up while the record is built, since the popup shows titleStr without a
// lookup of its own.
UIPanelData_AD::UIPanelData_AD(std::string desc, ADTag tag, Action<> onPlay, Action<> onCancel)
    : UIPanelData_AD(ScriptLocalization::Get("Script/RV_VideoRewards_Button"), std::move(desc), tag, onPlay, onCancel) {
}

UIPanelData_AutoAD::UIPanelData_AutoAD(std::string title, std::string desc, ADTag tag, Action<> onPlay,
                                       Action<> onCancel, bool useInterval, std::string key, bool countWatches)
    : UIPanelData_AD(std::move(title), std::move(desc), tag, useInterval, std::move(key), countWatches, onPlay,
                     onCancel) {}

REGISTER_PANEL("Kivo/UIPanel_AdConfirm", UIPanel_Dialogue_AdConfirm);

void UIPanel_Dialogue_AdConfirm::Build(PanelBuilder<UIPanel_Dialogue_AdConfirm>& ui) {
    auto body = ui.TitledDialog(&UIPanel_Dialogue_AdConfirm::Click_CancelBtn);
    ui->label_title = ui.Find("Container/Title");
    body.Image("Icon", "Icon_Ad", 150);
    ui->label_Body = body.Text("", "Body");
    auto buttons = body.Row("Buttons");
    buttons.Button("CancelBtn", "Script/RV_NoThanks", &UIPanel_Dialogue_AdConfirm::Click_CancelBtn, ButtonStyle::Blue);
    ui->OKBtn = buttons.Button("OKBtn", "Script/RV_Watch", &UIPanel_Dialogue_AdConfirm::Click_OKBtn);
    // A tap on the counting button plays the rewarded ad at once; the end of the count does not.
    const UiNode autoButton = buttons.Button("AutoADBtn", "", &UIPanel_Dialogue_AdConfirm::Click_OKBtn).Hidden();
    // One node serves twice: as the object to show or hide, and as the label that takes the count.
    ui->AutoADBtn = autoButton;
    ui->AutoADLabel = autoButton;
}

void UIPanel_Dialogue_AdConfirm::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_Dialogue_AdConfirm::Click_CancelBtn);
}

void UIPanel_Dialogue_AdConfirm::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    m_offer = definition.As<UIPanelData_AD>();
    // Without a record of the right type there is no offer, and the play buttons then do nothing.
    if (!m_offer)
        return;
    label_title->SetText(m_offer->titleStr);
    label_Body->SetText(m_offer->DescStr);
    OKBtn->SetActive(!m_offer->IsAutoAD());
    AutoADBtn->SetActive(m_offer->IsAutoAD());
    if (const auto automatic = m_offer.As<UIPanelData_AutoAD>()) {
        ShowTime = static_cast<int>(automatic->m_delayInterval);
        // The extra half second keeps the first number on screen.
        WaitForToTime.Set(automatic->m_delayInterval + 0.5f);
        // The first number is written here because CountDown writes only when the number changes.
        ShowAutoADLabel();
        Routines::Start(this, CountDown());
    }
}

void UIPanel_Dialogue_AdConfirm::ShowAutoADLabel() {
    AutoADLabel->SetText(
        Text::Replace(ScriptLocalization::Get("Script/RV_Chalice_Autoplay_Play"), "{0}", ToText(ShowTime)));
}

Routine UIPanel_Dialogue_AdConfirm::CountDown() {
    while (m_offer) {
        co_await NextFrame();
        // A tap during the wait may have taken the offer; the count must then stop before it
        // touches the label again.
        if (!m_offer)
            co_return;
        WaitForToTime.Update(Time::Delta());
        // With a delay of 5 the timer starts at 5.5: 5 shows for half a second, then 4, 3, 2, 1
        // and 0 for a second each. The max keeps a late frame from showing a negative number.
        if (const int shown = std::max(0, static_cast<int>(WaitForToTime.TimeLeft())); shown != ShowTime) {
            ShowTime = shown;
            ShowAutoADLabel();
        }
        if (WaitForToTime.Done()) {
            Click_OKAuto();
            co_return;
        }
    }
}

void UIPanel_Dialogue_AdConfirm::Click_OKBtn() {
    // Emptied before anything else, so that neither a second tap nor the countdown can start
    // another ad. The local keeps the record alive while the popup closes.
    const Shared<UIPanelData_AD> offer = std::exchange(m_offer, nullptr);
    if (!offer)
        return;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
    AdManager::PlayAd(offer->adTag, offer->clickPlayBtnCB, offer->useIntervel, offer->adKey, offer->recordWatchTimes);
}

// Takes the offer just as a tap does, but the cancel callback is not run on this path.
void UIPanel_Dialogue_AdConfirm::Click_OKAuto() {
    const Shared<UIPanelData_AD> offer = std::exchange(m_offer, nullptr);
    if (!offer)
        return;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
    WaitForToTime.Set(0);
    // Rewarded interstitials are switched off, so the end of the count closes the popup and pays nothing.
    AdManager::PlayInterstitial(offer->adTag, offer->clickPlayBtnCB, offer->useIntervel, offer->adKey,
                                offer->recordWatchTimes);
}

// Serves the dialog's close, the No button and the mask alike. The cancel callback runs at most
// once, and not at all after a play choice; IsClosing keeps a late call from closing the popup
// twice.
void UIPanel_Dialogue_AdConfirm::Click_CancelBtn() {
    if (const Shared<UIPanelData_AD> offer = std::exchange(m_offer, nullptr))
        offer->clickCancelBtnCB();
    if (!IsClosing())
        UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}
