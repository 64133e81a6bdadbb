/*
 * Shows the two spending events as lists of phase cards, one event by the total paid and the other
 * by the days with a payment. Each OnRefresh reads its manager, reuses or adds cards, and binds
 * each claim button to its phase number. ClickReceive tests the claim again, gives the rewards,
 * marks the phase, requests a save and refreshes the panel. The countdowns are also renewed by
 * Update between refreshes.
 */
#include "game/economy/gifts/panels/CumulativePanels.h"

#include "game/core/time/SecondTick.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(CumulativePaymentManager::PanelKey, UIPanel_CumulativePayment);
REGISTER_PANEL(CumulativeByDayManager::PanelKey, UIPanel_CumulativeByDay);

namespace {

// A phase with more rewards than this shows the first four, while a claim gives its whole list.
constexpr int kIconSlots = 4;
constexpr float kRewardSlot = 104;

// Returns the card at the index, adding cards until there is one. Cards outlive a refresh and may
// have been hidden by HideItemsFrom, so the card is switched on again.
template <class Item, class Panel>
Ref<Item> ItemAt(Panel& panel, size_t index) {
    while (panel.items.size() <= index)
        panel.items.push_back(UI_CumulativeItem::Create<Item>(UiNode(panel.grid, &panel), kIconSlots));
    panel.items[index]->Object()->SetActive(true);
    return panel.items[index];
}

// Hides the cards left over from a longer list but keeps them for reuse. With five cards and three
// phases, cards 3 and 4 go dark.
template <class Panel>
void HideItemsFrom(Panel& panel, size_t count) {
    for (size_t i = count; i < panel.items.size(); ++i)
        panel.items[i]->Object()->SetActive(false);
}

} // namespace

// --- A phase ---

Ref<UI_CumulativeItem> UI_CumulativeItem::Create(const UiNode& list, int iconSlots) {
    return Create<UI_CumulativeItem>(list, iconSlots);
}

UiNode UI_CumulativeItem::PhaseCard(const UiNode& list) {
    return list.Card("Phase").AsRow().Size(980, 150).Padding(20, 8).Gap(14);
}

void UI_CumulativeItem::LayOut(const UiNode& card, int iconSlots) {
    UI_CumulativeItem* const item = this;
    // The phase's number stands beside what it asks, so that a goal of two lines, as German's "An 2 Tagen einkaufen",
    // and the days counted under it stay within the card.
    const UiNode head = card.Column("Head").Width(230).Gap(2);
    const UiNode goal = head.Row("Goal").Gap(8);
    const UiNode mark = goal.Box("Mark", 60, 60);
    mark.Image("Plate", "Hud_RoundGold", 60);
    item->phaseLabel = mark.Number("Phase").FontSize(30);
    // The mark's 60, the gap of 8 and this width of 162 add up to the head's 230, so widening one
    // means narrowing another.
    item->needLabel = goal.Label("Need").FontSize(26).MaxSize(162, 70);
    item->progressLabel = head.Label("Progress").FontSize(24).Hidden();
    // Four slots of 104 and the 30 spare make 446; the three gaps of 8 between them take 24 of the
    // spare. Head, rewards and foot come to 886 of the card's 980, and the rest has to hold gaps
    // and padding.
    const UiNode rewards = card.Row("Rewards").Width(kRewardSlot * iconSlots + 30).Gap(8);
    for (int i = 0; i < iconSlots; ++i)
        item->rewardSlots.push_back(GameUi::RewardSlot(rewards, Concat("Reward", i), kRewardSlot)->Object());
    card.Spacer();
    const UiNode foot = card.Box("Foot", 210, 100);
    // Both buttons are built without a handler. The panels add one to receiveBtn at each refresh,
    // and notEnoughBtn stays grey and without one.
    item->receiveBtn = foot.Button("Claim", "Obj/Name/Crad_Collect Rewards_2", {}, ButtonStyle::Green);
    item->notEnoughBtn = foot.Button("NotEnough", "Obj/Name/Crad_Collect Rewards_2", {}, ButtonStyle::Blue);
    item->notEnoughBtn->GetComponent<Widget>()->SetGrey(true);
    item->receivedMark = foot.Image("Claimed", "Icon_Check", 80);
}

// Slots past the end of the rewards are hidden rather than left alone, because a reused card may
// still show those of another phase.
void UI_CumulativeItem::SetRewards(const std::vector<GiftReward>& rewards) {
    for (size_t i = 0; i < rewardSlots.size(); ++i) {
        const bool shown = i < rewards.size();
        rewardSlots[i]->SetActive(shown);
        if (shown)
            rewardSlots[i]->GetComponent<UI_GiftReward_Item>()->SetRewardItem(
                UIGlobal::GetGiftRewardShowPrefabName(rewards[i].name), rewards[i].num);
    }
}

