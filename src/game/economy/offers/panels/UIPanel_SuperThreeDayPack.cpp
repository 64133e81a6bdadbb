/*
 * Builds and drives a three-day pack dialog whose state lives in the pack held by PushPackSystem,
 * not in the panel. Build lays out three day cards and the buy button once, and RefreshBuyInfo
 * then fills them from the pack each time the panel shows, a day is claimed, or a payment is
 * announced while it is on top. Update runs the countdown and hides the panel once the time is
 * over. Clicks look the pack up again instead of relying on what was drawn.
 */
#include "game/economy/offers/panels/UIPanel_SuperThreeDayPack.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemoteValue3DayPackData.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(RemoteValue3DayPackData::PanelKey, UIPanel_SuperThreeDayPack);

namespace {

constexpr int kSlotsPerDay = 4;

// The pack is fetched anew for each use and may be null, so callers test it before reading it.
Shared<RemoteValue3DayPackData> Pack() {
    return PushPackSystem::Instance()->SuperThreeDayPack;
}

} // namespace

void UIPanel_SuperThreeDayPack::Build(PanelBuilder<UIPanel_SuperThreeDayPack>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1240).Gap(10);
    ui->title = body.Find("Title");
    const UiNode head = body.Row("Head").Gap(16);
    ui->description = head.Text("", "Description").FontSize(28).MaxSize(760, 90);
    ui->countDown = head.Countdown("TimeLeft");
    head.IconButton("Help", "Icon_Info", &UIPanel_SuperThreeDayPack::ClickHelp, 68);
    const UiNode row = body.Row("Days").Gap(16);
    // Days count from 0 in code but from 1 in names and text keys: i = 0 builds "Day1" with the
    // term "Obj/Name/3DayPack_Day1", and FillDay(0, ...) fills it.
    for (int i = 0; i < 3; ++i) {
        Day& day = ui->days[i];
        const UiNode card = row.Card(Concat("Day", i + 1)).Size(370, 430).Padding(12, 12).Gap(8).Align(Side::Top);
        card.Heading("", "Title").Term(Concat("Obj/Name/3DayPack_Day", i + 1)).FontSize(32);
        const UiNode grid = card.Grid("Rewards", 2).Gap(8);
        day.rewards = grid;
        for (int slot = 0; slot < kSlotsPerDay; ++slot)
            day.slots.push_back(GameUi::RewardSlot(grid, Concat("Reward", slot), 130));
        card.Spacer();
        // The lock and the claim button share this foot; FillDay's two conditions are opposites,
        // so one of them is active at a time.
        const UiNode foot = card.Box("Foot", 300, 96);
        day.lock = foot.Image("Lock", "Icon_Lock", 70);
        const UiNode claim = foot.Button("Claim", "Dialogs/Messaging_Claim", {}, ButtonStyle::Blue).Width(260);
        day.claim = claim;
        day.claimLabel = claim;
    }
    const UiNode buy = body.Button("Buy", "", &UIPanel_SuperThreeDayPack::ClickBuy, ButtonStyle::Orange).Width(360);
    ui->buyBtn = buy;
    ui->price = buy;
    UI_CumulativePoint::AddTo(buy);
}

void UIPanel_SuperThreeDayPack::OnShowBegin() {
    RefreshBuyInfo();
}

