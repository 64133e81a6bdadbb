/*
 * Sells up to three products of the current in-app message in a row of cards. Showing the panel
 * loads the purchase record, fills the cards and asks for their prices, which come back through
 * OnPrice and find their card by pay id. One index links cards, m_packs and m_payIds, so the three
 * must keep the same order.
 */
#include "game/economy/inappmessage/panels/UIPanel_PushPack.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/panels/UI_PushPack_CardItem.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(UIPanelData_PushPack::TemplateKey, UIPanel_PushPack);

void UIPanel_PushPack::Build(PanelBuilder<UIPanel_PushPack>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1320).Gap(12);
    ui->titleLabel = body.Find("Title");
    const UiNode head = body.Row("Head").Gap(12);
    ui->countDownLabel = head.Countdown("TimeLeft");
    const UiNode row = body.Row("Cards").Gap(16);
    for (int i = 0; i < kCardCount; ++i)
        ui->cards.push_back(AddPart<UI_PushPack_CardItem>(row, Concat("Card", i + 1)));
}

void UIPanel_PushPack::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_PushPack>())
        m_packs = record->packDefinitionList;
}

void UIPanel_PushPack::OnShowBegin() {
    const auto system = InAppMessageSystem::Instance();
    const auto pack = system->CurrentPackData;
    if (!pack) {
        UIManager::Instance()->HideUI(this);
        return;
    }
    titleLabel->SetText(pack->titleStr);
    // Must come before FillCards, which reads buySaveIDList to mark the products already bought.
    system->LoadPushPack_BuyData();
    FillCards();
    m_end = pack->ShowEndDate.UtcDateTime();
    // A lifeTime below 1 means no countdown: the label is cleared and Update does nothing.
    m_counting = pack->lifeTime >= 1;
    m_tick = 1;
    if (!m_counting)
        countDownLabel->SetText("");
}

void UIPanel_PushPack::FillCards() {
    const auto system = InAppMessageSystem::Instance();
    // One entry per card, left empty where there is no product. With two products the third card
    // is hidden and its entry stays empty.
    m_payIds.assign(cards.size(), "");
    for (size_t i = 0; i < cards.size(); ++i) {
        const Shared<PremiumCurrencyPackDefinition> product = i < m_packs.size() ? m_packs[i] : nullptr;
        cards[i]->Object()->SetActive(static_cast<bool>(product));
        if (!product)
            continue;
        m_payIds[i] = ToText(product->PayID);
        const bool bought = Lists::Contains(system->buySaveIDList, product->SaveID);
        cards[i]->SetCardItem(bought, product->GiftRewards, [product] { Billing::TryMakePurchase(product); });
        Billing::AddToPriceInfoWaitSearchList(product->PayID, Bind(this, &UIPanel_PushPack::OnPrice), false);
    }
    // The loop only queues the ids; this call starts the search for all of them together.
    Billing::SearchPriceInfoWaitListAsync();
}

void UIPanel_PushPack::OnPrice(const BillingPriceInfo& info) {
    if (m_payIds.empty())
        return;
    const std::string payId = info.VantelID();
    std::string saveId;
    // A pay id on record under a save id without the push-pack prefix is ignored. An id that is
    // not on record goes on to the match below.
    if (PremiumCurrencyPackDefinition::DefinitionPayVantelIDs.TryGetValue(payId, saveId) &&
        !saveId.starts_with(InAppMessageSystem::PushPackSaveIdPrefix))
        return;
    for (size_t i = 0; i < m_payIds.size(); ++i) {
        if (m_payIds[i] != payId)
            continue;
        cards[i]->SetCardCost(info.Price, info.Title);
        // The card shows info.Price, while the shared definition keeps the dollar cost.
        if (i < m_packs.size() && m_packs[i])
            m_packs[i]->Cost = info.UsdCost;
        return;
    }
}

void UIPanel_PushPack::Update() {
    if (!m_counting || IsClosing() || !WholeSecondPassed(m_tick))
        return;
    Tick();
}

void UIPanel_PushPack::Tick() {
    if (const auto left = OfferTime::LeftOrHide(this, m_end, ZoDate::UtcNow(), m_counting))
        countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(*left));
}
