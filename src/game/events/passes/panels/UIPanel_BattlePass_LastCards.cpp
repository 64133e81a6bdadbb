/*
 * Builds the card that ends the battle pass track and keeps it filled. The panel restarts a
 * routine that picks the month's two rewards, asks BattlePassSystem for the state of each side and
 * pushes icons, counts, callbacks and costs into the card, whose buttons just forward to those
 * callbacks. Store prices arrive later and are written if the pay id and the state still match.
 * The daily box takes its state straight from BattlePassActivity, and the card's Update redraws it
 * when the countdown runs out. Throughout, "up" is the gold pass side and "down" the normal side.
 */
#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/panels/UIPanel_BattlePass.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

using LastPayType = RemoteConfig::BattlePassLastPayType;

// Width of the reward tile; the icon inside is 40 smaller, so 80, which leaves a margin for the
// count and the marks at the corners.
constexpr float kLastCardSlot = 120;
// Written as UTF-8 bytes so that the match does not depend on how the source file is encoded.
constexpr const char* kFullWidthExclamation = "\xEF\xBC\x81";

// The widgets of one last card, which the card keeps under its side's names.
struct LastCard {
    Ref<SceneObject> drawnObjectItem, buyBtn, checkmark, lockmark, currencyGO, currencyIcon;
    Ref<Button> buyCollider;
    Ref<Component_Kivo_DrawnObjectIcon> iconContainer;
    Ref<Label> topLabel, descLabel, rewardNum, payCostLabel, currencyCostLabel;
};

// Makes one offer card and hands its widgets back for Build to copy into the fields of the right
// side. The texts start empty because the refresh fills them; gold adds the crown and picks the
// button's colour.
LastCard AddLastCard(const UiNode& parent, const std::string& name, bool gold, Action<> item, Action<> buy) {
    LastCard card;
    const auto sheet = parent.Card(name).AsRow().Gap(14).Padding(16, 10).Width(520);
    const auto slot = sheet.Slot("Slot", kLastCardSlot).OnClick(item);
    card.drawnObjectItem = slot;
    if (gold)
        slot.Image("Crown", "GoldPassCrown", 54).Anchor(Side::Top, 0, -18);
    card.iconContainer = GameUi::Icon(slot, "Icon", kLastCardSlot - 40);
    card.rewardNum = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 4);
    card.checkmark = slot.Image("Check", "Icon_Check", 60).Anchor(Side::TopRight, 4, 4);
    card.lockmark = slot.Image("Lock", "Hud_Locked", 56).Anchor(Side::TopLeft, 4, 4);
    const auto texts = sheet.Column("Texts").Width(310).Gap(4);
    card.topLabel = texts.Heading("", "Heading").FontSize(30);
    card.descLabel = texts.Small("", "Body").FontSize(22).Width(300);
    const auto button = texts.Button("Buy", "", buy, gold ? ButtonStyle::Orange : ButtonStyle::Green).Scale(0.7f);
    // The same button is kept twice: as an object, and as the Button whose presses SetSideState
    // turns on and off.
    card.buyBtn = button;
    card.buyCollider = button;
    // The money price uses the button's own label, while the gem price is a separate row inside
    // the same button. Both occupy one button, so SetCost has to hide one when it shows the other.
    card.payCostLabel = button.Get<Label>();
    const auto gems = button.Row("Gems").Gap(6);
    card.currencyGO = gems;
    card.currencyIcon = gems.Image("Gem", GameUi::CurrencyPicture(CurrencyID::Premium), 44);
    card.currencyCostLabel = gems.Number("Amount").FontSize(34);
    return card;
}

// A price that arrives after the card was bought leaves its empty cost as it is.
bool StillOnSale(bool gold) {
    return BattlePassSystem::Instance()->JudgeLastRewardCanPay(gold) == BattlePassRewardState::Ready;
}

} // namespace

REGISTER_PANEL("Kivo/UI_BattlePass_PayItem", UI_BattlePass_PayItem);

