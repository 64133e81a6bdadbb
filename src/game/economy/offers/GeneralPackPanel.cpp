/*
 * Shows one pack with its rewards, price and time left, and starts its purchase. SetDefinition has
 * to come first, as ShowRewards and ShowPrice read the pack and the clicked object that it stores.
 * ShowPrice settles whether the pack costs a chest's currency, real money or gems, and ClickBuyBtn
 * follows the same three ways. A gem purchase is delivered from here through GeneralPackManager,
 * while the other two are handed to FogChestSystem or Billing.
 */
#include "game/economy/offers/GeneralPackPanel.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/UI_CumulativePoint.h"
#include "game/economy/offers/GeneralPackManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/GeneralPackPanel", GeneralPackPanel);

namespace {

void ShowUnlessEmpty(Ref<Label> label, const std::string& text) {
    label->SetText(text);
    label->Object()->SetActive(!text.empty());
}

} // namespace

void GeneralPackPanel::Build(PanelBuilder<GeneralPackPanel>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1040);
    ui->m_title = body.Find("Title");
    ui->m_offer = body.Text("", "Offer");
    ui->m_rewards = body.Well().Grid("Rewards", 5);
    ui->m_tip = body.Text("", "Tip");
    ui->m_timeLeft = body.Countdown("TimeLeft");
    const UiNode buy = body.Button("Buy", "", &GeneralPackPanel::ClickBuyBtn, ButtonStyle::Orange);
    ui->m_storeButton = buy;
    ui->m_storePrice = buy;
    // Both buttons get a cumulative point, since ShowPrice leaves just one of them visible and
    // shows the point on that one.
    UI_CumulativePoint::AddTo(buy);
    const UiNode spend = body.PriceButton("Spend", &GeneralPackPanel::ClickBuyBtn);
    ui->m_currencyPrice = spend;
    UI_CumulativePoint::AddTo(spend);
}

// The event shop packs list their event share between the panel's creation and its definition, so the list of the
// pack before is dropped here and not when the definition comes.
void GeneralPackPanel::InitPanel() {
    PopupUIBase::InitPanel();
    GeneralPackManager::Instance()->Clear();
}

void GeneralPackPanel::SetDefinition(GeneralPackPanelType type, const std::string& titleText,
                                     const std::string& tipText, const Shared<PremiumCurrencyPackDefinition>& pack,
                                     bool isCountdown, TimeSpan leftTime, Ref<DrawnObject> clicked,
                                     const std::string& offerText) {
    PremiumPackDef = pack;
    clickObj = clicked;
    // A pack without an id gets the name of its kind, by which GeneralPackManager later picks the
    // delivery route. An id already set is kept.
    if (pack->SaveID.empty())
        pack->SaveID = EnumName(type);
    // The end is fixed once and Update measures against it: 2 hours left at 10:00 gives an end of
    // 12:00. Without a countdown it stays empty and Update does nothing.
    m_endTime = isCountdown ? std::optional(DateTime::UtcNow() + leftTime) : std::nullopt;

    m_title->SetText(titleText);
    ShowUnlessEmpty(m_tip, tipText);
    ShowUnlessEmpty(m_offer, offerText);
    // The parent is switched, so that what surrounds the countdown disappears together with its
    // text.
    m_timeLeft->Object()->Parent()->SetActive(isCountdown);
    ShowRewards();
    ShowPrice();
}

void GeneralPackPanel::ShowRewards() {
    size_t index = 0;
    for (const RewardPackItem& reward : PremiumPackDef->RewardPackList) {
        const UiNode slot = UiNode(m_rewards, this).Column("Slot");
        GameUi::RewardSlot(slot)->SetRewardItem(reward.Name, reward.Num);
        // Texts go to rewards by position. With two texts and five rewards, only the first two
        // slots get one.
        if (index < levelInfoText.size())
            Ref<Label>(slot.Label("Info").FontSize(24))->SetText(levelInfoText[index++]);
    }
}

void GeneralPackPanel::ShowPrice() {
    const Shared<FogChestConfigData> chest = ChestSoldForCurrency();
    // A chest's currency goes first; failing that, a PayID of 0 means gems and any other PayID
    // means money. ClickBuyBtn relies on isUseGems, so the price has to be shown again if the pack
    // changes.
    isUseGems = !chest && PremiumPackDef->PayID == 0;
    const bool costsMoney = !chest && !isUseGems;
    m_storeButton->SetActive(costsMoney);
    m_currencyPrice->Object()->SetActive(!costsMoney);
    if (chest) {
        GameUi::SetPrice(m_currencyPrice, chest->Currency(), chest->Cost);
    } else if (costsMoney) {
        Billing::ShowPrice(m_storePrice, PremiumPackDef->PayID);
    } else {
        GameUi::SetPrice(m_currencyPrice, CurrencyID::Premium, PremiumPackDef->NumberOfGems);
    }
    CumulativePaymentManager::Instance()->TryShowCumulativePoint(costsMoney ? m_storeButton : m_currencyPrice->Object(),
                                                                 PremiumPackDef->SaveID);
}

void GeneralPackPanel::ChangeSaveID(const std::string& newId) {
    if (PremiumPackDef)
        PremiumPackDef->SaveID = newId;
}

Shared<FogChestConfigData> GeneralPackPanel::ChestSoldForCurrency() const {
    const auto kind = clickObj ? FogChestSystem::Instance()->FindConfig(clickObj->FogChest_ID) : nullptr;
    // Null means that no object was clicked, that it has no chest configuration, or that its
    // currency is NONE. The pack is then sold by its PayID or for gems.
    return kind && kind->Currency() != CurrencyID::NONE ? kind : nullptr;
}

void GeneralPackPanel::Update() {
    if (!m_endTime || IsClosing())
        return;
    const double seconds = (*m_endTime - DateTime::UtcNow()).TotalSeconds();
    m_timeLeft->SetText(OfferTime::Words(TimeSpan::FromSeconds(seconds), 3));
    if (seconds <= 0)
        UIManager::Instance()->HideUI(this);
}

void GeneralPackPanel::ClickBuyBtn() {
    if (!PremiumPackDef || IsClosing())
        return;
    if (ChestSoldForCurrency()) {
        FogChestSystem::Instance()->BuyFogChest(clickObj);
    } else if (!isUseGems) {
        // Set for every money purchase, even when clickObj is null, so that a chest from an
        // earlier purchase is not left in it.
        FogChestSystem::currentPayDrawnObject = clickObj;
        Billing::TryMakePurchase(PremiumPackDef,
                                 Bind(this, [this](auto&&...) { UIManager::Instance()->HideUI(this); }));
    } else if (Currencies::CanAffordOrTip(CurrencyID::Premium, PremiumPackDef->NumberOfGems)) {
        // The gems are taken only after CanAffordOrTip has agreed, and before delivery, because
        // OnPaySuccessAction charges nothing.
        Currencies::Charge(CurrencyID::Premium, PremiumPackDef->NumberOfGems, "generalpack");
        GeneralPackManager::Instance()->OnPaySuccessAction(PremiumPackDef);
    }
}
