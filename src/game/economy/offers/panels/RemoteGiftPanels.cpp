/*
 * Builds and runs three gift dialogs: one with a single pack, one with two packs for sale and a
 * free one, and one with three packs sold singly or together. The shared base makes the pack
 * columns, fills rewards, prices and discounts, and runs the countdown. Each Build copies the
 * parts of its columns into the panel's fields, and OnRefresh later fills them from the gift's
 * manager, so Build must come first. Purchases go to the manager with a callback bound to the
 * panel, which hides the panel or redraws its buttons. The single pack has no clock.
 */
#include "game/economy/offers/panels/RemoteGiftPanels.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(NewComerGiftManager::PanelKey, UIPanel_NewComerGift);
REGISTER_PANEL(ThreeForTwoGiftManager::PanelKey, UIPanel_ThreeForTwoGift);
REGISTER_PANEL(ThreeInOneGiftManager::PanelKey, UIPanel_ThreeInOneGift);

namespace {

// Size and gap also set the width of a pack's column in AddColumn, so a change here can widen the
// cards.
constexpr float kRewardSize = 118;
constexpr float kRewardGap = 8;

} // namespace

// --- What the panels share ---

RemoteGiftPanelBase::PackColumn RemoteGiftPanelBase::AddColumn(const UiNode& parent, const std::string& name,
                                                               const std::string& titleTerm, int slots,
                                                               UiHandler<> buy) {
    // The column is only a bundle of refs for Build to copy from. A column made without a `buy`
    // handler is the free one: its price stays null, and the caller has to attach the click
    // itself.
    PackColumn column;
    // Two rewards to a row, or three for a pack of more than four, so that the rows leave room for the button.
    const int perRow = slots > 4 ? 3 : 2;
    // The rewards set the width only when they need more than 380: four slots make two to a row, 2
    // * 126 + 40 = 292, so 380 holds; six make three to a row, 3 * 126 + 40 = 418.
    const float width = std::max(380.f, perRow * (kRewardSize + kRewardGap) + 40);
    const UiNode card = parent.Card(name).Size(width, 470).Padding(12, 12).Gap(8).Align(Side::Top);
    card.Heading(titleTerm, "Title").FontSize(32).MaxSize(width - 30, 50);
    // The label sits inside the pill, and ShowDiscounts hides the label's parent. Another layer
    // between the two would leave an empty pill on the card.
    column.discount = card.Pill("Discount").Number("Value").FontSize(24).MaxSize(width - 50);
    const UiNode grid = card.Grid("Rewards", perRow).Gap(kRewardGap);
    for (int i = 0; i < slots; ++i) {
        column.slots.push_back(GameUi::RewardSlot(grid, Concat("Reward", i), kRewardSize));
        // This is the slot's own count label, not a second one, so text written through `counts`
        // replaces what the slot shows.
        column.counts.push_back(column.slots.back()->countLabel);
    }
    card.Spacer();
    const UiNode foot = card.Box("Foot", 330, 100);
    if (buy) {
        const UiNode button = foot.Button("Buy", "", std::move(buy), ButtonStyle::Orange).Width(300);
        // One node serves twice: as the object to show or hide, and as the label that takes the
        // price.
        column.buy = button;
        column.price = button;
        UI_CumulativePoint::AddTo(button);
    } else {
        const UiNode button = foot.Button("Free", "Script/FreeExclamation", {}, ButtonStyle::Green).Width(300);
        column.buy = button;
    }
    // The check mark lies in the same foot as the button, so it can take the button's place once
    // the pack is gone.
    column.soldOff = foot.Image("SoldOff", "Icon_Check", 80).Hidden();
    return column;
}

// Slots past the last reward are hidden, so a refresh with fewer rewards leaves none of the old
// ones in view. `labels` may be shorter than `slots`; the slots beyond it keep their own count
// text.
void RemoteGiftPanelBase::FillSlots(const std::vector<Ref<UI_GiftReward_Item>>& slots,
                                    const std::vector<Ref<Label>>& labels, const std::vector<GiftReward>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool shown = i < rewards.size();
        slots[i]->Object()->SetActive(shown);
        if (!shown)
            continue;
        // SetRewardItem must come before the label is written, because both work on the same slot:
        // a count of 5 has to end up as "x5".
        slots[i]->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(rewards[i].name), rewards[i].num);
        if (i < labels.size())
            labels[i]->SetText(Concat("x", rewards[i].num));
    }
}

