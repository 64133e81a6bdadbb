/*
 * Shows a player's progress along an event's reward track, with a free row, a row for pass owners
 * and the next tier of the tree, and sells the pass. One panel serves two modes, the current event
 * and a tower level, and isTumlinsTowerEvent picks the branch in nearly every step.
 * InitFromDefinition has to set that mode before OnRefresh prices the pass button and OnShowBegin
 * fills the rows. Both fill methods turn their own data into RowCell lists and share FillRow, the
 * bar layout and the tree labels. They also set endDateTime, which the tick once a second counts
 * down to and closes the panel on.
 */
#include "game/events/live_event/panels/UIPanel_Activity_MoonProgress.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/economy/spend/Spend.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live_event/panels/MoonRewardWidgets.h"
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/goals/tutorial/UI_TutorData.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/LevelManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_MoonProgress", UIPanel_Activity_MoonProgress);

namespace {

constexpr const char* kNewbiePassTutorial = "Tip_NewBieEventPass";
// Counted in calls of Tick while the tip is up, so the tip goes away on the eighth tick after the
// panel starts ticking.
constexpr int kTipSeconds = 8;
constexpr float kTrackHeight = 400;
// A row of reward cells within the margins of its scroll view.
constexpr float kNextRowHeight = 140;

Ref<ActivitySystem_Moon> MoonSystem() {
    return ActivitySystem_Moon::Instance();
}

std::string EventIdOrEmpty() {
    const auto event = ZoEventManager::eventDefinition;
    return event ? event->GetID() : "";
}

// Reward names may be object ids or already prefab names. A name without a definition is passed
// through unchanged, so the cell still gets a name to show.
std::string ShownPrefab(const std::string& name) {
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(name, definition) ? definition->PrefabName : name;
}

std::string FullWidthBangsReplaced(std::string text) {
    return Text::Replace(text, "\xEF\xBC\x81", "!");
}

// Keeps order and length, so index i means the same tier in both lists. Only name and count
// survive; the point thresholds are dropped because the tree lookups take plain gifts.
std::vector<GiftReward> AsGifts(const std::vector<ActivitySystem_Moon::PointsReward>& tiers) {
    std::vector<GiftReward> gifts;
    for (const auto& tier : tiers)
        gifts.push_back({tier.prefabName, tier.count});
    return gifts;
}

// The event pass has no fixed product here: it is made at the moment of purchase from the
// configured pay id, written as text, with an empty bundle. It carries the same save id that
// OnRefresh hands to the cumulative payment badge.
Shared<PremiumCurrencyPackDefinition> EventPassProduct(const PackRemoteConfigPriceInfo& price) {
    return PremiumCurrencyPackDefinition::Create(ActivitySystem_Moon::SaveID_PremiumPackDef, ToText(price.payID), 0,
                                                 std::vector<BundleItem>{});
}

} // namespace

