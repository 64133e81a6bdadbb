/*
 * Shows the newbie step packs in two layouts, one paged by arrows and one with tabs, both made of
 * the same day card. The manager holds the packs, purchases and claims; the widgets keep little
 * more than a save id and an index, and read the rest afresh at each refresh. Build makes the
 * pages, tabs and cards once, and later refreshes fill them through Init. A claim comes back
 * through onClaimed and refreshes all the pack's cards, as does the manager's OnOpenPanelDue
 * event. Packs and cards count from 0, but the reward table counts its days from 1.
 */
#include "game/economy/offers/panels/NewbieStepPackPanels.h"

#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/NewbieStepPackManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// Each layout has its own key. OnCreate looks the open panel up by that same key, so the key here
// and the one there must stay the same.
REGISTER_PANEL(NewbieStepPackManager::PanelKey, UIPanel_NewbieStepPack_Type2);
REGISTER_PANEL(NewbieStepPackManager::TabbedPanelKey, UIPanel_NewbieStepPack);

namespace {

constexpr float kStepRewardSize = 104;

Ref<NewbieStepPackManager> Packs() {
    return NewbieStepPackManager::Instance();
}

// Gives null for an index outside the list, so callers can ask for a page or tab that has no pack:
// with two packs, index 2 gives null. The pointer leads into the manager's own list, so use it at
// once and don't keep it.
const NewbieStepPackInfo* PackAt(int index) {
    const auto& packs = Packs()->PackInfos;
    return index >= 0 && index < Lists::Count(packs) ? &packs[index] : nullptr;
}

// `day` is the key of the table and starts at 1, so the card with index 0 asks for day 1. A day
// without an entry gives an empty list, which leaves its card with no slots showing.
std::vector<GiftReward> DayRewards(const NewbieStepPackInfo& pack, int day) {
    const auto found = pack.dayRewards.find(day);
    return found == pack.dayRewards.end() ? std::vector<GiftReward>() : found->second;
}

// The button starts without text, as its label is the price that ShowBuyButton fills in. The point
// badge has to be added here for ShowBuyButton to ask for it later.
UiNode BuyButton(const UiNode& parent, UiHandler<> buy) {
    const UiNode button = parent.Button("Buy", "", std::move(buy), ButtonStyle::Orange).Width(300);
    UI_CumulativePoint::AddTo(button);
    return button;
}

// A pack counts as bought as soon as the manager has progress for its save id, even before the
// first claim. The button then goes away, and neither price nor points are asked for.
void ShowBuyButton(Ref<SceneObject> button, Ref<Label> price, const NewbieStepPackInfo& pack) {
    const bool bought = Packs()->Progress(pack.saveId) != nullptr;
    button->SetActive(!bought);
    if (bought)
        return;
    Billing::ShowPrice(price, pack.payId);
    CumulativePaymentManager::TryShowCumulativePoint(button, pack.saveId);
}

} // namespace

// --- A day ---

Ref<UI_NewbieStepPackItem_Type2_DayItem> UI_NewbieStepPackItem_Type2_DayItem::Create(const UiNode& parent,
                                                                                     const std::string& name) {
    const UiNode card = parent.Card(name).Size(330, 330).Padding(10, 10).Gap(8).Align(Side::Top);
    const auto item = card.Add<UI_NewbieStepPackItem_Type2_DayItem>();
    item->title = card.Heading("", "Title").FontSize(30).MaxSize(300, 50);
    const UiNode rewards = card.Row("Rewards").Gap(6);
    for (int i = 0; i < kRewardSlots; ++i)
        item->slots.push_back(GameUi::RewardSlot(rewards, Concat("Reward", i), kStepRewardSize));
    card.Spacer();
    const UiNode foot = card.Box("Foot", 300, 90);
    item->claimButton = foot.Button(
                                "Claim", "Dialogs/Messaging_Claim",
                                [item] {
                                    if (item)
                                        item->Claim();
                                },
                                ButtonStyle::Green)
                            .Width(280);
    // This button shares the foot with the claim button, and Refresh shows exactly one of the two.
    // It can't be pressed: it only carries the reason why the day can't be claimed, or the
    // countdown.
    const UiNode cannot = foot.Button("NotYet", "", {}, ButtonStyle::Blue).Width(280);
    Ref<Button>(cannot)->SetInteractable(false);
    item->cannotButton = cannot;
    item->cannotLabel = cannot;
    const UiNode mask = card.Layer("Claimed").Hidden();
    mask.Image("Check", "Icon_Check", 120);
    item->claimedMask = mask;
    return item;
}