// Accepts a null label, as a column without a price has none.
void RemoteGiftPanelBase::ShowPrice(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Parts go to the labels from left to right: "50%,30%" fills the first two and hides the third
// pill. Empty parts are dropped before that, so "50%,,30%" puts 30% on the second label and
// doesn't leave the second column blank.
void RemoteGiftPanelBase::ShowDiscounts(const std::string& discount, const std::vector<Ref<Label>>& labels) {
    const auto parts = Text::Split(discount, ',', Text::RemoveEmpty);
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->Object()->Parent()->SetActive(i < parts.size());
        // A part may name a term, such as the free column's "UI/Btn/Free"; a figure such as "50%" shows as it is.
        if (i < parts.size())
            labels[i]->SetText(ScriptLocalization::Has(parts[i]) ? ScriptLocalization::Get(parts[i]) : parts[i]);
    }
}

// The template's body is in this source file, so only panels built here can use it. Moving one of
// them to another file means moving this too.
template <class Panel>
UiNode RemoteGiftPanelBase::BuildPacksDialog(PanelBuilder<Panel>& ui, const std::string& titleTerm,
                                             const std::string& descriptionTerm) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog(titleTerm, &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const UiNode head = body.Row("Head").Gap(16);
    head.Text(descriptionTerm, "Desc").FontSize(28).MaxSize(900, 90);
    ui->t_clock = head.Countdown("TimeLeft");
    return body;
}

// The whole-second test stands last, so the tick isn't touched while the panel isn't counting, has
// no clock or is closing.
void RemoteGiftPanelBase::Update() {
    if (!m_counting || !t_clock || IsClosing() || !WholeSecondPassed(m_tick))
        return;
    // The time left is worked out from the end each time and not counted down, so slow frames or a
    // pause can't make the clock drift.
    const TimeSpan left = m_end - TimerSystem::ServerUtcNow();
    t_clock->SetText(OfferTime::Letters(left));
}

// --- The newcomer gift ---

void UIPanel_NewComerGift::Build(PanelBuilder<UIPanel_NewComerGift>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("SceneUI/NewComerGift/Title", &PopupUIBase::ClickCloseBtnEvent).Gap(10);
    body.Text("SceneUI/NewComerGift/Desc", "Desc").FontSize(28);
    // Six slots put the rewards three to a row. The pack has no title of its own, since the dialog
    // already carries one.
    const PackColumn pack = AddColumn(body, "Pack", "", 6, &UIPanel_NewComerGift::ClickBuy);
    // This gift has no discount, and its OnRefresh never calls ShowDiscounts, so the pill is
    // hidden here once and for good.
    pack.discount->Object()->Parent()->SetActive(false);
    ui->rewardItemList = pack.slots;
    ui->uILabels = pack.counts;
    ui->t_price = pack.price;
    ui->btn_buy = pack.buy;
}

void UIPanel_NewComerGift::OnRefresh() {
    const auto gift = NewComerGiftManager::Instance();
    gift->ChickOpen();
    FillSlots(rewardItemList, uILabels, gift->rewardList);
    // The label first takes the text that GetPrice returns; if the callback is given a price
    // later, it writes the label again. The callback is bound to the panel because it uses the
    // panel's label.
    ShowPrice(t_price, gift->GetPrice(0, Bind(this, [this](const std::string& price) { ShowPrice(t_price, price); })));
    CumulativePaymentManager::TryShowCumulativePoint(btn_buy, NewComerGiftManager::SaveId);
}

// A click while the panel is closing is ignored, so it can't start another purchase. The panel
// hides only when the manager calls back, not at the click.
void UIPanel_NewComerGift::ClickBuy() {
    if (IsClosing())
        return;
    NewComerGiftManager::Instance()->TryBuyGift(Bind(this, [this] { UIManager::Instance()->HideUI(this); }));
}

// --- The three-for-two gift ---

