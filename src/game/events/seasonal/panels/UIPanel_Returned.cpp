/*
 * Shows the returned player's event: a welcome dialog, a shop of limited gift packs and a list of
 * daily login rewards. The panels hold little state of their own and ask
 * EventReturnedPlayerManager for times, purchase counts and claim states, while server time drives
 * the countdowns and the opening of days. The welcome dialog hands over to the login rewards
 * through the manager. In the shop, a finished purchase is first recorded with the manager, then
 * redrawn on its card, and then reported to the panel, which may close. Cards and day rows share
 * one kind of reward slot.
 */
#include "game/events/seasonal/panels/UIPanel_Returned.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/events/seasonal/panels/UIPanel_ChristmasParty.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/Returned/UIPanel_ReturnedEntry", UIPanel_ReturnedEntry);
REGISTER_PANEL("Kivo/Returned/UIPanel_ReturnedGifts", UIPanel_ReturnedPack);
REGISTER_PANEL("Kivo/Returned/UI_ReturnedGiftCard", UI_ReturnedGiftCard);
REGISTER_PANEL("Kivo/Returned/UI_ReturnedReward_Item", UI_ReturnedReward_Item);

namespace {

constexpr const char* kMascot = "Dragon_Rock_2_Root";
constexpr int kThreeSlots = 3;
constexpr float kTabWidth = 880;
constexpr float kTabHeight = 620;

Ref<EventReturnedPlayerManager> Manager() {
    return EventReturnedPlayerManager::Instance();
}

TimeSpan Until(DateTime end) {
    // Stops at zero, so a countdown never shows a negative time after the end.
    return std::max(end - TimeSystem::ServerUtcNow(), TimeSpan::Zero());
}

// Whole days since the start of the period, from 0.
int DaysIn() {
    // Days turn at the hour the period started, not at midnight: 23 hours in gives 0 and 25 hours
    // gives 1.
    return (TimeSystem::ServerUtcNow() - Manager()->GetStartTime()).Days();
}

} // namespace

void UIPanel_ReturnedEntry::Build(PanelBuilder<UIPanel_ReturnedEntry>& ui) {
    const auto body = ui.Dialog("UI/Return/Title", &UIPanel_ReturnedEntry::ClickCloseBtnEvent);
    ui->title = ui.Find("Title");
    Ref<Component_Kivo_DrawnObjectIcon>(GameUi::IconWithRays(body, "Mascot", 220))->Show(kMascot);
    ui->describe = body.Text("UI/Return/Message", "Message");
    ui->timeLeft = body.Countdown("TimeLeft");
    const UiNode enter = body.Button("Enter", "Script/Button_Continue", &UIPanel_ReturnedEntry::Enter);
    ui->btn_Enter = enter;
    ui->buttonText = enter;
    ui->btn_Close = ui.Find("Close");
}

void UIPanel_ReturnedEntry::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_ReturnedEntry::Update() {
    timeLeft->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(Until(Manager()->GetEndTime())));
}

void UIPanel_ReturnedEntry::Enter() {
    // Keeps a second tap during closing from opening the login rewards again.
    if (IsClosing())
        return;
    Manager()->ShowEventPanelLoginReward();
    ClickCloseBtnEvent();
}

ReturnedRewardSlot ReturnedRewardSlot::Make(const UiNode& parent, const std::string& name, float size) {
    ReturnedRewardSlot made;
    const UiNode slot = parent.Slot(name, size);
    made.slot = slot;
    made.icon = GameUi::Icon(slot, "Icon", size * 0.85f);
    made.count = slot.Number("Label_ItemName").FontSize(size * 0.2f).Anchor(Side::BottomRight, 8, 4);
    return made;
}