void UI_BattlePass_PayItem::Build(PanelBuilder<UI_BattlePass_PayItem>& ui) {
    const auto self = ui.Panel();
    // The track's measures use the same constant, so the card's width and the room for it change
    // together. The offers, the gap and the box take 520 + 14 + 360 = 894 of it.
    ui.Size(UIPanel_BattlePass::LastPayCardItemWidth, 530);
    const auto row = ui.Row("Cards").Gap(14);
    const auto cards = row.Column("Offers").Gap(12);
    // The presses go through the card's Click methods, not straight to the callbacks, because the
    // panel sets the callbacks after this runs and replaces them at each refresh.
    const LastCard up =
        AddLastCard(cards, "PayCard", true, [self] { self->ClickUpItemBtn(); }, [self] { self->ClickUpBuyBtn(); });
    ui->upDrawnObjectItem = up.drawnObjectItem;
    ui->upBuyBtn = up.buyBtn;
    ui->upBuyItemBtnCollider = up.buyCollider;
    ui->upIconContainer = up.iconContainer;
    // The two cards stand one above the other, so Right and left in the heading fields say nothing
    // about position: Right goes with up, left with down.
    ui->RightTopLabel = up.topLabel;
    ui->RightDescLabel = up.descLabel;
    ui->up_checkmark = up.checkmark;
    ui->up_Lockmark = up.lockmark;
    ui->up_rewardNum = up.rewardNum;
    ui->up_PayCostLabel = up.payCostLabel;
    ui->up_CurrencyGO = up.currencyGO;
    ui->up_CurrencyDrawnObjectIcon = up.currencyIcon;
    ui->up_CurrencyCostLabel = up.currencyCostLabel;
    const LastCard down = AddLastCard(
        cards, "NormalCard", false, [self] { self->ClickDownItemBtn(); }, [self] { self->ClickDownBuyBtn(); });
    ui->downDrawnObjectItem = down.drawnObjectItem;
    ui->downBuyBtn = down.buyBtn;
    ui->downBuyItemBtnCollider = down.buyCollider;
    ui->downIconContainer = down.iconContainer;
    ui->leftTopLabel = down.topLabel;
    ui->leftDescLabel = down.descLabel;
    ui->down_checkmark = down.checkmark;
    ui->down_Lockmark = down.lockmark;
    ui->down_rewardNum = down.rewardNum;
    ui->down_PayCostLabel = down.payCostLabel;
    ui->down_CurrencyGO = down.currencyGO;
    ui->down_CurrencyDrawnObjectIcon = down.currencyIcon;
    ui->down_CurrencyCostLabel = down.currencyCostLabel;

    const auto box = row.Card("Box").Width(360).Gap(8).Padding(14, 14);
    ui->box_titleLabel = box.Heading("", "Title").FontSize(32);
    box.Image("Chest", "gift_2", 170);
    ui->box_tip_1Label = box.Small("", "Tip1").FontSize(22).Width(320);
    ui->box_tip_2Label = box.Small("", "Tip2").FontSize(22).Width(320);
    ui->box_lockObj = box.Image("Lock", "Hud_Locked", 56);
    const auto progress = box.Column("Progress").Gap(4);
    ui->box_sliderObj = progress;
    ui->box_sliderDownLabel = progress.Small("", "Caption").FontSize(22);
    ui->box_slider = progress.ProgressBar("Bar", 300, 34);
    // The bar's own label, so the points are written on the bar itself, while box_sliderDownLabel
    // is the caption above it.
    ui->box_sliderLabel = ui->box_slider->label;
    const auto countdown = box.Countdown("Countdown");
    ui->box_countDownLabel = countdown;
    // RefreshBoxCard switches this object rather than the label, and Update reads its active flag
    // to learn whether the box is waiting.
    ui->box_countDownObj = countdown.Up();
    const auto open = box.Button("OpenBox", "UI/Main/DailyTrade/Collect", [self] { self->OpenBox(); }).Scale(0.8f);
    ui->box_receiveObj = open;
    ui->box_receiveLabel = open.Get<Label>();
}

// Does work just while the countdown shows. When the time is up it lets RefreshBoxCard choose what
// comes next instead of deciding here, so the box's rules stay in one place.
void UI_BattlePass_PayItem::Update() {
    if (!box_countDownObj || !box_countDownObj->IsActiveSelf())
        return;
    if (!WholeSecondPassed(timer))
        return;
    const TimeSpan left = BattlePassActivity::Instance()->lastReceiveBoxPassTime - DateTimeOffset::UtcNow();
    if (left.TotalSeconds() <= 0)
        RefreshBoxCard();
    else
        box_countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(left));
}