void UIPanel_ThreeForTwoGift::Build(PanelBuilder<UIPanel_ThreeForTwoGift>& ui) {
    const UiNode body = BuildPacksDialog(ui, "SceneUI/ThreeForTwoGift/Title", "SceneUI/ThreeForTwoGift/Desc");
    const UiNode row = body.Row("Packs").Gap(16);
    const PackColumn buy1 =
        AddColumn(row, "Pack1", "SceneUI/ThreeForTwoGift/Pack1", 4, &UIPanel_ThreeForTwoGift::ClickBuy1);
    const PackColumn buy2 =
        AddColumn(row, "Pack2", "SceneUI/ThreeForTwoGift/Pack2", 4, &UIPanel_ThreeForTwoGift::ClickBuy2);
    const PackColumn free = AddColumn(row, "Free", "SceneUI/ThreeForTwoGift/Free", 4, {});
    // AddColumn gave this button no handler, because a handler would have made it a priced one.
    // The click is attached here instead.
    free.buy->GetComponent<Button>()->onClick.Add(ui.Panel(), [panel = ui.Panel()] { panel->ClickFree(); });
    ui->rewardItemList_buy = buy1.slots;
    ui->t_rewardItemList_buy = buy1.counts;
    ui->rewardItemList_buy2 = buy2.slots;
    ui->t_rewardItemList_buy2 = buy2.counts;
    ui->rewardItemList_free = free.slots;
    ui->t_rewardItemList_free = free.counts;
    ui->t_discount1 = buy1.discount;
    ui->t_discount2 = buy2.discount;
    ui->t_discount3 = free.discount;
    ui->t_price = buy1.price;
    ui->t_price2 = buy2.price;
    ui->btn_buy = buy1.buy;
    ui->btn_buy2 = buy2.buy;
    ui->btn_free = free.buy;
    ui->go_buy_sellOff = buy1.soldOff;
    ui->go_buy2_sellOff = buy2.soldOff;
    // The lock stands in the free button's row, before its word.
    ui->go_lockfree = UiNode(ui->btn_free).Image("Lock", "Icon_Lock", 48);
    ui->go_lockfree->SetAsFirstSibling();
}

void UIPanel_ThreeForTwoGift::OnRefresh() {
    const auto gift = ThreeForTwoGiftManager::Instance();
    FillSlots(rewardItemList_buy, t_rewardItemList_buy, gift->rewardList_buy);
    FillSlots(rewardItemList_buy2, t_rewardItemList_buy2, gift->rewardList_buy2);
    FillSlots(rewardItemList_free, t_rewardItemList_free, gift->rewardList_free);
    ShowDiscounts(gift->discount, {t_discount1, t_discount2, t_discount3});
    RefreshButtons();
    // The end time is set before counting is switched on, so Update never works with the end of an
    // earlier refresh.
    m_end = gift->time_End;
    m_counting = true;
    m_tick = 1;
    // Prices and purchases are numbered differently here: the first pack is price 0 but
    // TryBuyGift(1), and the second is price 1 but TryBuyGift(2).
    ShowPrice(t_price, gift->GetPrice(0, Bind(this, [this](const std::string& price) { ShowPrice(t_price, price); })));
    ShowPrice(t_price2,
              gift->GetPrice(1, Bind(this, [this](const std::string& price) { ShowPrice(t_price2, price); })));
    for (const auto& button : {btn_buy, btn_buy2})
        CumulativePaymentManager::TryShowCumulativePoint(button, "ThreeForTwoGift");
}

// Each buy button and its check mark are exact opposites, so one of the two always shows. If only
// the first pack is claimed, its check shows and the second can still be bought; once hasbought()
// reaches 1, both buttons give way to checks.
void UIPanel_ThreeForTwoGift::RefreshButtons() {
    const auto gift = ThreeForTwoGiftManager::Instance();
    const bool window = gift->hasbought() < 1;
    btn_buy->SetActive(window && !gift->IsClaimed_buy);
    go_buy_sellOff->SetActive(!window || gift->IsClaimed_buy);
    btn_buy2->SetActive(window && !gift->IsClaimed_buy2);
    go_buy2_sellOff->SetActive(!window || gift->IsClaimed_buy2);
    go_lockfree->SetActive(gift->IsClaimed_free);
}

// The panel stays open after this purchase and only redraws its buttons, so the other pack can
// still be bought from it.
void UIPanel_ThreeForTwoGift::ClickBuy1() {
    if (!IsClosing())
        ThreeForTwoGiftManager::Instance()->TryBuyGift(1, Bind(this, [this] { RefreshButtons(); }));
}

void UIPanel_ThreeForTwoGift::ClickBuy2() {
    if (!IsClosing())
        ThreeForTwoGiftManager::Instance()->TryBuyGift(2, Bind(this, [this] { RefreshButtons(); }));
}