void ReturnedRewardSlot::LoadOneReward(const std::string& reward, int num) {
    // An empty name leaves the old icon, count and tap action in place behind the hidden slot; the
    // next real reward replaces them.
    slot->SetActive(!reward.empty());
    if (reward.empty())
        return;
    name = reward == "Gems" ? UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium) : reward;
    icon->Show(UIGlobal::GetGiftRewardShowPrefabName(name));
    count->SetText(Concat("x", num));
    // The tap handler keeps its own copy of the name, so it depends neither on later changes to
    // this field nor on where the slot struct lives; Make returns slots by value and they are
    // stored in vectors.
    const std::string shown = name;
    const Ref<Button> button =
        slot->GetComponent<Button>() ? slot->GetComponent<Button>() : slot->AddComponent<Button>();
    // Slots are loaded again, for instance after a purchase. Without clearing, one tap would run a
    // handler for each load.
    button->onClick.Clear();
    button->onClick.Add([shown] { UIGlobal::ShowDrawnObjectInfoWindow(shown); });
}

void UI_ReturnedGiftCard::Build(PanelBuilder<UI_ReturnedGiftCard>& ui) {
    const auto card = ui.Size(380, 520).Card("Pack").Gap(10).Padding(16);
    ui->discountLabel = card.Number("Discount").FontSize(34);
    // The three layouts share this box, and RefreshData shows one of them at a time.
    const auto items = card.Box("Items", 340, 250);
    const auto single = items.Layer("SingleRewardGrid");
    ui->SingleRewardGrid = single;
    ui->singleReward = ReturnedRewardSlot::Make(single, "Reward", 200);
    const auto three = items.Row("ThreeRewardGrid").Gap(8);
    ui->ThreeRewardGrid = three;
    for (int slot = 0; slot < kThreeSlots; ++slot)
        ui->threeRewards.push_back(ReturnedRewardSlot::Make(three, "Reward" + ToText(slot), 104));
    const auto multi = items.Grid("MultiRewardGrid", 3).Gap(8);
    ui->MultiRewardGrid = multi;
    for (int slot = 0; slot < kMultiSlots; ++slot)
        ui->multiRewards.push_back(ReturnedRewardSlot::Make(multi, "Reward" + ToText(slot), 100));
    ui->buyLimitLabel = card.Small("", "BuyLimit");
    const auto action = card.Box("Action", 300, 100);
    const UiNode buy = action.Button("Buy", "", &UI_ReturnedGiftCard::Buy, ButtonStyle::Orange).Scale(0.85f);
    ui->buyButton = buy;
    ui->costLabel = buy;
    ui->grayButton = GreyButton(action, "SoldOut", "UI/Return/Sold_Out").Scale(0.85f);
}

// The layout follows itemNum and the contents follow the item list. Two or three items use the row
// of three, and four or more use the grid of six. With four items, slots 4 and 5 of the grid
// receive default items.
void UI_ReturnedGiftCard::RefreshData(int packageIndex, const ReturnedGiftData& data) {
    index = packageIndex;
    returnedGiftData = data;
    const auto& items = data.items;
    // A slot past the end of the list gets a default item instead of an out-of-range read;
    // LoadOneReward hides a slot whose name is empty.
    const auto itemAt = [&items](size_t slot) { return slot < items.size() ? items[slot] : ReturnedGiftItemData{}; };
    SingleRewardGrid->SetActive(data.itemNum <= 1);
    ThreeRewardGrid->SetActive(data.itemNum == 2 || data.itemNum == 3);
    MultiRewardGrid->SetActive(data.itemNum > 3);
    if (data.itemNum <= 1) {
        singleReward.LoadOneReward(itemAt(0).prefabName, itemAt(0).num);
    } else {
        auto& slots = data.itemNum <= 3 ? threeRewards : multiRewards;
        for (size_t slot = 0; slot < slots.size(); ++slot)
            slots[slot].LoadOneReward(itemAt(slot).prefabName, itemAt(slot).num);
    }
    // The manager's count decides between the two buttons: with a limit of 2, one purchase leaves
    // the buy button up and the second brings up the grey one.
    const int bought = Manager()->GiftPackBuys(index);
    buyLimitLabel->SetText(Format(ScriptLocalization::Get("UI/Return/Sale_Limit"), bought, data.buyLimit));
    buyButton->SetActive(bought < data.buyLimit);
    grayButton->SetActive(bought >= data.buyLimit);
    discountLabel->SetText(
        Format(ScriptLocalization::Get("UI/Return/Discount_Off"), ToText(data.discountPercent) + "%"));
    Billing::ShowPrice(costLabel, data.payId);
    CumulativePaymentManager::TryShowCumulativePoint(buyButton, SaveId());
}