// Exactly one of the three shows, and claimed wins over canClaim, so a phase already paid out
// offers no button even if its goal is still met.
void UI_CumulativeItem::SetButtons(bool claimed, bool canClaim) {
    receivedMark->SetActive(claimed);
    receiveBtn->SetActive(!claimed && canClaim);
    notEnoughBtn->SetActive(!claimed && !canClaim);
}

Ref<UI_CumulativeByDayItem> UI_CumulativeByDayItem::Create(const UiNode& list, int iconSlots) {
    return UI_CumulativeItem::Create<UI_CumulativeByDayItem>(list, iconSlots);
}

void UI_CumulativeByDayItem::SetInfo(const CumulativeByDayConfigData& entry, int payDays) {
    phase = entry.phase;
    phaseLabel->SetText(ToText(entry.phase));
    // The goal has a wording of its own for a single day.
    needLabel->SetText(Format(
        ScriptLocalization::Get(entry.needPayDay == 1 ? "UI/CumulativeByDay/Task_One" : "UI/CumulativeByDay/Task"),
        entry.needPayDay));
    progressLabel->Object()->SetActive(true);
    // The days are capped at the goal: five days paid towards a goal of three read "3/3".
    progressLabel->SetText(Concat(ScriptLocalization::Get("UI/CumulativeByDay/Progress"),
                                  std::min(payDays, entry.needPayDay), "/", entry.needPayDay));
    for (const auto& button : {receiveBtn, notEnoughBtn})
        button->GetComponentInChildren<Label>()->SetText(ScriptLocalization::Get("Dialogs/Messaging_Claim"));
    // ClickReceive parses this same field again, so the card and the payout come from one source.
    SetRewards(ParseLoyaltyRewards(entry.rewards));
}

// --- The total-paid panel ---

