/*
 * Builds the dialog, fills it from the offer and carries out the purchase. Build runs on the
 * widgets, InitFromDefinition then stores the offer in m_offer, and OnBtnBuyClicked reads the key
 * and the price from there.
 */
#include "game/world/fog/panels/UIPanel_OpenMysteriousCloud.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

REGISTER_PANEL("Kivo/UIPanel_OpenMysteriousCloud", UIPanel_OpenMysteriousCloud);

void UIPanel_OpenMysteriousCloud::Build(PanelBuilder<UIPanel_OpenMysteriousCloud>& ui) {
    const auto body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent);
    ui->lbl_Title = ui.Find("Title");
    body.Image("Cloud", "Locked_Cloud", 280);
    ui->lbl_Desc = body.Text("");
    ui->btn_Buy = body.PriceButton("Buy", &UIPanel_OpenMysteriousCloud::OnBtnBuyClicked);
    ui->btn_Ok = body.Button("OK", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_OpenMysteriousCloud::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A definition of another type leaves the panel without an offer, and the labels stay as
    // built.
    m_offer = definition.As<UIPanelData_OpenMysteriousCloud>();
    if (!m_offer)
        return;
    lbl_Title->SetText(m_offer->title);
    lbl_Desc->SetText(m_offer->content);
    btn_Buy->SetPrice(ToText(m_offer->cost), "Icon_Gem");
    // One of the two buttons shows: the price where gems are accepted, otherwise a plain OK.
    btn_Buy->Object()->SetActive(m_offer->canUseDiamondUnlock);
    btn_Ok->Object()->SetActive(!m_offer->canUseDiamondUnlock);
}

void UIPanel_OpenMysteriousCloud::OnBtnBuyClicked() {
    // A second tap while the dialog closes must not buy again.
    if (IsClosing())
        return;
    if (m_offer && m_offer->canUseDiamondUnlock) {
        if (!Currencies::CanAffordOrTip(CurrencyID::Premium, m_offer->cost)) {
            Currencies::ReportShortfall(CurrencyID::Premium);
            // Returning here keeps the dialog open after a shortfall.
            return;
        }
        Purchases::BuyCloudUnlock(m_offer->key, m_offer->cost);
    }
    ClickCloseBtnEvent();
}