// Built from the card's position, so pack 2 gives "returned_pack_2". The product, its lookup after
// payment and the cumulative points all go by this text, so they must keep using the same form.
std::string UI_ReturnedGiftCard::SaveId() const {
    return Format("returned_pack_{0}", index);
}

void UI_ReturnedGiftCard::Buy() {
    // Asks the manager again at the tap, since the button may show an older state. With a limit of
    // 2 and two bought, 2 < 3 ends it here.
    if (returnedGiftData.buyLimit < Manager()->GiftPackBuys(index) + 1)
        return;
    std::vector<GiftReward> rewards;
    // The premium currency is paid out under the name "gems", while the card's data and
    // LoadOneReward know it as "Gems".
    for (const ReturnedGiftItemData& item : returnedGiftData.items)
        rewards.push_back({item.prefabName == "Gems" ? "gems" : item.prefabName, item.num});
    const auto product = PremiumCurrencyPackDefinition::Create(SaveId(), ToText(returnedGiftData.payId), rewards, 0, 0);
    ZentaSdk::Instance()->LogError("request pay returnedPackage, saveID is " + SaveId());
    // The purchase ends later, and RefreshData may have given the card another index by then; the
    // copy keeps the count on the pack that was paid for.
    const int packIndex = index;
    Billing::TryMakePurchase(product,
                             Bind(this, [this, packIndex](const Shared<BillingDataBase>&) { OnBought(packIndex); }));
}

// The order matters. The purchase is counted first, because RefreshData reads that count for the
// limit text and buttons. RefreshData also sets the index back to packIndex, so the SaveId used
// for the lookup below names the bought pack. The panel is told last, as it may close itself.
void UI_ReturnedGiftCard::OnBought(int packIndex) {
    const Ref<EventReturnedPlayerManager> manager = Manager();
    manager->AddGiftPackBuy(packIndex);
    RefreshData(packIndex, returnedGiftData);
    if (const auto product = PremiumCurrencyPackDefinition::Find(SaveId()); product && product->Cost > 0)
        ZoAnalyticsHelper::trackActivityEvent(EventReturnedPlayerManager::EventName, "ReturnedPack", product->Cost,
                                              true);
    // Set through SetPanel; a card without a panel skips this step.
    if (m_panel)
        m_panel->AfterPurchase();
}

void UIPanel_ReturnedPack::Build(PanelBuilder<UIPanel_ReturnedPack>& ui) {
    const auto body =
        ui.Dialog("UI/Return/Pack", &UIPanel_ReturnedPack::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(12);
    ui->titleLabel = ui.Find("Title");
    const auto header = body.Row("Header").Gap(24);
    ui->drawIcon = GameUi::Icon(header, "Mascot", 120);
    ui->countDownLabel = header.Countdown("TimeLeft");
    const UiNode packs = body.ScrollRow("Packs", 540).Gap(16);
    ui->grid = packs;
    ui->scrollView = packs.Up();
}

void UIPanel_ReturnedPack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_ReturnedPack::OnShowBegin() {
    // BuildCards works from this copy, so it has to be taken first.
    returnedGiftDatas = Manager()->GiftLists();
    BuildCards();
    endTime = Manager()->GetEndTime();
    drawIcon->Show(kMascot);
    timer = 1;
}

// Expects no cards yet: new ones are appended, and the second loop pairs cards with packs by
// position. That position is also the index under which the manager counts purchases, so the order
// of the packs has to stay as delivered.
void UIPanel_ReturnedPack::BuildCards() {
    const auto& packs = returnedGiftDatas.returnedGiftData;
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        const auto card = Templates::Instantiate(giftCardPrefab, grid)->GetComponent<UI_ReturnedGiftCard>();
        card->Object()->SetName("Pack" + ToText(pack));
        card->SetPanel(this);
        returnedGiftCards.push_back(card);
    }
    for (size_t pack = 0; pack < returnedGiftCards.size(); ++pack)
        returnedGiftCards[pack]->RefreshData(static_cast<int>(pack), packs[pack]);
    // The strip is laid out in the next frame; it starts from its first card then.
    resetScroll = Object()->IsActiveInHierarchy();
}