// Lays out the widgets and puts a single cell in each of the three reward rows. That first cell is
// needed: FillRow finds the row through it, copies its lock setting, and does nothing for an empty
// list.
void UIPanel_Activity_MoonProgress::Build(PanelBuilder<UIPanel_Activity_MoonProgress>& ui) {
    using Panel = UIPanel_Activity_MoonProgress;
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth);
    ui->lbl_Title = body.Up().Find("Title");

    const UiNode head = body.Row("Head").Gap(30);
    ui->lbl_CountDown = head.Countdown("CountDown");
    const UiNode progress = head.Column("ProgressInfo");
    ui->lbl_nextReward = progress.Small("Event/Progress_NextReward", "NextReward");
    ui->lbl_progress = progress.Number("Progress").FontSize(Theme::kHeadingText);
    ui->lbl_finished = progress.Heading("", "Finished").Hidden();

    const UiNode trackArea = body.Row("TrackArea").Gap(16).FillWidth();
    const UiNode labels = trackArea.Column("RowNames").Gap(70);
    labels.Small("Event/Progress_FreeRow", "FreeRowName");
    labels.Image("GoldPassRowIcon", "GoldPass_Icon", 86);
    const UiNode track = trackArea.ScrollRow("Track", kTrackHeight).Up();
    ui->currentScrollViewItem = track;
    // The free row, the bar and the pass row share one column inside the scrolled content, so they
    // move sideways together and a tier stays lined up across the three.
    const UiNode lanes = UiNode(track.Find("Content")).Column("Lanes").Gap(14).Align(Side::Left);
    ui->m_freeRow = lanes.Row("FreeRow").Gap(12).Align(Side::Left);
    ui->currentRewardItems.push_back(AddPart<UI_Activity_MoonRewardItem>(UiNode(ui->m_freeRow, ui.Panel()), "Cell"));
    // Free rewards need no pass, so their first cell loses its lock, and cells FillRow adds later
    // follow it. The pass row's first cell keeps its lock.
    ui->currentRewardItems.back()->RemoveLock();
    // Ten tiers is just the starting width. RefreshProgressLayout sets the real one, with the same
    // 12 extra for the back of the bar.
    ui->slider_progress = lanes.ProgressBar("Bar", Panel::TrackWidth(10) + 12, 34);
    ui->m_barBack = Ref<SceneObject>(lanes.Find("Bar"))->GetComponent<Widget>();
    ui->m_barFill = ui->slider_progress->fill;
    ui->m_passRow = lanes.Row("PassRow").Gap(12).Align(Side::Left);
    ui->currentRewardPremiumItems.push_back(
        AddPart<UI_Activity_MoonRewardItem>(UiNode(ui->m_passRow, ui.Panel()), "Cell"));

    // Starts hidden. RefreshItem_Event switches the whole row through currentTreeContainer's
    // parent, so that container must stay a direct child of this row.
    const UiNode tree = body.Row("Tree").Gap(30).FillWidth().Hidden();
    ui->currentTreeContainer = tree.Column("CurrentTree");
    ui->lbl_CurrentTier = UiNode(ui->currentTreeContainer, ui.Panel()).Small("", "CurrentTier");
    UiNode(ui->currentTreeContainer, ui.Panel())
        .Button("TreeLink", "Event/Progress_TreeLink", &Panel::OnUpdateBtnClick, ButtonStyle::Blue);
    ui->nextTreeContainer = tree.Column("NextTree").FillWidth();
    ui->lbl_NextTier = UiNode(ui->nextTreeContainer, ui.Panel()).Small("", "NextTier");
    // A tier of the tree may give more rewards than the sheet has room for beside the way to the tree: they scroll
    // sideways, as the track does.
    const UiNode next = UiNode(ui->nextTreeContainer, ui.Panel()).ScrollRow("NextRow", kNextRowHeight).Gap(12);
    ui->m_nextRow = next;
    ui->nextScrollViewItem = next.Up();
    ui->nextRewardItems.push_back(AddPart<UI_Activity_MoonRewardItem>(UiNode(ui->m_nextRow, ui.Panel()), "Cell"));
    ui->nextRewardItems.back()->RemoveLock();

    const UiNode foot = body.Row("Foot").Gap(30);
    const UiNode pass = foot.Column("Pass");
    ui->lbl_PremiumDesc = pass.Small("", "PremiumDesc").MaxSize(420, 0);
    const UiNode passButtons = pass.Row("PassButtons").Gap(12);
    ui->btn_Premium = BuildPassPriceButton(ui, passButtons, "btn_Premium");
    ui->btn_PremiumTip = passButtons.IconButton("btn_PremiumTip", "Icon_Info", &Panel::ClickShowGoldPassInfoBtn, 84);
    const UiNode collect = foot.Column("Collect");
    // Outside the camp and the event level the button only closes the panel.
    const UiNode collectButton = collect.Button("btn_Collect", "Script/Button_Okay", &Panel::ClickCollectedBtn);
    // One button node fills three fields: the object that OnShowBegin shows or hides, the label
    // whose text it changes, and the scale.
    ui->btn_Collect = collectButton;
    ui->lbl_Collect = collectButton;
    ui->collectBtnScale = collectButton;
    ui->lbl_UnLockTip = collect.Small("", "UnLockTip").Hidden();

    const UiNode tip = ui.Bubble("Tip").Anchor(Side::Top, 0, -140).Hidden();
    tip.Text("Event/Progress_PassTip", "TipText").MaxSize(520, 0);
    tip.OnClick(&Panel::HideTip);
    ui->tipObj = tip;
    ui->tipBtn = tip;
}