void UIPanel_CumulativePayment::Build(PanelBuilder<UIPanel_CumulativePayment>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body =
        ui.Dialog("UI/CumulativePayment/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    ui->lbl_Desc = body.Text("", "Desc").Hidden();
    const UiNode head = body.Row("Head").Gap(18);
    const UiNode phase = head.Pill("Phase").Gap(6);
    phase.Image("Icon", "Icon_Points", 48);
    ui->lbl_Phase = phase.Number("Number").FontSize(36);
    ui->slider = head.ProgressBar("Progress", 460, 44);
    ui->lbl_CountDown = head.Countdown("TimeLeft");
    ui->lbl_NextLevel = body.Text("", "NextLevel").FontSize(28);
    ui->grid = body.ScrollColumn("Phases", 470).Gap(10);
    body.Button("Shop", "Misc/Shop", &UIPanel_CumulativePayment::ClickBuyBtn, ButtonStyle::Orange);
}

void UIPanel_CumulativePayment::OnRefresh() {
    const auto manager = CumulativePaymentManager::Instance();
    lbl_Desc->SetText("");
    if (manager->CheckIfSatisfyAll()) {
        lbl_NextLevel->SetText(ScriptLocalization::Get("UI/CumulativePayment/ReceivedAll"));
    } else {
        // Before the first phase is reached the next one is 1 and the pill below shows 0, without
        // asking GetCurPhase. After that it is one above the current phase, so at phase 2 the text
        // names phase 3.
        const int next = manager->CheckIfNotToOne() ? 1 : manager->GetCurPhase() + 1;
        lbl_NextLevel->SetText(
            Format(ScriptLocalization::Get("UI/CumulativePayment/Progress"), manager->GetNextLevelLeftPay(), next));
    }
    lbl_Phase->SetText(manager->CheckIfNotToOne() ? "0" : ToText(manager->GetCurPhase()));
    slider->SetValue(manager->GetSliderValue());
    slider->label->SetText(ToText(manager->curPayNum()));

    // The conditional makes a temporary, either a copy of the list or an empty one, and the const
    // reference keeps it alive until the function ends. Without a config the loop does nothing and
    // HideItemsFrom hides each card.
    const auto& phases = manager->config ? manager->config->dataList : std::vector<CumulativePaymentConfigData>();
    for (size_t i = 0; i < phases.size(); ++i) {
        const auto item = ItemAt<UI_CumulativeItem>(*this, i);
        const int number = phases[i].phase;
        item->phase = number;
        item->phaseLabel->SetText(ToText(number));
        item->needLabel->SetText(Format(ScriptLocalization::Get("UI/CumulativePayment/Need"), phases[i].needPayNum));
        item->SetRewards(phases[i].rewards);
        // Cards are reused, so the old handler has to go first; otherwise one press after a second
        // refresh would run ClickReceive twice. The number is captured by value because the list
        // is gone by the time of the press.
        item->receiveBtn->GetComponent<Button>()->onClick.Clear();
        item->receiveBtn->GetComponent<Button>()->onClick.Add(this, [this, number] { ClickReceive(number); });
        item->SetButtons(manager->GetFinishState(number), manager->CheckIfCanReceivePhase(number));
    }
    HideItemsFrom(*this, phases.size());
    // A claim refreshes the panel too, so the list's scroll position is also reset after each
    // claim.
    if (const Ref<ScrollView> view = grid->GetComponentInParent<ScrollView>())
        view->SetFraction(0);
    UpdateCountDown();
}

void UIPanel_CumulativePayment::Update() {
    // The text is rebuilt when a whole second has passed, not in each update.
    if (WholeSecondPassed(m_tick))
        UpdateCountDown();
}

void UIPanel_CumulativePayment::UpdateCountDown() {
    lbl_CountDown->SetText(CumulativePaymentManager::Instance()->GetCountDownTimeLabel());
}

void UIPanel_CumulativePayment::ClickBuyBtn() {
    // A second press while the panel closes must not open the shop again.
    if (IsClosing())
        return;
    UIManager::Instance()->HideUI(this);
    PremiumShopSystem::Instance()->ShowPanel(false, "default");
}

void UIPanel_CumulativePayment::ClickReceive(int phase) {
    const auto manager = CumulativePaymentManager::Instance();
    // The button shows the state at the last refresh, so the claim is tested again at the press.
    // Once the phase is marked below, this test is what has to turn down a repeated press.
    if (IsClosing() || !manager->CheckIfCanReceivePhase(phase))
        return;
    // Phase numbers serve as positions counted from 1: phase 3 pays dataList[2]. The config
    // therefore has to list its phases in order, from 1 and without gaps.
    UIGlobal::GiveReward_WithTip("", manager->config->dataList[phase - 1].rewards, EnumEconEarnType::IAP, false, true);
    // The phase is marked before the save is requested and before the refresh, so that the save
    // can hold the claim and the card shows its check mark.
    manager->SetFinishState(phase);
    SaveSet::Request(0);
    OnRefresh();
    manager->TryUpdatePip();
    ZoAnalyticsHelper::Event_CumulativePaymentReceivedReward(phase);
}

// --- The pay-days panel ---

void UIPanel_CumulativeByDay::Build(PanelBuilder<UIPanel_CumulativeByDay>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body =
        ui.Dialog("UI/CumulativeByDay/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    body.Text("UI/CumulativeByDay/Desc", "Desc").FontSize(28);
    ui->lbl_CountDown = body.Countdown("TimeLeft");
    ui->grid = body.ScrollColumn("Phases", 520).Gap(10);
}

void UIPanel_CumulativeByDay::OnRefresh() {
    const auto manager = CumulativeByDayManager::Instance();
    // As in the other panel, this is a copy or an empty list that lives until the function ends;
    // entry below refers into it.
    const auto& phases = manager->config ? manager->config->dataList : std::vector<CumulativeByDayConfigData>();
    for (size_t i = 0; i < phases.size(); ++i) {
        const auto item = ItemAt<UI_CumulativeByDayItem>(*this, i);
        const CumulativeByDayConfigData& entry = phases[i];
        item->SetInfo(entry, manager->curPayDay());
        const int number = entry.phase;
        item->receiveBtn->GetComponent<Button>()->onClick.Clear();
        // The handler holds the number and not the entry, which does not outlive this function.
        item->receiveBtn->GetComponent<Button>()->onClick.Add(this, [this, number] { ClickReceive(number); });
        item->SetButtons(manager->GetFinishState(number), manager->CheckIfCanReceivePhase(number));
    }
    HideItemsFrom(*this, phases.size());
    lbl_CountDown->SetText(manager->GetCountDownTimeLabel());
}

void UIPanel_CumulativeByDay::Update() {
    if (WholeSecondPassed(m_tick))
        lbl_CountDown->SetText(CumulativeByDayManager::Instance()->GetCountDownTimeLabel());
}

void UIPanel_CumulativeByDay::ClickReceive(int phase) {
    const auto manager = CumulativeByDayManager::Instance();
    if (IsClosing() || !manager->CheckIfCanReceivePhase(phase))
        return;
    // The same rule holds here: the phase number less one is the place in the config's list.
    UIGlobal::GiveReward_WithTip("", ParseLoyaltyRewards(manager->config->dataList[phase - 1].rewards),
                                 EnumEconEarnType::CumulativeByDay, false, true);
    manager->SetFinishState(phase);
    SaveSet::Request(0);
    // Redraws the cards from the mark just set, which swaps the claim button for the check mark.
    OnRefresh();
    manager->TryUpdatePip();
}