void UIPanel_ReturnedPack::Update() {
    // Handled ahead of the one-second check below, so that the strip is reset in the first frame
    // instead of waiting for a tick. The exchange clears the flag, which leaves later scrolling by
    // the player alone.
    if (std::exchange(resetScroll, false)) {
        scrollView->ResetPosition();
        originalPosX = scrollView->Offset();
    }
    if (!WholeSecondPassed(timer))
        return;
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(Until(endTime)));
}

void UIPanel_ReturnedPack::AfterPurchase() {
    // The closing check prevents a second close when a purchase completes while the panel is
    // already going away.
    if (!Manager()->shouldShowGiftPannel() && !IsClosing())
        ClickCloseBtnEvent();
}

void UIPanel_ReturnedPack::SetScrollPosition(float offset) {
    scrollView->SetOffset(offset);
}

void UIPanel_ReturnedPack::ScrollToEndWhenFirstSoldOut() {
    const auto& packs = returnedGiftDatas.returnedGiftData;
    if (!packs.empty() && Manager()->GiftPackBuys(0) >= packs.front().buyLimit)
        scrollView->SetOffset(scrollView->MaxOffset());
}

void UIPanel_ReturnedPack::SetCountDownEnd(DateTime end) {
    endTime = end;
    timer = 1;
}

void UI_ReturnedReward_Item::Build(PanelBuilder<UI_ReturnedReward_Item>& ui) {
    const auto row = ui.FitContent().Card("Day").AsRow().Padding(20, 10).Gap(14);
    ui->label_dayIndex = row.Label("DayLabel").FontSize(30).Width(150);
    const auto rewards = row.Row("Rewards").Gap(10).Width(340);
    for (int slot = 0; slot < 3; ++slot)
        ui->slots.push_back(ReturnedRewardSlot::Make(rewards, "Reward" + ToText(slot), 100));
    // Both buttons lie in the same box and have no text of their own; the state label above them
    // speaks for whichever is visible.
    const auto action = row.Box("Action", 260, 100);
    ui->getButton = action.Button("Get", "", &UI_ReturnedReward_Item::Claim).Scale(0.8f);
    ui->greyButton = GreyButton(action, "Wait", "").Scale(0.8f);
    // Within the grey button, whose width the longest state text would pass.
    ui->costLabel = action.Number("State").FontSize(30).Size(170, 56).Depth(2);
    ui->IconLock = action.Image("Lock", "Icon_Lock", 70);
    ui->blackMask = ui.Box("Mask").Fill().Background("Theme_Pill").Alpha(0.25f).Hidden();
}

void UI_ReturnedReward_Item::SetInfo(const ReturnedRewardItem& item) {
    if (!inited) {
        slots[0].LoadOneReward(item.rewardName1, item.rewardNum1);
        slots[1].LoadOneReward(item.rewardName2, item.rewardNum2);
        slots[2].LoadOneReward(item.rewardName3, item.rewardNum3);
    }
    // RefreshState, called at the end, judges the row by this day, so it has to be set before.
    dayIndex = item.dayIndex;
    // Scripts and tests find a day's row by its day.
    Object()->SetName("Day" + ToText(dayIndex));
    label_dayIndex->SetText(Format(ScriptLocalization::Get("Script/Login_Bonus_Day"), item.dayIndex));
    RefreshState();
}

// Repeated on every fixed step, so the countdown runs and a day opens while the list is on screen,
// with no event needed.
void UI_ReturnedReward_Item::FixedUpdate() {
    RefreshState();
}