// Runs again at every refresh of the pack, so it must set each slot both ways: with two rewards,
// slots 0 and 1 show and slot 2 is hidden, even if it showed before. `day` counts from 0 and the
// title adds 1.
void UI_NewbieStepPackItem_Type2_DayItem::Init(const std::string& saveId, int day,
                                               const std::vector<GiftReward>& rewards) {
    m_saveId = saveId;
    m_day = day;
    title->SetText(Format(ScriptLocalization::Get("Script/Login_Bonus_Day"), day + 1));
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool shown = i < rewards.size();
        slots[i]->Object()->SetActive(shown);
        if (shown)
            slots[i]->SetRewardItem(UIGlobal::GetGiftRewardShowPrefabName(rewards[i].name), rewards[i].num);
    }
    Refresh();
}

// currentIndex is both the number of days claimed and the index of the next one. With currentIndex
// 1, day 0 is received and day 1 is next: it can be claimed unless a claim was already made today,
// and day 2 has to wait. Without progress the pack isn't bought, and no day can be claimed.
void UI_NewbieStepPackItem_Type2_DayItem::Refresh() {
    const NewbieStepPackData* progress = Packs()->Progress(m_saveId);
    const int claimed = progress ? progress->currentIndex : 0;
    const bool today = progress && m_day == claimed && Packs()->ClaimedToday(m_saveId);
    const bool claimable = progress && m_day == claimed && !today;
    claimButton->SetActive(claimable);
    cannotButton->SetActive(!claimable);
    // Claimed days get the mask only where the countdown is off; in the paged panel the blue
    // button's "Received" text tells it instead.
    claimedMask->SetActive(!countsDown && progress && m_day < claimed);
    const char* term = !progress         ? "SceneUI/NewbieStepPack/Notpurchased"
                       : m_day < claimed ? "TaskResult/Received"
                                         : "SceneUI/NewbieStepPack/Notavailable";
    cannotLabel->SetText(ScriptLocalization::Get(term));
    // Only the next day counts down, and only after a claim today. Setting the elapsed time to 0
    // leaves the term just written on the label for the first second.
    m_counting = countsDown && today;
    m_elapsed = 0;
}

// Once a second has gone by, the label shows the time to the next UTC midnight on each frame, until the day turns.
void UI_NewbieStepPackItem_Type2_DayItem::Update() {
    if (!m_counting)
        return;
    m_elapsed += Time::Delta();
    if (m_elapsed <= 1)
        return;
    // The day has turned. Counting stops before the callback, because the callback refreshes this
    // very card, which sets m_counting anew and offers the claim button.
    if (!Packs()->ClaimedToday(m_saveId)) {
        m_counting = false;
        if (onClaimed)
            onClaimed();
        return;
    }
    // Midnight is taken from the server's clock, not the device's: at 22:30 UTC the next date
    // begins in 1 hour 30 minutes.
    const DateTime now = TimeSystem::ServerUtcNow();
    cannotLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(now.Date().AddDays(1) - now));
}

// The callback runs only if the manager gave the reward. It refreshes the whole pack rather than
// this card alone, since a claim also changes what the next day shows.
void UI_NewbieStepPackItem_Type2_DayItem::Claim() {
    if (Packs()->SendReward(m_saveId) && onClaimed)
        onClaimed();
}

// --- A pack of the paged panel ---

Ref<UI_NewbieStepPackItem_Type2> UI_NewbieStepPackItem_Type2::Create(const UiNode& parent, int index) {
    const UiNode page = parent.Column(Concat("Pack", index + 1)).Gap(14).Hidden();
    const auto item = page.Add<UI_NewbieStepPackItem_Type2>();
    item->title = page.Heading("", "Title").FontSize(34).MaxSize(1000, 60);
    const UiNode row = page.Row("Days").Gap(16);
    for (int d = 0; d < NewbieStepPackManager::kDaysShown; ++d) {
        const auto day = UI_NewbieStepPackItem_Type2_DayItem::Create(row, Concat("Day", d + 1));
        day->onClaimed = [item] {
            if (item)
                item->Refresh();
        };
        item->days.push_back(day);
    }
    // The index is read at the click, not here, because Init sets it only after the page is built.
    const UiNode buy = BuyButton(page, [item] {
        if (item)
            Packs()->Buy(item->m_index);
    });
    item->buyButton = buy;
    item->price = buy;
    return item;
}