void UIPanel_Activity_MoonProgress::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    // Placeholder for the pass price. A store price arrives later through MarketPaymentCB_Pass,
    // and until then the gem label and icon stay hidden so that two prices never stand side by
    // side.
    lbl_Premium->SetText("???");
    lbl_Premium->Object()->SetActive(true);
    lbl_Pass_Gems->Object()->SetActive(false);
    icon_Pass_Gems->SetActive(false);
    // Reading the flag also clears it, so one push shows the tip once and the next panel opened
    // starts without it.
    if (std::exchange(ZoEventManager::IsPushPanel, false)) {
        tipObj->SetActive(true);
        isTip = true;
    }
}

// A record of another type leaves the mode and level as they were. In tower mode showLevel may
// still be null, which is why the tower branches test it before use.
void UIPanel_Activity_MoonProgress::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_Activity_MoonProgress>();
    if (!record)
        return;
    isTumlinsTowerEvent = record->isTumlinsTowerEvent;
    showLevel = record->showLevel;
}

void UIPanel_Activity_MoonProgress::ShowPassOwned() {
    lbl_Premium->SetText(ScriptLocalization::Get("UI/Btn/Active"));
    lbl_Premium->Object()->SetActive(true);
    lbl_Pass_Gems->Object()->SetActive(false);
    icon_Pass_Gems->SetActive(false);
    GameUi::SetStyle(btn_Premium->GetComponent<Button>(), UIBtnType::Grey);
}

// Puts the pass button into one of three states: owned, priced in gems, or priced by the store.
// The first two are final here. For the third the price is only requested, and
// MarketPaymentCB_Pass writes it when the answer comes.
void UIPanel_Activity_MoonProgress::OnRefresh() {
    lbl_PremiumDesc->SetText(ScriptLocalization::Get("Script/Event_GoldenTicketAvailabl"));
    if (isTumlinsTowerEvent) {
        if (!showLevel)
            return;
        Shared<TumlinsTowerEventSaveData> record;
        if (TumlinsTowerSystem::Instance()->TryGetSaveData(showLevel->eventID, record) && record &&
            record->hasPayPass) {
            ShowPassOwned();
            CumulativePaymentManager::TryHideCumulativePoint(btn_Premium);
            return;
        }
        const PackRemoteConfigPriceInfo price = TumlinsTowerSystem::Instance()->PassPrice();
        if (!ShowPassPrice(price))
            return;
        if (const auto config = TumlinsTowerServer::Config(showLevel->eventID)) {
            // The request list takes a numeric id while the definition holds text, hence the
            // parse; text that is no number is sent as 0. The callback compares the text form
            // again.
            const auto pass = config->PremiumPackDef();
            Billing::AddToPriceInfoWaitSearchList(Parse::Int(pass->VantelID).value_or(0),
                                                  Bind(this, &UIPanel_Activity_MoonProgress::MarketPaymentCB_Pass));
            CumulativePaymentManager::TryShowCumulativePoint(btn_Premium, pass->SaveID);
        }
        return;
    }
    if (MoonSystem()->IsPayPremiumPass()) {
        ShowPassOwned();
        return;
    }
    if (!ZoEventManager::eventDefinition)
        return;
    const PackRemoteConfigPriceInfo price = MoonSystem()->CurrentEventPassPrice();
    if (!ShowPassPrice(price))
        return;
    Billing::AddToPriceInfoWaitSearchList(price.payID,
                                          Bind(this, &UIPanel_Activity_MoonProgress::MarketPaymentCB_Pass));
    CumulativePaymentManager::TryShowCumulativePoint(btn_Premium, ActivitySystem_Moon::SaveID_PremiumPackDef);
}