// Hides every part first, then shows those of the one state that applies. On the third day, with
// two whole days past, days 1 to 3 are open or claimed, day 4 counts down, and day 5 onward shows
// the lock.
void UI_ReturnedReward_Item::RefreshState() {
    for (const Ref<SceneObject> part : {getButton, greyButton, IconLock, blackMask})
        part->SetActive(false);
    costLabel->Object()->SetActive(false);
    const Ref<EventReturnedPlayerManager> manager = Manager();
    const int days = DaysIn();
    if (days + 1 >= dayIndex) {
        // CheckRewardState is true while the reward is still to be claimed, hence the negation.
        const bool claimed = !manager->CheckRewardState(dayIndex);
        (claimed ? greyButton : getButton)->SetActive(true);
        blackMask->SetActive(claimed);
        costLabel->Object()->SetActive(true);
        costLabel->SetText(ScriptLocalization::Get(claimed ? "TaskResult/Received" : "Dialogs/Messaging_Claim"));
    } else if (days + 2 >= dayIndex) {
        greyButton->SetActive(true);
        costLabel->Object()->SetActive(true);
        // Day 4 opens three days after the start, the moment at which DaysIn becomes 3 and the
        // first branch takes over.
        const DateTime opens = manager->GetStartTime() + TimeSpan::FromDays(dayIndex - 1);
        costLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(Until(opens)));
    } else {
        IconLock->SetActive(true);
    }
}

void UI_ReturnedReward_Item::Claim() {
    // One request at a time: further taps are ignored until the time request succeeds or fails.
    // Both callbacks clear the flag; if either did not, the row could no longer be claimed.
    if (std::exchange(needWait, true))
        return;
    // RefreshPanel can give this row another day before the answer arrives, so the day that was
    // tapped is kept.
    const int day = dayIndex;
    TimeSystem::TryExecuteWithServerTime(Bind(this,
                                              [this, day] {
                                                  // Eligibility is checked only once server time has
                                                  // been obtained, not at the moment of the tap.
                                                  if (Manager()->checkOneDayCanGetReward(day))
                                                      Manager()->ClaimReturnedReward(day);
                                                  needWait = false;
                                                  RefreshState();
                                              }),
                                         Bind(this, [this] { needWait = false; }));
}

void UIPanel_ReturnedReward::Build(PanelBuilder<UIPanel_ReturnedReward>& ui) {
    // As large as the daily activity panel's page.
    const auto column = ui.Size(kTabWidth, kTabHeight).AsColumn().Gap(10);
    const auto header = column.Row("Header").Gap(20);
    ui->drawIcon = GameUi::Icon(header, "Mascot", 110);
    ui->popUpText = header.Text("", "Tip").FontSize(30);
    const UiNode days = column.ScrollColumn("Days", 500).Gap(8);
    ui->_grid = days;
    ui->scrollView = days.Up();
}

void UIPanel_ReturnedReward::OnStart() {
    popUpText->SetText(Format(ScriptLocalization::Get("UI/Return/Signin_Day"), EventReturnedPlayerManager::kDays));
    drawIcon->Show(kMascot);
}

// When exactly one of two days is claimed, the unclaimed one goes first; otherwise the lower day
// does. With days 1 and 2 of seven claimed, the order is 3, 4, 5, 6, 7, 1, 2. The claim states
// must not change during the sort, as the comparison reads them from the manager each time.
std::vector<ReturnedRewardItem> UIPanel_ReturnedReward::SortedDays(const EventReturnedPlayerManager& manager) {
    std::vector<ReturnedRewardItem> days = manager.RewardItems();
    std::stable_sort(days.begin(), days.end(), [&manager](const ReturnedRewardItem& a, const ReturnedRewardItem& b) {
        const bool claimedA = !manager.CheckRewardState(a.dayIndex);
        const bool claimedB = !manager.CheckRewardState(b.dayIndex);
        return claimedA != claimedB ? claimedB : a.dayIndex < b.dayIndex;
    });
    return days;
}

// Rows belong to positions, not to days. Existing rows are filled again in the new order and a row
// is created only where none exists, so a repeated call adds no duplicates.
void UIPanel_ReturnedReward::RefreshPanel() {
    const std::vector<ReturnedRewardItem> days = SortedDays(*Manager());
    for (size_t position = 0; position < days.size(); ++position) {
        if (position >= returnedRewardItems.size())
            returnedRewardItems.push_back(
                Templates::Instantiate(returnedRewardItemPrefab, _grid)->GetComponent<UI_ReturnedReward_Item>());
        returnedRewardItems[position]->SetInfo(days[position]);
    }
}

bool UIPanel_ReturnedReward::ShouldShowPip() {
    return Manager()->ShouldShowPip();
}