// Sets the texts that depend on neither offer nor state. The full-width exclamation mark is cut
// from the two titles; the bodies keep theirs.
void UI_BattlePass_PayItem::ResetCardLabel() {
    const auto plain = [](const std::string& term) {
        return Text::Replace(ScriptLocalization::Get(term), kFullWidthExclamation, "");
    };
    leftTopLabel->SetText(plain("OtherSystem/GoldPass/SpecialOffer/Free/Title"));
    leftDescLabel->SetText(ScriptLocalization::Get("OtherSystem/GoldPass/SpecialOffer/Free/Body"));
    RightTopLabel->SetText(plain("OtherSystem/GoldPass/SpecialOffer/Purchase/Title"));
    RightDescLabel->SetText(ScriptLocalization::Get("OtherSystem/GoldPass/SpecialOffer/Purchase/Body"));
}

void UI_BattlePass_PayItem::SetCost(Ref<SceneObject> currencyGO, Ref<Label> payCostLabel, Ref<Label> currencyCostLabel,
                                    PayType payType, const std::string& costStr) {
    if (payType == int(LastPayType::Bill)) {
        currencyGO->SetActive(false);
        payCostLabel->Object()->SetActive(true);
        payCostLabel->SetText(costStr);
    } else if (payType == int(LastPayType::Gems)) {
        payCostLabel->Object()->SetActive(false);
        currencyGO->SetActive(true);
        currencyCostLabel->SetText(costStr);
    }
}

void UI_BattlePass_PayItem::SetCurrencyOrPayCost_Up(PayType upPayType, const std::string& upCostStr) {
    SetCost(up_CurrencyGO, up_PayCostLabel, up_CurrencyCostLabel, upPayType, upCostStr);
}

void UI_BattlePass_PayItem::SetCurrencyOrPayCost_Down(PayType downPayType, const std::string& downCostStr) {
    SetCost(down_CurrencyGO, down_PayCostLabel, down_CurrencyCostLabel, downPayType, downCostStr);
}

void UI_BattlePass_PayItem::SetRewardCount(const std::string& upCount, const std::string& downCount) {
    up_rewardNum->SetText(upCount);
    down_rewardNum->SetText(downCount);
}

// An opened side gets the check mark, a locked one the lock, a ready one neither, and Ready alone
// lets the buy button be pressed. The reward tile has its own click, so its details can be opened
// in every state.
void UI_BattlePass_PayItem::SetSideState(Ref<SceneObject> checkmark, Ref<SceneObject> lockmark, Ref<Button> buyCollider,
                                         BattlePassRewardState state) {
    checkmark->SetActive(state == BattlePassRewardState::AlreadyOpened);
    lockmark->SetActive(state == BattlePassRewardState::Lock);
    buyCollider->SetInteractable(state == BattlePassRewardState::Ready);
}

void UI_BattlePass_PayItem::SetRewardState(BattlePassRewardState upRewardState, BattlePassRewardState downRewardState) {
    SetSideState(up_checkmark, up_Lockmark, upBuyItemBtnCollider, upRewardState);
    SetSideState(down_checkmark, down_Lockmark, downBuyItemBtnCollider, downRewardState);
}

// The reward comes first because RefreshBoxCard draws from the activity's present time and points;
// the other way round it would draw the box as it was before opening.
void UI_BattlePass_PayItem::OpenBox() {
    BattlePassActivity::Instance()->GiveBoxReward();
    RefreshBoxCard();
}

// Picks one of four looks, and the order of the tests matters: locked, waiting, ready to open,
// then progress. A player below the top level or without the pass sees the lock whatever the time
// and points say.
void UI_BattlePass_PayItem::RefreshBoxCard() {
    const auto pass = BattlePassActivity::Instance();
    box_titleLabel->SetText(ScriptLocalization::Get("Obj/BATTERPASS/GoalsTitle"));
    box_receiveLabel->SetText(ScriptLocalization::Get("UI/Main/DailyTrade/Collect"));
    // Sets all four parts at once so nothing of the previous look stays behind; each call below
    // passes exactly one true.
    const auto show = [this](bool lock, bool progress, bool countdown, bool open) {
        box_lockObj->SetActive(lock);
        box_sliderObj->SetActive(progress);
        box_countDownObj->SetActive(countdown);
        box_receiveObj->SetActive(open);
    };
    if (pass->m_curentLevel < BattlePassData::LEVEL_MAX || !pass->HoldsPass()) {
        box_tip_1Label->SetText(ScriptLocalization::Get("Obj/BATTERPASS/GoalsTips1"));
        box_tip_2Label->SetText("");
        show(true, false, false, false);
        return;
    }
    // The exact end moment still counts as waiting. If Update's refresh lands on it, the countdown
    // stays up and a later tick tries again.
    if (DateTimeOffset::UtcNow() <= pass->lastReceiveBoxPassTime) {
        box_tip_1Label->SetText("");
        box_tip_2Label->SetText(ScriptLocalization::Get("Obj/BATTERPASS/GoalsTips2"));
        // No countdown text is written in this branch; Update writes it, paced by this timer.
        timer = 1;
        show(false, false, true, false);
        return;
    }
    box_tip_1Label->SetText("");
    box_tip_2Label->SetText("");
    // Points above the need open the box too, so a surplus does not block it.
    if (pass->NowBoxPoint >= BattlePassActivity::NeedBoxPoint) {
        show(false, false, false, true);
        return;
    }
    // Points are below the need here, so the value stays under 1. With a need of 10 and 4 points,
    // the bar would stand at 0.4 and read "4/10".
    box_slider->SetValue(float(pass->NowBoxPoint) / float(BattlePassActivity::NeedBoxPoint));
    box_sliderDownLabel->SetText(ScriptLocalization::Get("Goals/Title/Event_Match"));
    box_sliderLabel->SetText(Format("{0}/{1}", pass->NowBoxPoint, BattlePassActivity::NeedBoxPoint));
    show(false, true, false, false);
}