void UIPanel_Activity_MoonProgress::ShowFinished(bool finished) {
    lbl_progress->Object()->SetActive(!finished);
    lbl_nextReward->Object()->SetActive(!finished);
    lbl_finished->Object()->SetActive(finished);
    if (finished)
        lbl_finished->SetText(ScriptLocalization::Get("Script/EventRewardsComplete"));
}

// Switches the button between store price and gem price. True means real money, and the caller
// must still request the price text. False means the button is complete: with isPay false and gems
// 600 it reads 600 beside the gem icon, and the cumulative payment badge is hidden.
bool UIPanel_Activity_MoonProgress::ShowPassPrice(const PackRemoteConfigPriceInfo& price) {
    lbl_Premium->Object()->SetActive(price.isPay);
    lbl_Pass_Gems->Object()->SetActive(!price.isPay);
    icon_Pass_Gems->SetActive(!price.isPay);
    if (price.isPay)
        return true;
    lbl_Pass_Gems->SetText(ToText(price.gems));
    CumulativePaymentManager::TryHideCumulativePoint(btn_Premium);
    return false;
}

// The answer comes some time after the request, so its id is checked against the pass on offer
// now. An answer for another product, or one that arrives once the event is gone, leaves the label
// alone.
void UIPanel_Activity_MoonProgress::MarketPaymentCB_Pass(const BillingPriceInfo& info) {
    if (isTumlinsTowerEvent) {
        const auto config = showLevel ? TumlinsTowerServer::Config(showLevel->eventID) : nullptr;
        if (config && info.VantelID() == config->PremiumPackDef()->VantelID)
            lbl_Premium->SetText(info.Price);
        return;
    }
    if (!ZoEventManager::eventDefinition)
        return;
    if (info.VantelID() != ToText(MoonSystem()->CurrentEventPassPrice().payID))
        return;
    lbl_Premium->SetText(info.Price);
}

void UIPanel_Activity_MoonProgress::OnShowBegin() {
    if (isTumlinsTowerEvent) {
        // Runs before the rows are filled, because RefreshItem_TumlinsTower reads the points and
        // the reached tier that it draws.
        TumlinsTowerSystem::Instance()->RefreshCurrentShowEventLevelPoints();
        RefreshItem_TumlinsTower();
        // The lock state is asked for with levelIndex + 1, as in BuyTowerPass: index 2 asks about
        // level 3. Without a shown level the result counts as locked, so the button gives way to
        // the hint.
        const bool unlocked =
            showLevel && TumlinsTowerSystem::Instance()->GetCurrentLevelLockState(showLevel->levelIndex + 1) ==
                             TumlinsTowerSystem::TumlinsTowerLevelLockState::Unlock;
        btn_Collect->SetActive(unlocked);
        lbl_UnLockTip->Object()->SetActive(!unlocked);
        if (!unlocked)
            lbl_UnLockTip->SetText(ScriptLocalization::Get("LevelsTower.nexttip"));
    } else {
        btn_Collect->SetActive(true);
        lbl_UnLockTip->Object()->SetActive(false);
        RefreshItem_Event();
    }
    // In any other area neither branch runs and the button keeps the text it was built with.
    if (PlayState::InAHomeArea())
        lbl_Collect->SetText(ScriptLocalization::Get("Script/Challenge_Start_Go"));
    else if (PlayState::InAnEventArea())
        lbl_Collect->SetText(ScriptLocalization::Get("Script/Button_Okay"));
}

// Reuses a row's cells across refreshes: the list grows to fit and never shrinks, and spare cells
// are hidden. With 1 cell and 5 rewards, 4 cells are added; a later call with 2 rewards hides
// cells 2 to 4. The fill callback runs just for visible cells and gets the cell's index, which
// callers treat as the tier.
void UIPanel_Activity_MoonProgress::FillRow(
    std::vector<Ref<UI_Activity_MoonRewardItem>>& cells, const std::vector<RowCell>& rewards,
    const std::function<void(Ref<UI_Activity_MoonRewardItem>, size_t, const RowCell&)>& fill) {
    if (cells.empty())
        return;
    const Ref<SceneObject> row = cells.front()->Object()->Parent();
    const bool locks = static_cast<bool>(cells.front()->lockIcon);
    while (cells.size() < rewards.size()) {
        cells.push_back(AddPart<UI_Activity_MoonRewardItem>(UiNode(row, this), "Cell"));
        if (!locks)
            cells.back()->RemoveLock();
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // A reward with no name or a count of zero or less hides its cell but still uses up its
        // index, so the cells after it keep their own tiers.
        const bool used = i < rewards.size() && !rewards[i].name.empty() && rewards[i].count > 0;
        cells[i]->Object()->SetActive(used);
        if (used)
            fill(cells[i], i, rewards[i]);
    }
}