// Can be called again at will, as it resets the whole card. With three items, slots 0 to 2 show
// them and slot 3 is hidden; items past the last slot are not shown. A claimed day counts as
// claimed whatever canClaim says.
void UIPanel_SuperThreeDayPack::FillDay(int index, const std::vector<GiftReward>& items, bool canClaim, bool claimed) {
    Day& day = days[index];
    for (size_t i = 0; i < day.slots.size(); ++i) {
        const bool shown = i < items.size();
        day.slots[i]->Object()->SetActive(shown);
        if (shown)
            day.slots[i]->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(items[i].name), items[i].num);
    }
    day.lock->SetActive(!canClaim && !claimed);
    day.claim->Object()->SetActive(canClaim || claimed);
    // Must come before both the early return and the Add below: without it each refresh would
    // leave another handler, and one tap would try to claim several times.
    day.claim->onClick.Clear();
    if (claimed) {
        day.claimLabel->SetText(ScriptLocalization::Get("TaskResult/Received"));
        GameUi::SetStyle(day.claim, UIBtnType::Grey);
        day.claim->SetInteractable(false);
        return;
    }
    day.claimLabel->SetText(ScriptLocalization::Get("Dialogs/Messaging_Claim"));
    GameUi::SetStyle(day.claim, UIBtnType::Blue);
    day.claim->SetInteractable(true);
    day.claim->onClick.Add(this, [this, index] {
        const auto pack = Pack();
        if (!pack || IsClosing())
            return;
        // The receive call decides, not the state the card was drawn with; the cards are redrawn
        // only when it reports success.
        const bool got = index == 0 ? pack->TryReceive1() : index == 1 ? pack->TryReceive2() : pack->TryReceive3();
        if (got)
            RefreshBuyInfo();
    });
}

void UIPanel_SuperThreeDayPack::OnCreate() {
    // Only the panel on top of the others shows a paid day at once.
    RemoteValue3DayPackData::OnPaid.Add(this, [this] {
        if (Ref<PopupUIBase> top;
            UIManager::Instance()->IsFirstUI(RemoteValue3DayPackData::PanelKey, top) && top == this)
            RefreshBuyInfo();
    });
}

// Without a pack the panel keeps what it showed. Once the pack is paid the buy button is hidden,
// so its price is not looked up either.
void UIPanel_SuperThreeDayPack::RefreshBuyInfo() {
    const auto pack = Pack();
    if (!pack)
        return;
    title->SetText(ScriptLocalization::Get("Obj/Name/3DayPack_Head"));
    description->SetText(ScriptLocalization::Get("Obj/Name/3DayPack_Content"));
    m_tick = 1;
    buyBtn->SetActive(!pack->IsPay);
    if (!pack->IsPay) {
        // The pack's own dollar price stands in until the store's price arrives through the
        // callback.
        price->SetText("$" + pack->Price);
        const std::string payId = ToText(pack->PayID);
        Billing::AddToPriceInfoWaitSearchList(pack->PayID, Bind(this, [this, payId](const BillingPriceInfo& info) {
                                                  // The id is captured as text by value, so the
                                                  // callback can still compare it later; an answer for
                                                  // another product leaves the price alone.
                                                  if (info.VantelID() == payId)
                                                      price->SetText(info.Price);
                                              }));
        if (const auto product = pack->SuperPackDef())
            CumulativePaymentManager::TryShowCumulativePoint(buyBtn, product->SaveID);
    }
    FillDay(0, pack->items1, pack->IsCanReceive1(), pack->Receive1());
    FillDay(1, pack->items2, pack->IsCanReceive2(), pack->Receive2());
    FillDay(2, pack->items3, pack->IsCanReceive3(), pack->Receive3());
}

void UIPanel_SuperThreeDayPack::Update() {
    const auto pack = Pack();
    if (!pack || IsClosing() || !WholeSecondPassed(m_tick))
        return;
    const TimeSpan left = pack->GetShowEndTime() - TimeSystem::ServerUtcNow();
    // Only a negative rest closes the panel: at exactly zero the countdown is still drawn, and a
    // later tick hides it. Returning here keeps a negative time off the label.
    if (left < TimeSpan()) {
        UIManager::Instance()->HideUI(this);
        return;
    }
    countDown->SetText(OfferTime::Letters(left, 3));
}

void UIPanel_SuperThreeDayPack::ClickBuy() {
    const auto pack = Pack();
    // Starts the purchase only and redraws nothing; the paid state reaches the cards through the
    // OnPaid handler.
    if (pack && !pack->IsPay && !IsClosing())
        Billing::TryMakePurchase(pack->SuperPackDef());
}

void UIPanel_SuperThreeDayPack::ClickHelp() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), ScriptLocalization::Get("Obj/Name/3DayPack_Tip"),
        UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"), Action<>{}, Action<>{}, UIShowLayer::PopupFront, false,
        false));
}
