/*
 * Draws the versus event's shop and turns taps on its cards into purchases. OnRefresh fills the
 * pay card from the remotely configured pack and makes or reuses one card for each entry of the
 * event system's shopList. The cards hold no purchase logic: the panel hands them callbacks, so a
 * tap runs from the card's button through buyCB or payCB into Buy or Billing. Buy checks the
 * balance and the object's definition, then leaves the sale to a confirmation dialog. Update
 * renews the countdown and closes the panel once the event's end has passed.
 */
#include "game/events/versus/panels/UIPanel_CompetitionShop.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/economy/spend/Spend.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// The paths of the two cards are also what OnRefresh passes to Templates::Instantiate, so a path
// changed here has to change there too.
REGISTER_PANEL("Kivo/Competition/UIPanel_CompetitionShop", UIPanel_CompetitionShop);
REGISTER_PANEL("Kivo/Competition/UI_CompetitionShop_Card", UI_CompetitionShop_Card);
REGISTER_PANEL("Kivo/Competition/UI_CompetitionShop_PayCard", UI_CompetitionShop_PayCard);

// The tap handlers read shownName and buyCB at the moment of the tap, so a reused card acts on its
// latest content without being wired again.
void UI_CompetitionShop_Card::Build(PanelBuilder<UI_CompetitionShop_Card>& ui) {
    const auto self = ui.Panel();
    const UiNode card = ui.FitContent().Card("Card").Padding(14).Gap(6).Width(280);
    ui->lbl_Title = card.Label("lbl_Title").FontSize(28).OneLine();
    const UiNode slot = card.Slot("Slot", 150).OnClick([self] {
        if (self && !self->shownName.empty())
            UIGlobal::ShowDrawnObjectInfoWindow(self->shownName);
    });
    ui->drawnObjectIcon = GameUi::Icon(slot, "drawnObjectIcon", 120);
    ui->lbl_Count = slot.Number("lbl_Count").FontSize(30).Anchor(Side::BottomRight, -4, 4);
    ui->lbl_Desc = card.Small("", "lbl_Desc").MaxSize(250, 70);
    const UiNode buy = card.PriceButton("btn_Buy", [self] {
        if (self && self->buyCB)
            self->buyCB();
    });
    ui->btn_Buy = buy;
    ui->btn_Cost = buy.Get<Label>();
}

// Overwrites the card's former content, as the panel calls this again on reused cards. An empty
// name hides the card and leaves its other fields untouched.
void UI_CompetitionShop_Card::SetCardInfo(const std::string& name, int num, int cost, Action<> buy,
                                          Action<> refreshCB) {
    Object()->SetActive(!name.empty());
    if (name.empty())
        return;
    shownName = UIGlobal::GetGiftRewardShowPrefabName(name);
    drawnObjectIcon->Show(shownName);
    if (refreshCB)
        refreshCB();
    lbl_Count->SetText(UIGlobal::GetGiftRewardShowCount(name, num));
    GameUi::SetPrice(btn_Buy->GetComponent<PriceButton>(), CurrencyID::Premium, cost);
    buyCB = std::move(buy);
    Shared<MatchObjectDefinition> definition;
    // The pointer is tested as well as the lookup's result, because the lines below dereference it
    // whenever known is true. An unknown object gets blank texts, so those of the card's previous
    // object don't linger.
    const bool known = MatchObjectDefinition::TryGetValue(shownName, definition) && definition;
    lbl_Title->SetText(known ? definition->Name() : "");
    lbl_Desc->SetText(known ? definition->DescriptionShort_Base() : "");
}

void UI_CompetitionShop_PayCard::Build(PanelBuilder<UI_CompetitionShop_PayCard>& ui) {
    const auto self = ui.Panel();
    const UiNode card = ui.FitContent().Card("PayCard").Padding(14).Gap(6).Width(280);
    ui->lbl_Title = card.Label("lbl_Title").FontSize(28).OneLine();
    const UiNode pack = card.Box("Pack", 250, 150);
    ui->drawnObjectIcon = GameUi::Icon(pack, "drawnObjectIcon", 130);
    const UiNode discount = pack.Pill("discountContainer").Anchor(Side::TopRight);
    ui->discountContainer = discount;
    ui->lbl_Discount = discount.Number("lbl_Discount").FontSize(24);
    const UiNode reward = card.Row("Reward").Gap(6);
    ui->rewardIcon = GameUi::Icon(reward, "rewardIcon", 60);
    ui->lbl_RewardCount = reward.Number("lbl_RewardCount").FontSize(28);
    const UiNode pay = card.Button("btn_Pay", "", [self] {
        if (self)
            self->ClickPayBtn();
    });
    ui->lbl_PayCost = pay.Get<Label>();
}

// Title and price aren't written here: they come through Action_Pay when the price info arrives,
// and until then the labels keep what they had.
void UI_CompetitionShop_PayCard::SetPayCard(const Shared<PremiumCurrencyPackDefinition>& def, Action<> pay) {
    Object()->SetActive(static_cast<bool>(def));
    if (!def)
        return;
    discountContainer->SetActive(false);
    payID = def->VantelID;
    drawnObjectIcon->Show("PremiumPack_Large");
    const std::vector<GiftReward> rewards = def->GiftRewards_EventFix();
    if (!rewards.empty()) {
        rewardIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(rewards.front().name));
        lbl_RewardCount->SetText(UIGlobal::GetGiftRewardShowCount(rewards.front().name, rewards.front().num));
    }
    payCB = std::move(pay);
    // Action_Pay compares with payID, so that field is set before this registration; an answer
    // delivered during the call would otherwise be measured against the previous pack.
    BillingSystemBase::AddToPriceInfoWaitSearchList(def->PayID, Bind(this, &UI_CompetitionShop_PayCard::Action_Pay),
                                                    true);
}