// Fills the panel for the current event. Each early return leaves the widgets not yet reached as
// they were; without progress even endDateTime stays unset, and then Tick does not close the
// panel.
void UIPanel_Activity_MoonProgress::RefreshItem_Event() {
    const auto moon = MoonSystem();
    const std::optional<ZoEventProgress> progress = moon->GetEventProgress();
    if (!progress)
        return;
    lbl_progress->SetText(Format("{0}/{1}", progress->progressInCurrentTier, progress->pointsInCurrentTier));
    const auto event = ZoEventManager::eventDefinition;
    endDateTime = event->eventEnd;
    lbl_Title->SetText(
        FullWidthBangsReplaced(Format(ScriptLocalization::Get("Script/Event_Title"), event->EventName())));

    std::vector<ActivitySystem_Moon::PointsReward> tiers;
    int points = 0;
    int level = 0;
    if (!ActivitySystem_Moon::GetActivityRewardData_FromSaveData(ZoEventManager::GetEventSaveDataForCurrentEvent(),
                                                                 tiers, points, level))
        return;
    const auto tree = TumlinsTreeSystem::Instance()->GetEventCurrentTierReward(AsGifts(tiers));
    // The level is the number of tiers reached, so the track is finished when it equals the number
    // of free rewards: with 10 rewards, level 10 is finished and level 9 is not.
    ShowFinished(level == static_cast<int>(tree.rewards.size()));

    const std::vector<GiftReward> pass = moon->GetPremiumPassReward().value_or(std::vector<GiftReward>());
    // The longer row decides the width: 10 free and 8 pass rewards give a bar for 10 tiers.
    RefreshProgressLayout(static_cast<int>(std::max(tree.rewards.size(), pass.size())));
    slider_progress->SetValue(ActivitySystem_Moon::CalculateSliderProgress(tiers, points));

    // The cells receive this whole method as their callback, so calling it redraws both rows, the
    // bar and the tree part, not one cell.
    const Action<> refill = Bind(this, &UIPanel_Activity_MoonProgress::RefreshItem_Event);
    const size_t tierCount = tiers.size();
    std::vector<RowCell> free;
    for (const GiftReward& reward : tree.rewards)
        free.push_back({ShownPrefab(reward.name), reward.num});
    FillRow(currentRewardItems, free, [&](Ref<UI_Activity_MoonRewardItem> cell, size_t i, const RowCell& reward) {
        // Cell indexes start at 0 while level is a count, so level 3 marks cells 0, 1 and 2. The
        // tierCount test keeps rewards beyond the saved tiers from counting as collected.
        const bool collected = static_cast<int>(i) < level && i < tierCount;
        cell->SetItemInfo(reward.name, reward.count, collected, static_cast<int>(i) >= level, refill, collected, "");
    });
    const bool owned = moon->IsPayPremiumPass();
    std::vector<RowCell> passCells;
    for (const GiftReward& reward : pass)
        passCells.push_back({ShownPrefab(reward.name), reward.num});
    FillRow(currentRewardPremiumItems, passCells,
            [&](Ref<UI_Activity_MoonRewardItem> cell, size_t i, const RowCell& reward) {
                // Reaching a tier is not enough in this row, the pass must be owned too. At level
                // 3 without the pass, cell 1 passes false, false and true for the three flags;
                // with the pass it passes true, false and true. Cell 5 gives false, true, true
                // without the pass and false, true, false with it.
                const bool reached = i < tierCount && static_cast<int>(i) < level;
                cell->SetItemInfo(reward.name, reward.count, reached && owned, static_cast<int>(i) >= level, refill,
                                  reached || !owned, "");
            });

    TumlinsTreeSystem::EventTierRewards next;
    const bool isMax = TumlinsTreeSystem::Instance()->GetEventNextTierReward(AsGifts(tiers), next);
    std::vector<RowCell> nextCells;
    for (const GiftReward& reward : next.rewards)
        nextCells.push_back({ShownPrefab(reward.name), reward.num});
    SetNextRewardTier(isMax, nextCells);
    SetTreeTierLabels(tree.Tier, next.Tier);
    // The tree's part of the panel waits until the tree is open to the player.
    const bool treeOpen = TumlinsTreeSystem::Instance()->PowerEnoughToOpen();
    currentTreeContainer->Parent()->SetActive(treeOpen);
}

