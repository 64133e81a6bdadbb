/*
 * Builds and fills the three gift dialogs from one kind of pack column: reward slots, a discount
 * pill and a foot with a button. A panel's Build lays out the widgets, and its OnRefresh copies
 * rewards, prices and the end time from the gift's manager singleton. Clicks go back to that
 * manager with a callback that hides the panel or redraws its buttons, so purchase state stays in
 * the manager. The two windowed gifts also hand their end time to the shared Update, which redraws
 * the countdown.
 */
#include "game/economy/offers/RemoteGiftPanels.h"

#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/UI_CumulativePoint.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

// Each key is the manager's own constant, so the name registered here is the one the manager holds
// for its panel.
REGISTER_PANEL(NewComerGiftManager::PanelKey, UIPanel_NewComerGift);
REGISTER_PANEL(ThreeForTwoGiftManager::PanelKey, UIPanel_ThreeForTwoGift);
REGISTER_PANEL(ThreeInOneGiftManager::PanelKey, UIPanel_ThreeInOneGift);

namespace {

constexpr float kRewardSize = 118;
constexpr float kRewardGap = 8;

} // namespace

// --- What the panels share ---

RemoteGiftPanelBase::PackColumn RemoteGiftPanelBase::AddColumn(const UiNode& parent, const std::string& name,
                                                               const std::string& titleTerm, int slots,
                                                               UiHandler<> buy) {
    // The handler decides the kind of column: with one, the button carries the price and a
    // cumulative-point badge; without one, it is the free button.
    PackColumn column;
    // Two rewards to a row, or three for a pack of more than four, so that the rows leave room for the button.
    const int perRow = slots > 4 ? 3 : 2;
    // Four slots need 2 * (118 + 8) + 40 = 292, so the 380 minimum applies; six slots need 3 * 126
    // + 40 = 418.
    const float width = std::max(380.f, perRow * (kRewardSize + kRewardGap) + 40);
    const UiNode card = parent.Card(name).Size(width, 470).Padding(12, 12).Gap(8).Align(Side::Top);
    card.Heading(titleTerm, "Title").FontSize(32).MaxSize(width - 30, 50);
    column.discount = card.Pill("Discount").Number("Value").FontSize(24).MaxSize(width - 50);
    const UiNode grid = card.Grid("Rewards", perRow).Gap(kRewardGap);
    for (int i = 0; i < slots; ++i)
        column.slots.push_back(GameUi::RewardSlot(grid, Concat("Reward", i), kRewardSize));
    card.Spacer();
    const UiNode foot = card.Box("Foot", 330, 100);
    if (buy) {
        const UiNode button = foot.Button("Buy", "", std::move(buy), ButtonStyle::Orange).Width(300);
        column.buy = button;
        column.price = button;
        UI_CumulativePoint::AddTo(button);
    } else {
        // The price stays null here, which ShowPrice checks for, and the click is left for the
        // caller to attach.
        const UiNode button = foot.Button("Free", "Script/FreeExclamation", {}, ButtonStyle::Green).Width(300);
        column.buy = button;
    }
    // Starts hidden; the three-for-two panel shows it in place of the button once a pack is gone.
    column.soldOff = foot.Image("SoldOff", "Icon_Check", 80).Hidden();
    return column;
}

// The slot count is fixed when the column is built. With four slots, three rewards hide the last
// slot, and a fifth reward would not be drawn.
void RemoteGiftPanelBase::FillSlots(const PackColumn& column, const std::vector<GiftReward>& rewards) {
    for (size_t i = 0; i < column.slots.size(); ++i) {
        const bool shown = i < rewards.size();
        column.slots[i]->Object()->SetActive(shown);
        if (shown)
            column.slots[i]->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(rewards[i].name), rewards[i].num);
    }
}

void RemoteGiftPanelBase::ShowPrice(const PackColumn& column, const std::string& text) {
    if (column.price)
        column.price->SetText(text);
}

// Parts match labels by position after empty ones are dropped, so "50%,,30%" puts 30% on the
// second label and hides a third.
void RemoteGiftPanelBase::ShowDiscounts(const std::string& discount, const std::vector<Ref<Label>>& labels) {
    const auto parts = Text::Split(discount, ',', Text::RemoveEmpty);
    for (size_t i = 0; i < labels.size(); ++i) {
        // The label sits inside its pill, so the parent is switched to take the pill away along
        // with the text.
        labels[i]->Object()->Parent()->SetActive(i < parts.size());
        // A part may name a term, such as the free column's "UI/Btn/Free"; a figure such as "50%" shows as it is.
        if (i < parts.size())
            labels[i]->SetText(ScriptLocalization::Has(parts[i]) ? ScriptLocalization::Get(parts[i]) : parts[i]);
    }
}