// A pack without a name key gets an empty title instead of a lookup with an empty term.
void UI_NewbieStepPackItem_Type2::Init(const std::string& saveId, int index) {
    m_saveId = saveId;
    m_index = index;
    if (const NewbieStepPackInfo* pack = PackAt(index))
        title->SetText(pack->packageNameKey.empty() ? "" : ScriptLocalization::Get(pack->packageNameKey));
    Refresh();
}

void UI_NewbieStepPackItem_Type2::Refresh() {
    const NewbieStepPackInfo* pack = PackAt(m_index);
    if (!pack)
        return;
    // The number of entries stands for the number of days, so the keys must run from 1 without
    // gaps. Two entries show cards 0 and 1, filled from keys 1 and 2, and hide the third.
    const int dayCount = static_cast<int>(pack->dayRewards.size());
    for (int d = 0; d < Lists::Count(days); ++d) {
        days[d]->Object()->SetActive(d < dayCount);
        if (d < dayCount)
            days[d]->Init(m_saveId, d, DayRewards(*pack, d + 1));
    }
    ShowBuyButton(buyButton, price, *pack);
}

// --- The paged panel ---

void UIPanel_NewbieStepPack_Type2::Build(PanelBuilder<UIPanel_NewbieStepPack_Type2>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    ui->title = ui.Find("Title");
    const UiNode row = body.Row("Pages").Gap(20);
    ui->leftArrow = row.IconButton("Left", "Icon_Back", &UIPanel_NewbieStepPack_Type2::ClickLeft, 80);
    const UiNode pages = row.Box("Content", 1060, 520);
    for (int i = 0; i < NewbieStepPackManager::kPacks; ++i)
        ui->items.push_back(UI_NewbieStepPackItem_Type2::Create(pages, i));
    ui->rightArrow = row.IconButton("Right", "Icon_Back", &UIPanel_NewbieStepPack_Type2::ClickRight, 80).Rotate(180);
}

void UIPanel_NewbieStepPack_Type2::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

// Goes back to the first page. The pages are filled before RefreshArrows picks the one to show,
// and the loop stops at the shorter of the two lists, so there may be fewer packs than pages.
void UIPanel_NewbieStepPack_Type2::OnRefresh() {
    title->SetText(ScriptLocalization::Get("SceneUI/NewbieStepPack/Title"));
    currentIndex = 0;
    const auto& packs = Packs()->PackInfos;
    for (int i = 0; i < Lists::Count(items) && i < Lists::Count(packs); ++i)
        items[i]->Init(packs[i].saveId, i);
    RefreshArrows();
}

// Unlike OnRefresh, this leaves currentIndex alone, so the player stays on the page they were
// looking at when the manager raises its event.
void UIPanel_NewbieStepPack_Type2::RefreshItems() {
    for (const auto& item : items)
        item->Refresh();
}

// Page 0 has no way left, page 2 none right; the page shown is the one of the current index.
void UIPanel_NewbieStepPack_Type2::RefreshArrows() {
    const int last = NewbieStepPackManager::kPacks - 1;
    leftArrow->SetActive(currentIndex > 0);
    rightArrow->SetActive(currentIndex < last);
    // A page whose index has no pack stays hidden even when it is the current one.
    for (int i = 0; i < Lists::Count(items); ++i)
        items[i]->Object()->SetActive(i == currentIndex && PackAt(i));
}

// Stops at page 0 and doesn't wrap round; ClickRight stops at the last page in the same way.
void UIPanel_NewbieStepPack_Type2::ClickLeft() {
    currentIndex = std::max(currentIndex - 1, 0);
    RefreshArrows();
}

void UIPanel_NewbieStepPack_Type2::ClickRight() {
    currentIndex = std::min(currentIndex + 1, NewbieStepPackManager::kPacks - 1);
    RefreshArrows();
}

// --- The tabbed layout ---