// The panel closes straight after the call, without waiting for a callback as the purchases do.
void UIPanel_ThreeForTwoGift::ClickFree() {
    if (IsClosing())
        return;
    ThreeForTwoGiftManager::Instance()->GetFreeReward();
    UIManager::Instance()->HideUI(this);
}

// --- The three-in-one gift ---

void UIPanel_ThreeInOneGift::Build(PanelBuilder<UIPanel_ThreeInOneGift>& ui) {
    const UiNode body = BuildPacksDialog(ui, "SceneUI/ThreeInOneGift/Title", "SceneUI/ThreeInOneGift/Desc");
    const UiNode row = body.Row("Packs").Gap(16);
    const auto panel = ui.Panel();
    // The outer lambda may capture by reference because it runs only inside Build. The click
    // handler lives on after Build, so it holds copies of the panel and the number.
    const auto pack = [&](int number) {
        return AddColumn(row, Concat("Pack", number), Concat("SceneUI/ThreeInOneGift/Pack", number), 4,
                         [panel, number] { panel->Buy(number); });
    };
    // The order matters: each call adds its card to the row, so pack 1 stands leftmost.
    const PackColumn pack1 = pack(1), pack2 = pack(2), pack3 = pack(3);
    ui->rewardItemList_buy1 = pack1.slots;
    ui->rewardItemList_buy2 = pack2.slots;
    ui->rewardItemList_buy3 = pack3.slots;
    ui->t_rewardItemList_buy1 = pack1.counts;
    ui->t_rewardItemList_buy2 = pack2.counts;
    ui->t_rewardItemList_buy3 = pack3.counts;
    ui->t_discount1 = pack1.discount;
    ui->t_discount2 = pack2.discount;
    ui->t_discount3 = pack3.discount;
    ui->t_price1 = pack1.price;
    ui->t_price2 = pack2.price;
    ui->t_price3 = pack3.price;
    ui->btn_buy1 = pack1.buy;
    ui->btn_buy2 = pack2.buy;
    ui->btn_buy3 = pack3.buy;
    const UiNode foot = body.Box("All", 420, 100);
    // Number 0 means all three packs together, the same number under which OnRefresh asks for
    // their common price.
    const UiNode allButton = foot.Button("BuyAll", "", [panel] { panel->Buy(0); }, ButtonStyle::Orange).Width(380);
    ui->btn_buyall = allButton;
    ui->t_priceall = allButton;
    UI_CumulativePoint::AddTo(allButton);
}

void UIPanel_ThreeInOneGift::OnRefresh() {
    const auto gift = ThreeInOneGiftManager::Instance();
    FillSlots(rewardItemList_buy1, t_rewardItemList_buy1, gift->rewardList_buy1);
    FillSlots(rewardItemList_buy2, t_rewardItemList_buy2, gift->rewardList_buy2);
    FillSlots(rewardItemList_buy3, t_rewardItemList_buy3, gift->rewardList_buy3);
    // Pointers to the panel's own label fields let one loop serve all four prices. They stay valid
    // as long as the panel does, and the callbacks that keep them are bound to it.
    const std::array prices{&t_price1, &t_price2, &t_price3, &t_priceall};
    for (int i = 0; i < 4; ++i) {
        // Packs 1 to 3 are products 1 to 3, the three together product 0.
        const int product = i < 3 ? i + 1 : 0;
        Ref<Label>* label = prices[i];
        ShowPrice(*label,
                  gift->GetPrice(product, Bind(this, [label](const std::string& price) { ShowPrice(*label, price); })));
    }
    // Only the three single packs have a discount pill; the button for all three shows just its
    // price.
    ShowDiscounts(gift->discount, {t_discount1, t_discount2, t_discount3});
    CumulativePaymentManager::TryShowCumulativePoint(btn_buyall, "ThreeInOneGift_all");
    m_end = gift->time_End;
    m_counting = true;
    m_tick = 1;
}

// `index` is 1 to 3 for a single pack and 0 for all of them. Unlike in the three-for-two gift, the
// callback of any purchase closes the panel.
void UIPanel_ThreeInOneGift::Buy(int index) {
    if (IsClosing())
        return;
    ThreeInOneGiftManager::Instance()->TryBuyGift(index, Bind(this, [this] { UIManager::Instance()->HideUI(this); }));
}