// Redraws the clock about once a second while a window is counting. Panels that never set a clock,
// such as the newcomer gift, leave at the first check.
void RemoteGiftPanelBase::Update() {
    if (!m_counting || !m_clock || IsClosing())
        return;
    m_tick += Time::Delta();
    if (m_tick < 1)
        return;
    // Subtracting keeps the remainder, so 1.02 carries 0.02 into the next second. The time left is
    // worked out afresh from server time, so frame drift cannot build up in it.
    m_tick -= 1;
    const TimeSpan left = m_end - TimerSystem::ServerUtcNow();
    m_clock->SetText(OfferTime::Letters(left));
}

// --- The newcomer gift ---

void UIPanel_NewComerGift::Build(PanelBuilder<UIPanel_NewComerGift>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("SceneUI/NewComerGift/Title", &PopupUIBase::ClickCloseBtnEvent).Gap(10);
    body.Text("SceneUI/NewComerGift/Desc", "Desc").FontSize(28);
    // Six slots fit the six rewards of the built-in pack, three to a row. The column title is
    // empty because the dialog has its own.
    ui->pack = AddColumn(body, "Pack", "", 6, &UIPanel_NewComerGift::ClickBuy);
}

void UIPanel_NewComerGift::OnRefresh() {
    const auto gift = NewComerGiftManager::Instance();
    // The result is ignored: the panel fills itself from the manager whatever the answer.
    gift->ChickOpen();
    FillSlots(pack, gift->rewardList);
    pack.discount->Object()->Parent()->SetActive(false);
    // GetPrice returns a text to show at once, and the callback overwrites it when the store's
    // price arrives.
    ShowPrice(pack, gift->GetPrice(0, Bind(this, [this](const std::string& price) { ShowPrice(pack, price); })));
    CumulativePaymentManager::Instance()->TryShowCumulativePoint(pack.buy, NewComerGiftManager::SaveId);
}

void UIPanel_NewComerGift::ClickBuy() {
    if (IsClosing())
        return;
    NewComerGiftManager::Instance()->TryBuyGift(Bind(this, [this] { UIManager::Instance()->HideUI(this); }));
}

// --- The three-for-two gift ---