// Drops price info whose id differs from payID, so an answer for another pack can't overwrite this
// card. An empty store title is replaced by a localized one.
void UI_CompetitionShop_PayCard::Action_Pay(const BillingPriceInfo& info) {
    if (ToText(info.PayId) != payID)
        return;
    lbl_Title->SetText(info.Title.empty() ? ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title")
                                          : info.Title);
    lbl_PayCost->SetText(info.Price);
}

void UI_CompetitionShop_PayCard::ClickPayBtn() {
    if (payCB)
        payCB();
}

void UIPanel_CompetitionShop::Build(PanelBuilder<UIPanel_CompetitionShop>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_CompetitionShop::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    ui->lbl_title = ui.Find("Title");
    ui->lbl_CountDown = body.Countdown("lbl_CountDown");
    ui->lbl_desc = body.Label("lbl_desc").FontSize(26);
    const UiNode grid = body.ScrollRow("scrollView", 430).Gap(14);
    ui->grid = grid;
    // ScrollRow yields the inner row that holds the cards; the scroll view itself is taken from
    // the node above it.
    ui->scrollView = grid.Up();
}

void UIPanel_CompetitionShop::InitPanel() {
    PopupUIBase::InitPanel();
    SetCycleType(UICycleType::Destory);
}

void UIPanel_CompetitionShop::OnRefresh() {
    lbl_title->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Name") + " " +
                       ScriptLocalization::Get("Misc/Shop"));
    // The pay card is created the first time a pack is configured and kept from then on. When the
    // config yields none, it is hidden instead of destroyed, so a later refresh can show it again.
    if (const auto pack = PremiumCurrencyPackDefinition::FromRemote(RemoteConfig::TryGetPKPackDefinition())) {
        if (!payCard)
            payCard = Templates::Instantiate("Kivo/Competition/UI_CompetitionShop_PayCard", grid)
                          ->GetComponent<UI_CompetitionShop_PayCard>();
        payCard->SetPayCard(pack, [pack] { Billing::TryMakePurchase(pack); });
    } else if (payCard) {
        payCard->Object()->SetActive(false);
    }
    std::vector<Ref<UI_CompetitionShop_Card>> old = std::move(cardList);
    // A moved-from vector is valid but not guaranteed to be empty, so it is cleared before new
    // cards are pushed.
    cardList.clear();
    for (const auto& [reward, price] : ActivitySystem_Competition::Instance()->shopList) {
        Ref<UI_CompetitionShop_Card> card;
        if (!old.empty()) {
            // With 5 old cards and 3 entries, the first three are refilled in order and the other
            // two destroyed below; with 7 entries, five are reused and two made.
            card = old.front();
            old.erase(old.begin());
        } else {
            card = Templates::Instantiate("Kivo/Competition/UI_CompetitionShop_Card", grid)
                       ->GetComponent<UI_CompetitionShop_Card>();
        }
        cardList.push_back(card);
        // Name, number and price are copied into the callback, so a later tap doesn't depend on
        // shopList staying unchanged. The empty last argument means that no refresh step runs.
        card->SetCardInfo(reward.name, reward.num, price,
                          Bind(this, [this, name = reward.name, num = reward.num, price] { Buy(name, num, price); }),
                          {});
    }
    for (const auto& card : old)
        Destroy(card->Object());
    scrollView->ResetPosition();
}

// The sale happens in the dialog's callback, not here. The balance is tested first, so the player
// isn't asked to confirm a price they can't pay.
void UIPanel_CompetitionShop::Buy(const std::string& name, int num, int price) {
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, price))
        return;
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(name, definition) || !definition)
        return;
    // Copied now because the dialog may be answered much later; the analytics entry then still
    // carries the key of the event that made the offer.
    const std::string eventKey = ActivitySystem_Competition::Instance()->activityDateTime.eventKey;
    UIManager::Instance()->OpenUIPanel(
        ModalDialogDefinition::Presets::PurchaseConfirmation(
            ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"),
            Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", definition->Name()),
            CurrencyID::Premium, price, true, definition, true,
            [definition, name, num, price, eventKey] {
                MatchedEventSystem::BuyShopItem(definition, name, num, price);
                ZoAnalyticsHelper::Competition_Match_Shop(eventKey, name, price);
            }),
        UIShowLayer::PopupNear, ShowUIType::AddFirst);
}

// The time left is measured against server time, so the device's clock doesn't decide when the
// shop shuts. At exactly zero the panel stays; it closes at the first check that finds a negative
// span.
void UIPanel_CompetitionShop::Update() {
    if (IsClosing() || !WholeSecondPassed(timer))
        return;
    timeSpan = ActivitySystem_Competition::Instance()->activityDateTime.endDateTime - TimeSystem::ServerUtcNow();
    lbl_CountDown->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
    if (timeSpan < TimeSpan::Zero())
        UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}