void UIPanel_Activity_MoonProgress::RefreshItem_TumlinsTower() {
    if (!showLevel)
        return;
    lbl_progress->SetText(Format("{0}/{1}", showLevel->progressInTier, showLevel->totalPointsInTier));
    // Taken in UTC because Tick subtracts the server's UTC time from it.
    endDateTime = TumlinsTowerSystem::Instance()->eventEndDate.UtcDateTime();
    const auto config = TumlinsTowerServer::Config(showLevel->eventID);
    if (!config) {
        lbl_Title->SetText("");
        return;
    }
    lbl_Title->SetText(FullWidthBangsReplaced(ScriptLocalization::Get(config->name)));
    const int level = showLevel->pointsTier;
    const auto tree = TumlinsTreeSystem::Instance()->GetEventCurrentTierReward(config->freeRewards);
    ShowFinished(level == static_cast<int>(tree.rewards.size()));
    RefreshProgressLayout(static_cast<int>(std::max(tree.rewards.size(), config->payRewards.size())));
    std::vector<ActivitySystem_Moon::PointsReward> tiers;
    int reach = 0;
    // The configuration holds the points each tier adds, while the tiers built here carry running
    // totals: steps of 100, 200 and 300 become 100, 300 and 600. When there are more steps than
    // free rewards, the extra tiers get an empty name instead of reading past the list.
    for (size_t k = 0; k < config->point.size(); ++k) {
        reach += config->point[k];
        tiers.push_back({k < config->freeRewards.size() ? config->freeRewards[k].name : "", 0, reach, 0});
    }
    slider_progress->SetValue(ActivitySystem_Moon::CalculateSliderProgress(
        tiers, TumlinsTowerSystem::Instance()->GetCurrentEventCurrency(showLevel->eventID)));

    const Action<> refill = Bind(this, &UIPanel_Activity_MoonProgress::RefreshItem_TumlinsTower);
    const size_t tierCount = config->freeRewards.size();
    const std::string towerId = showLevel->eventID;
    std::vector<RowCell> free;
    for (const GiftReward& reward : tree.rewards)
        free.push_back({ShownPrefab(reward.name), reward.num});
    FillRow(currentRewardItems, free, [&](Ref<UI_Activity_MoonRewardItem> cell, size_t i, const RowCell& reward) {
        const bool collected = static_cast<int>(i) < level && i < tierCount;
        cell->SetItemInfo(reward.name, reward.count, collected, static_cast<int>(i) >= level, refill, collected,
                          towerId);
    });
    Shared<TumlinsTowerEventSaveData> record;
    const bool hasRecord = TumlinsTowerSystem::Instance()->TryGetSaveData(towerId, record);
    const bool owned = hasRecord && record->hasPayPass;
    std::vector<RowCell> passCells;
    for (const GiftReward& reward : config->payRewards)
        passCells.push_back({ShownPrefab(reward.name), reward.num});
    FillRow(currentRewardPremiumItems, passCells,
            [&](Ref<UI_Activity_MoonRewardItem> cell, size_t i, const RowCell& reward) {
                const bool reached = i < tierCount && static_cast<int>(i) < level;
                cell->SetItemInfo(reward.name, reward.count, reached && owned, static_cast<int>(i) >= level, refill,
                                  reached || !owned, towerId);
            });

    TumlinsTreeSystem::EventTierRewards next;
    const bool isMax = TumlinsTreeSystem::Instance()->GetEventNextTierReward(config->freeRewards, next);
    std::vector<RowCell> nextCells;
    for (const GiftReward& reward : next.rewards)
        nextCells.push_back({ShownPrefab(reward.name), reward.num});
    SetNextRewardTier(isMax, nextCells);
    SetTreeTierLabels(tree.Tier, next.Tier);
}