void UIPanel_ThreeForTwoGift::Build(PanelBuilder<UIPanel_ThreeForTwoGift>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body =
        ui.Dialog("SceneUI/ThreeForTwoGift/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const UiNode head = body.Row("Head").Gap(16);
    head.Text("SceneUI/ThreeForTwoGift/Desc", "Desc").FontSize(28).MaxSize(900, 90);
    ui->m_clock = head.Countdown("TimeLeft");
    const UiNode row = body.Row("Packs").Gap(16);
    ui->buy1 = AddColumn(row, "Pack1", "SceneUI/ThreeForTwoGift/Pack1", 4, &UIPanel_ThreeForTwoGift::ClickBuy1);
    ui->buy2 = AddColumn(row, "Pack2", "SceneUI/ThreeForTwoGift/Pack2", 4, &UIPanel_ThreeForTwoGift::ClickBuy2);
    ui->free = AddColumn(row, "Free", "SceneUI/ThreeForTwoGift/Free", 4, {});
    // AddColumn got no handler for this column, so the click is attached here. RefreshButtons
    // switches the lock image and leaves this handler in place.
    ui->free.buy->GetComponent<Button>()->onClick.Add(ui.Panel(), [panel = ui.Panel()] { panel->ClickFree(); });
    // The lock stands in the free button's row, before its word.
    ui->freeLock = UiNode(ui->free.buy).Image("Lock", "Icon_Lock", 48);
    ui->freeLock->SetAsFirstSibling();
}

void UIPanel_ThreeForTwoGift::OnRefresh() {
    const auto gift = ThreeForTwoGiftManager::Instance();
    FillSlots(buy1, gift->rewardList_buy);
    FillSlots(buy2, gift->rewardList_buy2);
    FillSlots(free, gift->rewardList_free);
    ShowDiscounts(gift->discount, {buy1.discount, buy2.discount, free.discount});
    RefreshButtons();
    m_end = gift->time_End;
    m_counting = true;
    // Starting at a full second makes the next Update draw the clock at once instead of leaving it
    // blank for a second.
    m_tick = 1;
    // Prices are numbered from 0 here, while TryBuyGift numbers the same two packs 1 and 2; keep
    // the two schemes apart.
    ShowPrice(buy1, gift->GetPrice(0, Bind(this, [this](const std::string& price) { ShowPrice(buy1, price); })));
    ShowPrice(buy2, gift->GetPrice(1, Bind(this, [this](const std::string& price) { ShowPrice(buy2, price); })));
    // The free column is left out because its button was given no point badge.
    for (const auto& column : {buy1, buy2})
        CumulativePaymentManager::Instance()->TryShowCumulativePoint(column.buy, "ThreeForTwoGift");
}

// Shows either the button or the check mark for each paid pack, never both. With hasbought at 0
// and just the first pack claimed, pack 1 shows the check and pack 2 its button; from 1 upwards
// both show checks whatever their flags say. The lock follows IsClaimed_free alone.
void UIPanel_ThreeForTwoGift::RefreshButtons() {
    const auto gift = ThreeForTwoGiftManager::Instance();
    const bool window = gift->hasbought() < 1;
    buy1.buy->SetActive(window && !gift->IsClaimed_buy);
    buy1.soldOff->SetActive(!window || gift->IsClaimed_buy);
    buy2.buy->SetActive(window && !gift->IsClaimed_buy2);
    buy2.soldOff->SetActive(!window || gift->IsClaimed_buy2);
    freeLock->SetActive(gift->IsClaimed_free);
}

// The panel stays open after a purchase, since the other pack and the free one may still be
// wanted; redrawing the buttons is enough.
void UIPanel_ThreeForTwoGift::ClickBuy1() {
    if (!IsClosing())
        ThreeForTwoGiftManager::Instance()->TryBuyGift(1, Bind(this, [this] { RefreshButtons(); }));
}

void UIPanel_ThreeForTwoGift::ClickBuy2() {
    if (!IsClosing())
        ThreeForTwoGiftManager::Instance()->TryBuyGift(2, Bind(this, [this] { RefreshButtons(); }));
}

void UIPanel_ThreeForTwoGift::ClickFree() {
    if (IsClosing())
        return;
    ThreeForTwoGiftManager::Instance()->GetFreeReward();
    // GetFreeReward takes no callback, so the panel closes straight after the call.
    UIManager::Instance()->HideUI(this);
}

// --- The three-in-one gift ---

void UIPanel_ThreeInOneGift::Build(PanelBuilder<UIPanel_ThreeInOneGift>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body =
        ui.Dialog("SceneUI/ThreeInOneGift/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const UiNode head = body.Row("Head").Gap(16);
    head.Text("SceneUI/ThreeInOneGift/Desc", "Desc").FontSize(28).MaxSize(900, 90);
    ui->m_clock = head.Countdown("TimeLeft");
    const UiNode row = body.Row("Packs").Gap(16);
    const auto panel = ui.Panel();
    // The loop counts from 0 but packs are numbered from 1 in names, terms and Buy. Capturing i by
    // value gives each button its own number.
    for (int i = 0; i < 3; ++i)
        ui->packs[i] = AddColumn(row, Concat("Pack", i + 1), Concat("SceneUI/ThreeInOneGift/Pack", i + 1), 4,
                                 [panel, i] { panel->Buy(i + 1); });
    const UiNode foot = body.Box("All", 420, 100);
    const UiNode allButton = foot.Button("BuyAll", "", [panel] { panel->Buy(0); }, ButtonStyle::Orange).Width(380);
    // This column has just a button and a price; its slots are empty and its discount is null, so
    // keep it out of ShowDiscounts.
    ui->all.buy = allButton;
    ui->all.price = allButton;
    UI_CumulativePoint::AddTo(allButton);
}

void UIPanel_ThreeInOneGift::OnRefresh() {
    const auto gift = ThreeInOneGiftManager::Instance();
    // The order must match the columns, since list i fills pack i + 1.
    const std::array lists{&gift->rewardList_buy1, &gift->rewardList_buy2, &gift->rewardList_buy3};
    for (int i = 0; i < 3; ++i) {
        FillSlots(packs[i], *lists[i]);
        // The callback may run after the loop has ended, so it needs its own copy of i. Index i +
        // 1 is the pack's number, and 0 is the price of all three together.
        ShowPrice(packs[i], gift->GetPrice(i + 1, Bind(this, [this, i](const std::string& price) {
                                               ShowPrice(packs[i], price);
                                           })));
    }
    ShowDiscounts(gift->discount, {packs[0].discount, packs[1].discount, packs[2].discount});
    ShowPrice(all, gift->GetPrice(0, Bind(this, [this](const std::string& price) { ShowPrice(all, price); })));
    CumulativePaymentManager::Instance()->TryShowCumulativePoint(all.buy, "ThreeInOneGift_all");
    m_end = gift->time_End;
    m_counting = true;
    m_tick = 1;
}

// Index 0 buys all three packs and 1 to 3 a single one, the same numbering GetPrice uses here.
// Either way the callback closes the panel.
void UIPanel_ThreeInOneGift::Buy(int index) {
    if (IsClosing())
        return;
    ThreeInOneGiftManager::Instance()->TryBuyGift(index, Bind(this, [this] { UIManager::Instance()->HideUI(this); }));
}