// Like the other three Click methods, does nothing until the panel has set the callback, so a
// press before the first refresh is harmless.
void UI_BattlePass_PayItem::ClickUpItemBtn() {
    if (upItemBtnCallBack)
        upItemBtnCallBack();
}

void UI_BattlePass_PayItem::ClickDownItemBtn() {
    if (downItemBtnCallBack)
        downItemBtnCallBack();
}

void UI_BattlePass_PayItem::ClickUpBuyBtn() {
    if (upBuyBtnCallBack)
        upBuyBtnCallBack();
}

void UI_BattlePass_PayItem::ClickDownBuyBtn() {
    if (downBuyBtnCallBack)
        downBuyBtnCallBack();
}

// --- The panel's side of the end card ---

void UIPanel_BattlePass::RefreshLastPayCardInfo() {
    // Stopping by name first means a refresh still waiting for its next frame is replaced, and two
    // runs never fill the card side by side.
    StopRoutine("LastCards");
    StartRoutine(RefreshLastPayCardRoutine(), "LastCards");
}

// Works in two halves around a one-frame wait: the first finds the rewards and shows or hides the
// card, the second fills it with states read after the wait.
Routine UIPanel_BattlePass::RefreshLastPayCardRoutine() {
    const Ref<UI_BattlePass_PayItem> card = battlePass_PayItem;
    if (!card)
        co_return;
    card->ResetCardLabel();
    const std::vector<RemoteConfig::BattlePassLastPayOffer> offers = RemoteConfig::TryGetBattlePassLastPayOffer();
    const auto pass = BattlePassActivity::Instance();
    const auto system = BattlePassSystem::Instance();
    Shared<RewardItem> payReward;
    Shared<RewardItem> normalReward;
    for (const auto& offer : offers) {
        const int month = pass->MonthlyIndex();
        // The month counts from 1: month 3 needs at least three entries and reads index 2. A month
        // of 0, a list too short or an empty entry leaves that side without a reward.
        if (month > 0 && int(offer.rewardItems.size()) >= month) {
            const std::optional<RewardLine>& line = offer.rewardItems[month - 1];
            (offer.isGoldPass ? payReward : normalReward) =
                line ? MakeShared<RewardItem>(line->prefabName, line->count, line->source) : nullptr;
        }
    }
    // Both rewards are required. If one is missing the whole card is hidden, the daily box with
    // it, rather than shown with an empty half.
    if (offers.empty() || !payReward || !normalReward || battlePassItemsArray.empty()) {
        card->Object()->SetActive(false);
        co_return;
    }
    card->Object()->SetActive(true);
    co_await NextFrame();
    // Tested again because the card may have gone during the wait.
    if (!card)
        co_return;

    const auto countText = [](const Shared<RewardItem>& reward) {
        // A single item shows no number; two show "x2".
        return reward->num >= 2 ? Format("x{0}", reward->num) : std::string();
    };
    const BattlePassRewardState upState = system->JudgeLastRewardCanPay(true);
    const BattlePassRewardState downState = system->JudgeLastRewardCanPay(false);
    card->upIconContainer->Show(UIGlobal::GetGiftRewardShowPrefabName(payReward->prefabName));
    card->downIconContainer->Show(UIGlobal::GetGiftRewardShowPrefabName(normalReward->prefabName));
    // The buy callbacks call back into the panel and so are bound to it. The tile callbacks below
    // need just the reward, which they keep alive through their own shared copy.
    card->upBuyBtnCallBack = Bind(this, [this, payReward] { PayLastRewardCB_Up(payReward); });
    card->downBuyBtnCallBack = Bind(this, [this, normalReward] { PayLastRewardCB_Down(normalReward); });
    card->upItemBtnCallBack = [payReward] {
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(payReward->prefabName));
    };
    card->downItemBtnCallBack = [normalReward] {
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(normalReward->prefabName));
    };
    card->SetRewardCount(countText(payReward), countText(normalReward));
    card->SetRewardState(upState, downState);

    const auto showCost = [&](bool gold, BattlePassRewardState state) {
        const auto set = [&](LastPayType type, const std::string& text) {
            gold ? card->SetCurrencyOrPayCost_Up(int(type), text) : card->SetCurrencyOrPayCost_Down(int(type), text);
        };
        if (state == BattlePassRewardState::Lock) {
            set(LastPayType::Bill, "???");
            return;
        }
        // Empty text of type Bill also hides the gem row, so a bought card shows no cost of either
        // kind.
        if (state == BattlePassRewardState::AlreadyOpened) {
            set(LastPayType::Bill, "");
            return;
        }
        set(LastPayType::Bill, "???");
        const auto offer =
            std::find_if(offers.begin(), offers.end(), [gold](const auto& o) { return o.isGoldPass == gold; });
        if (offer == offers.end())
            return;
        // The gem cost comes with the offer, so it is shown at once without asking the store.
        if (offer->payType == LastPayType::Gems) {
            set(LastPayType::Gems, ToText(offer->gemsCost));
            return;
        }
        const auto product = gold ? pass->GetLastCardPackDef_Pay() : pass->GetLastCardPackDef_Normal();
        if (!product)
            return;
        // The id is stored before the request is made, so even an answer given immediately passes
        // the id test in the MarketPaymentCB methods.
        const int payId = Parse::Int(product->VantelID).value_or(0);
        (gold ? _lastCardPayID_up : _lastCardPayID_down) = payId;
        BillingSystemBase::AddToPriceInfoWaitSearchList(payId, Bind(this, [this, gold](BillingPriceInfo info) {
                                                            gold ? MarketPaymentCB_Up(info)
                                                                 : MarketPaymentCB_Down(info);
                                                        }));
    };
    showCost(false, downState);
    showCost(true, upState);
    card->RefreshBoxCard();
}