void UIPanel_Activity_MoonProgress::RefreshProgressLayout(int tiers) {
    const float width = TrackWidth(tiers);
    m_barBack->SetWidth(width + 12);
    m_barFill->SetWidth(width);
}

// At the highest tier there is nothing to announce, so the column is hidden and its cells keep
// their old content unseen. Below it the column is shown again before the row is filled.
void UIPanel_Activity_MoonProgress::SetNextRewardTier(bool isMax, const std::vector<RowCell>& next) {
    nextTreeContainer->SetActive(!isMax);
    nextScrollViewItem->SetActive(!isMax);
    if (isMax)
        return;
    FillRow(nextRewardItems, next, [](Ref<UI_Activity_MoonRewardItem> cell, size_t, const RowCell& reward) {
        cell->SetItemForNext(reward.name, reward.count);
    });
}

void UIPanel_Activity_MoonProgress::SetTreeTierLabels(int current, int next) {
    lbl_CurrentTier->SetText(Concat(ScriptLocalization::Get("Dialogs/BlessedTree_CurrentLLevel"), ": ", current));
    lbl_NextTier->SetText(Concat(ScriptLocalization::Get("Dialogs/BlessedTree_NextLevel"), ": ", next));
}

void UIPanel_Activity_MoonProgress::Update() {
    if (!WholeSecondPassed(timer))
        return;
    Tick();
}

// Works out the remaining time once and uses it for both the label and the closing test. The
// IsClosing check keeps a panel already on its way out from being hidden a second time.
void UIPanel_Activity_MoonProgress::Tick() {
    timeSpan = endDateTime - TimeSystem::ServerUtcNow();
    lbl_CountDown->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(timeSpan));
    // tipTime advances only while isTip is set, since the left test is evaluated first. HideTip
    // clears isTip and so stops the count as well.
    if (isTip && ++tipTime >= kTipSeconds)
        HideTip();
    // Without an event there is no end to count down to.
    if (endDateTime != DateTime() && timeSpan.Ticks() < 0 && !IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonProgress::HideTip() {
    isTip = false;
    tipObj->SetActive(false);
}

// What the button does depends on where the player stands. Outside the home area it closes the
// panel; in it, tower mode enters the shown level and charges energy, and event mode enters the
// event or explains what is missing.
void UIPanel_Activity_MoonProgress::ClickCollectedBtn() {
    if (IsClosing())
        return;
    if (!PlayState::InAHomeArea())
        return UIManager::Instance()->HideUI(this);
    if (isTumlinsTowerEvent) {
        if (showLevel)
            LevelManager::EnterLevelAndChargeEnergy(showLevel->levelID);
        return;
    }
    const auto event = ZoEventManager::eventDefinition;
    if (ZoEventManager::AreEventsUnlockedForPlayer() && event && PlayState::CurrentLevelID() != event->GetLevelId())
        return ZoEventManager::EnterEvent();
    if (!event)
        return;
    // The requirement text holds {0} for the dragon power needed, so a threshold of 50 puts 50 in
    // that place. The popup has no callbacks and this panel stays open behind it.
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Clan_Main_UI_Create_Clan_Min_DP"),
        Text::Replace(ScriptLocalization::Get("Script/Event_Popup_Requirements_Not_Met"), "{0}",
                      ToText(event->GetDragonPowerThreshold())),
        UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"), Action<>(), Action<>(), UIShowLayer::PopupNear));
    ZoAnalyticsHelper::ia_analysis_action("ia_no_power_close");
}

// The order of the checks matters. An owned pass ends the click first, the tutorial case comes
// before either way of paying, and gems are touched last.
void UIPanel_Activity_MoonProgress::OnClickBtnPayPremium() {
    if (isTumlinsTowerEvent)
        return BuyTowerPass();
    const auto moon = MoonSystem();
    if (moon->IsPayPremiumPass())
        return;
    HideTip();
    const auto event = ZoEventManager::eventDefinition;
    if (!event)
        return;
    const PackRemoteConfigPriceInfo price = moon->CurrentEventPassPrice();
    const auto tutor = UI_TutorManager::Instance();
    // During this tutorial step the pass is granted at once without payment and logged with an
    // amount of 0. The return keeps the click from going on to the store or the gem purchase.
    if (tutor && tutor->IsTutoring() && tutor->CurrentRunningTutorData()->Name == kNewbiePassTutorial) {
        moon->OnPayPremiumPassSuccess();
        ZoAnalyticsHelper::trackActivityEvent(EventIdOrEmpty(), "tutorpass", 0, false);
        return;
    }
    // Starting a store purchase neither grants the pass nor logs it here; those steps below belong
    // to the gem price.
    if (price.isPay)
        return Billing::TryMakePurchase(EventPassProduct(price));
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, price.gems))
        return;
    moon->BuyPremiumPassForGems(price.gems);
    ZoAnalyticsHelper::BuyEventPremiumPass(EventIdOrEmpty());
    ZoAnalyticsHelper::trackActivityEvent(EventIdOrEmpty(), "pass", static_cast<float>(price.gems), false);
}