void UIPanel_NewbieStepPack::Build(PanelBuilder<UIPanel_NewbieStepPack>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body =
        ui.Dialog("SceneUI/NewbieStepPack/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const UiNode main = body.Row("Main").Gap(16).Align(Side::Top);
    const UiNode tabs = main.Column("Tabs").Gap(10);
    for (int i = 0; i < NewbieStepPackManager::kPacks; ++i) {
        const UiNode tab = tabs.Box(Concat("Tab", i), 220, 110).OnClick([i, panel = ui.Panel()] {
            if (panel)
                panel->SelectTab(i);
        });
        tab.Background("Theme_Card");
        ui->tabLabels.push_back(tab.Label("Label").FontSize(28).MaxSize(200, 90));
        ui->tabs.push_back(tab);
    }
    const UiNode pack = main.Column("Pack").Gap(10);
    const UiNode head = pack.Row("Head").Gap(20);
    ui->bigIcon = GameUi::Icon(head, "BigIcon", 160).Get<Component_Kivo_DrawnObjectIcon>();
    const UiNode buy = BuyButton(head, &UIPanel_NewbieStepPack::ClickBuy);
    ui->buyButton = buy;
    ui->price = buy;
    const UiNode row = pack.Row("Days").Gap(12);
    for (int d = 0; d < NewbieStepPackManager::kDaysShown; ++d) {
        const auto day = UI_NewbieStepPackItem_Type2_DayItem::Create(row, Concat("Day", d + 1));
        // Must be set before the first Init, as Refresh reads it. It turns on the mask for claimed
        // days and keeps Update from ever counting in this layout.
        day->countsDown = false;
        day->onClaimed = [panel = ui.Panel()] {
            if (panel)
                panel->Refresh();
        };
        ui->days.push_back(day);
    }
    body.Small("SceneUI/NewbieStepPack/Content", "Content").FontSize(24);
}

void UIPanel_NewbieStepPack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

// Tabs come first, so they are right even if the selected one has no pack and the rest is skipped.
// The selected tab is opaque and the others are dimmed to 0.6.
void UIPanel_NewbieStepPack::Refresh() {
    for (int i = 0; i < Lists::Count(tabs); ++i) {
        const NewbieStepPackInfo* pack = PackAt(i);
        tabs[i]->SetActive(pack != nullptr);
        if (pack)
            tabLabels[i]->SetText(ScriptLocalization::Get(pack->packageNameKey));
        tabs[i]->GetComponent<Widget>()->SetAlpha(i == selected ? 1.0f : 0.6f);
    }
    const NewbieStepPackInfo* pack = PackAt(selected);
    if (!pack)
        return;
    // Show is called only for a key that the object definitions contain; with any other key the
    // picture stays as it was.
    if (MatchObjectDefinition::ContainsKey(pack->bigIcon))
        bigIcon->Show(pack->bigIcon);
    for (int d = 0; d < Lists::Count(days); ++d) {
        const bool shown = d < static_cast<int>(pack->dayRewards.size());
        days[d]->Object()->SetActive(shown);
        if (shown)
            days[d]->Init(pack->saveId, d, DayRewards(*pack, d + 1));
    }
    ShowBuyButton(buyButton, price, *pack);
}

void UIPanel_NewbieStepPack::SelectTab(int index) {
    selected = index;
    Refresh();
}

// Buys the pack of the tab selected at the time of the click, which is the one whose price the
// button shows.
void UIPanel_NewbieStepPack::ClickBuy() {
    Packs()->Buy(selected);
}

// The event is static and reaches every panel that subscribed, so the handler compares the open
// panel's address with its own. It calls RefreshItems rather than OnRefresh, which would throw the
// player back to page 0.
void UIPanel_NewbieStepPack_Type2::OnCreate() {
    // Only the panel that the panel system holds open hears what its rules raise.
    NewbieStepPackManager::OnOpenPanelDue.Add(this, [this]() {
        if (Ref<PopupUIBase> open;
            UIManager::Instance()->TryGetUI(NewbieStepPackManager::PanelKey, open) && &*open == this)
            RefreshItems();
    });
}

void UIPanel_NewbieStepPack::OnCreate() {
    // Only the panel that the panel system holds open hears what its rules raise.
    NewbieStepPackManager::OnOpenPanelDue.Add(this, [this]() {
        if (Ref<PopupUIBase> open;
            UIManager::Instance()->TryGetUI(NewbieStepPackManager::TabbedPanelKey, open) && &*open == this)
            Refresh();
    });
}