// Drops an answer that no longer fits: if 12 was asked for and a later refresh stored 15, the
// price for 12 is ignored. The normal side follows the same rule with its own id.
void UIPanel_BattlePass::MarketPaymentCB_Up(const BillingPriceInfo& info) {
    if (battlePass_PayItem && info.PayId == _lastCardPayID_up && StillOnSale(true))
        battlePass_PayItem->SetCurrencyOrPayCost_Up(int(LastPayType::Bill), info.Price);
}

void UIPanel_BattlePass::MarketPaymentCB_Down(const BillingPriceInfo& info) {
    if (battlePass_PayItem && info.PayId == _lastCardPayID_down && StillOnSale(false))
        battlePass_PayItem->SetCurrencyOrPayCost_Down(int(LastPayType::Bill), info.Price);
}

// Checks the conditions again at the press instead of relying on how the button was last drawn. If
// the card can't be bought now, the press shows the reward's details.
void UIPanel_BattlePass::PayLastRewardCB_Up(const Shared<RewardItem>& reward) {
    const auto pass = BattlePassActivity::Instance();
    if (pass->HoldsPass() && pass->m_curentLevel >= BattlePassData::LEVEL_MAX && !pass->LastPayCardHasPaid_Pay)
        pass->BuyLastCard_Pay();
    else
        ShowDetails(nullptr, reward);
}

// Unlike the gold side, this one does not ask for the pass: reaching the top level is enough, as
// long as the card is not yet bought.
void UIPanel_BattlePass::PayLastRewardCB_Down(const Shared<RewardItem>& reward) {
    const auto pass = BattlePassActivity::Instance();
    if (pass->m_curentLevel >= BattlePassData::LEVEL_MAX && !pass->LastPayCardHasPaid_Normal)
        pass->BuyLastCard_Normal();
    else
        ShowDetails(nullptr, reward);
}