// Tower counterpart of the event purchase: it asks for a saved record without a pass and for an
// unlocked level, and otherwise does nothing.
void UIPanel_Activity_MoonProgress::BuyTowerPass() {
    const auto tower = TumlinsTowerSystem::Instance();
    Shared<TumlinsTowerEventSaveData> record;
    const auto config = showLevel ? TumlinsTowerServer::Config(showLevel->eventID) : nullptr;
    // The config test must stay first: config is null whenever showLevel is, so it guards the
    // later uses of showLevel. The lookup must likewise come before hasPayPass, because it fills
    // the record.
    if (!config || !tower->TryGetSaveData(showLevel->eventID, record) || record->hasPayPass ||
        tower->GetCurrentLevelLockState(showLevel->levelIndex + 1) !=
            TumlinsTowerSystem::TumlinsTowerLevelLockState::Unlock)
        return;
    const PackRemoteConfigPriceInfo price = tower->PassPrice();
    if (price.isPay)
        return Billing::TryMakePurchase(config->PremiumPackDef());
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, price.gems))
        return;
    tower->BuyPassForGems(showLevel->eventID, price.gems);
}

void UIPanel_Activity_MoonProgress::ClickShowGoldPassInfoBtn() {
    UIPanelData_BuyFindTreasureGoldPass::OpenInfo("600");
}

void UIPanel_Activity_MoonProgress::OnUpdateBtnClick() {
    StartRoutine(FollowTree(), "FollowTree");
}

// Outside the home area the camera cannot be sent to the tree, so a panel opens instead: the
// tree's own when the player has enough power, otherwise the one with information about it. In the
// home area the interface is hidden first, and the camera moves half a second later.
Routine UIPanel_Activity_MoonProgress::FollowTree() {
    if (!PlayState::InAHomeArea()) {
        const char* panel = TumlinsTreeSystem::Instance()->PowerEnoughToOpen() ? "Kivo/UIPanel_TumlinsTree"
                                                                               : "Kivo/UIPanel_TumlinsTreeInfo";
        UIManager::Instance()->OpenUIPanel(panel, UIShowLayer::PopupNear, ShowUIType::AddFirst);
        co_return;
    }
    UIManager::Instance()->HideAllUI();
    // Both the HUD and its arrow may be absent, in which case the camera still moves. An arrow
    // that is already active is left as it is.
    if (const auto hud = InLevel_UIEventHandler::Instance())
        if (const Ref<SceneObject> arrow = hud->tumlinsTree_Arrow(); arrow && !arrow->IsActiveSelf())
            arrow->SetActive(true);
    co_await Seconds(0.5f);
    TumlinsTreeSystem::Instance()->CameraFollowTumlinsTree();
}
