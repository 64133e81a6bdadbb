/*
 * Draws a two-track reward pass dialog, free above and paid gold below, and handles its purchases
 * and the hand-in of requested items. A refresh picks either the running cycle's record or the
 * ended one kept by the pass, and the rows, progress bar, prices and buttons are then drawn from
 * that record. The end-state flag, the chosen record and nowIndex are shared by the draw and click
 * code, so a refresh has to run before a press can be judged correctly. Pressing a button changes
 * the quest, billing or pass, while hiding the panel decides whether the ended cycle is shown
 * again.
 */
#include "game/events/passes/panels/UIPanel_DivoShipBattlePassPanel.h"

#include "engine/theme/PriceButton.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/quest/panels/Component_Kivo_DailyQuest_Progress.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/panel/HudParts.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Horizontal pitch of one row, not the width of the slot picture. Rewards are spaced by 136 minus
// their own size and numbers by 136 - 80 = 56, so reward and number columns advance by the same
// step and stay lined up.
constexpr float kShipSlotWidth = 136;
constexpr float kShipTrackViewWidth = 1060;
constexpr float kShipNumberSize = 80;
constexpr const char* kSlotKey = "Kivo/DivoShipBattlePassSlot";
constexpr const char* kLevelSlotKey = "Kivo/UIPanel_LeagueBattlePassLevelSlot";

Shared<DailyQuestManager> ShipQuests() {
    return DailyQuestManager::Current();
}

std::string Term(const char* key) {
    return ScriptLocalization::Get(key);
}

// A total of zero or less gives an empty bar instead of a division by zero, and a surplus is
// capped at a full bar. The text isn't capped: 15 of 12 fills the bar but still reads 15/12.
void SetBar(Ref<Slider> bar, Ref<Label> label, int done, int total) {
    bar->SetValue(total > 0 ? std::clamp(float(done) / float(total), 0.0f, 1.0f) : 0);
    label->SetText(Format("{0}/{1}", done, total));
}

} // namespace

REGISTER_PANEL(DivoShipBattlePassManager::PanelKey, UIPanel_DivoShipBattlePassPanel);
REGISTER_PANEL(kSlotKey, DivoShipBattlePassSlot);

// --- One reward ---

void DivoShipBattlePassSlot::Build(PanelBuilder<DivoShipBattlePassSlot>& ui) {
    ui.Size(kSize, kSize);
    const auto slot = ui.Slot("Back", kSize);
    ui->back = slot.Get<Widget>();
    ui->drawnObjectIcon = GameUi::Icon(slot, "Icon", kSize - 36);
    slot.OnClick([self = Ref<DivoShipBattlePassSlot>(ui.Panel())] {
        if (self)
            self->ShowInfo();
    });
    ui->countLabel = slot.Number("Count").FontSize(28).Anchor(Side::BottomRight, -6, 4);
    // The tick and the lock start hidden; SetInfo decides which of them appears.
    ui->okObj = slot.Image("Done", "Icon_Check", 52).Anchor(Side::TopRight, 4, 4).Hidden();
    ui->lockObj = slot.Image("Lock", "Hud_Locked", 48).Anchor(Side::TopLeft, 4, 4).Hidden();
}

// An empty prefab name stands for a row without a reward: the count is blanked and the icon
// dropped, so ShowInfo has nothing to open. isBlend marks a reached row and isLock a reward held
// back by the unpaid pass.
void DivoShipBattlePassSlot::SetInfo(const std::string& prefabName, int count, bool isBlend, bool isLock) {
    countLabel->SetText(prefabName.empty() ? "" : ToText(count));
    if (prefabName.empty()) {
        // The icon and drawnObject are cleared together. Keeping the old object would let a click
        // on an empty slot open the previous reward's info.
        drawnObjectIcon->Clear();
        drawnObject = nullptr;
    } else if (const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(prefabName);
               drawnObjectIcon->PrefabNameOfDrawnObject() != shown || !drawnObject) {
        // Created only when the displayed prefab differs or no object is held, so repeated
        // refreshes with the same reward keep the existing icon. The comparison uses the converted
        // display name, because that is the name the icon was created with.
        drawnObject = DrawnObject::CreateIcon_ForKivo(shown, drawnObjectIcon, false, true);
    }
    if (isBlend || isLock)
        SetLook(kDimmed, kDimmedCount);
    else
        SetLook(1, 1);
    // A lock wins over a tick: a gold reward in a reached row of an unpaid pass is dimmed and
    // locked, not shown as received.
    okObj->SetActive(isBlend && !isLock);
    if (lockObj)
        lockObj->SetActive(isLock);
}

// Gives the look of a reached, unlocked slot without reloading its icon, for a row that has just
// been bought while the panel is open.
void DivoShipBattlePassSlot::SetCompleted() {
    SetLook(kDimmed, kDimmedCount);
    okObj->SetActive(true);
}

void DivoShipBattlePassSlot::SetLook(float alpha, float countAlpha) {
    back->SetAlpha(alpha);
    countLabel->SetAlpha(countAlpha);
    drawnObjectIcon->GetComponent<Widget>()->SetAlpha(alpha);
}

// Rewards without a match object definition have no info window, so clicking them does nothing.
void DivoShipBattlePassSlot::ShowInfo() const {
    if (drawnObject && MatchObjectDefinition::ContainsKey(drawnObject->PrefabName))
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObject->PrefabName);
}

// --- The panel ---

void UIPanel_DivoShipBattlePassPanel::Build(PanelBuilder<UIPanel_DivoShipBattlePassPanel>& ui) {
    const auto body = ui.TitledDialog(&UIPanel_DivoShipBattlePassPanel::Close, Theme::kWideDialogWidth).Gap(10);
    ui->lbl_title = ui.Find("Container").Find("Title").Get<Label>();
    ui->clostBtn = ui.Find("Container").Find("Sheet").Find("Close");

    const auto head = body.Row("Head").Gap(24);
    const auto request = head.Slot("Request", 150);
    ui->icon = GameUi::Icon(request, "Item", 120);
    request.OnClick([self = ui.Panel()] {
        if (self)
            self->ShowIconInfo();
    });
    const auto exchange = head.Column("Exchange").Gap(8).Width(470);
    ui->lbl_tip1 = exchange.Small("", "Tip").Width(470);
    ui->slider = exchange.ProgressBar("Progress", 440, 44);
    // This is the bar's own caption, so the text written by SetBar appears on the bar itself.
    ui->lbl_slider = ui->slider->label;
    const auto give = head.Column("Give").Gap(8).Width(320);
    ui->exchangeBtn =
        give.Button("ExchangeBtn", "", &UIPanel_DivoShipBattlePassPanel::ExchangeEvent, ButtonStyle::Green)
            .Size(300, 90);
    ui->lbl_exchange = ui->exchangeBtn->Caption();
    const auto time = give.Row("Time").Gap(6);
    time.Image("Clock", "Icon_Clock", 40);
    ui->lbl_leftdownTime = time.Label("LeftTime").FontSize(28);

    const auto main = body.Row("Main").Gap(6);
    const auto legend = main.Column("Legend").Width(120).Gap(30);
    legend.Image("FreeMark", "gift_1", 80);
    legend.Spacer(kShipNumberSize - 20);
    legend.Image("GoldMark", "GoldPassCrown", 80);
    const auto view = main.Column("Track").Width(kShipTrackViewWidth);
    const auto content = view.ScrollRow("Rows", 2 * DivoShipBattlePassSlot::kSize + kShipNumberSize + 60);
    // The scroll view is the parent of the row that ScrollRow returns, hence the step up before
    // the component is fetched.
    ui->levelScrollView = content.Up().Get<ScrollView>();
    const auto inner = content.Column("Inner").Gap(8);
    const auto free = inner.Row("Free").Gap(kShipSlotWidth - DivoShipBattlePassSlot::kSize);
    const auto numbers = inner.Box("Numbers", kRows * kShipSlotWidth, kShipNumberSize);
    ui->levelSlider = numbers.ProgressBar("Bar", kRows * kShipSlotWidth - 40, 24);
    // The bar's caption is switched off because the numbered marks of the rows share this box.
    ui->levelSlider->label->Object()->SetActive(false);
    const auto marks = numbers.Row("Marks").Gap(kShipSlotWidth - kShipNumberSize);
    const auto gold = inner.Row("Gold").Gap(kShipSlotWidth - DivoShipBattlePassSlot::kSize);
    // The three lists are filled in step, so one index addresses the free reward, the number and
    // the gold reward of the same row. Refreshing and buying both rely on this and on there being
    // kRows entries in each list.
    for (int i = 0; i < kRows; ++i) {
        ui->upUIItems.push_back(AddPart<DivoShipBattlePassSlot>(free, Concat("Free", i + 1)));
        ui->levelsUISprites.push_back(AddPart<UIPanel_LeagueBattlePassLevelSlot>(marks, Concat("Row", i + 1)));
        ui->downpUIItems.push_back(AddPart<DivoShipBattlePassSlot>(gold, Concat("Gold", i + 1)));
    }

    const auto foot = body.Row("Foot").Gap(30);
    ui->lbl_tip2 = foot.Small("", "Tip2").Width(640);
    ui->payBtn = foot.PriceButton("PayBtn", &UIPanel_DivoShipBattlePassPanel::PayEvent).Size(300, 90);
    // Keeping the price button's amount label allows plain text in its place, such as the store's
    // own price string or the word for an active pass.
    ui->lbl_pay = ui->payBtn->amount;
    ui->pay_lastBtn =
        foot.PriceButton("PayLastBtn", &UIPanel_DivoShipBattlePassPanel::Pay_LastEvent, ButtonStyle::Green)
            .Size(300, 90);
    ui->lbl_last_pay = ui->pay_lastBtn->amount;
}

// A panel that is already closing counts as not open, so callers get null instead of a dialog on
// its way out.
Ref<UIPanel_DivoShipBattlePassPanel> UIPanel_DivoShipBattlePassPanel::FindOpen() {
    const auto panel = Scenes::FindComponent<UIPanel_DivoShipBattlePassPanel>();
    return panel && !panel->IsClosing() ? panel : nullptr;
}

void UIPanel_DivoShipBattlePassPanel::OnCreate() {
    // Only the open panel that the pass reaches draws itself anew.
    DivoShipBattlePassManager::OnForceRefreshDue.Add(this, [this] {
        if (FindOpen() == this)
            ForceRefresh();
    });
}

// The pass reaches its open panel through this answer, as the panel system's bottom class.
AT_START_UP((
    DivoShipBattlePassManager::FindOpenPanel =
        [] { return Ref<PopupUIBase>(UIPanel_DivoShipBattlePassPanel::FindOpen()); },
    true));

// Turns finished rows and the current exchange into a bar position from 0 to 1. The first row has
// its own length, kFirstRow, and later rows add kRowStep each: reached 3 with exchange 0.5 gives
// kFirstRow + 2.5 * kRowStep.
float UIPanel_DivoShipBattlePassPanel::TrackValue(int reached, float exchange) {
    if (reached >= kRows)
        return 1;
    // A full exchange adds nothing here, so reached 3 with exchange 1 stays on the third mark
    // instead of moving to the fourth.
    if (reached >= 1)
        return float(reached - 1) * kRowStep + kFirstRow + (exchange >= 1 ? 0 : exchange * kRowStep);
    return exchange * kFirstRow;
}

// Returns a reference into the pass, so changes made through it reach the pass's own record. If
// the ended record is absent, the live one is used even while showsEndedCycle is set.
UIPanel_DivoShipBattlePassPanel::Record& UIPanel_DivoShipBattlePassPanel::nowData() const {
    const auto pass = Pass();
    return showsEndedCycle && pass->battlePassEndata ? *pass->battlePassEndata : pass->battlePassData;
}

void UIPanel_DivoShipBattlePassPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_DivoShipBattlePassPanel::Close);
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    // Placeholder until the billing callback delivers a price; it stays if there is no price
    // record to ask about.
    lbl_pay->SetText("???");
    if (Pass()->packRemoteConfigPriceInfo)
        BillingSystemBase::AddToPriceInfoWaitSearchList(
            Pass()->PremiumPackDef()->PayID, Bind(this, [this](BillingPriceInfo info) { MarketPaymentCB_Pass(info); }),
            true);
    if (const auto tutor = UI_TutorManager::Instance())
        tutor->GoNextTutor();
}

// The answer may concern another product or arrive after the pass was paid for. Both are ignored;
// otherwise a late price would overwrite the active caption set by OnRefresh.
void UIPanel_DivoShipBattlePassPanel::MarketPaymentCB_Pass(const BillingPriceInfo& info) {
    const auto& price = Pass()->packRemoteConfigPriceInfo;
    if (price && info.VantelID() == ToText(price->payID) && !nowData().isPay)
        lbl_pay->SetText(info.Price);
}

// Returns false when it has closed the panel, and the caller must then stop drawing. That happens
// in the end state when the live record is paid and its last row is reached, leaving nothing to
// offer.
bool UIPanel_DivoShipBattlePassPanel::ChooseRecord() {
    const auto pass = Pass();
    const Record& live = pass->battlePassData;
    if (live.isPay && isEndState && (nowIndex == kRows || live.unLockCount == kRows)) {
        Close();
        return false;
    }
    // Must be settled before nowData is called, since that accessor selects the record by this
    // flag. The buying position is then restored from the pass, where it outlives this panel.
    showsEndedCycle = isEndState && pass->battlePassEndata;
    if (showsEndedCycle)
        nowIndex = pass->end_Index;
    return true;
}

// The steps depend on their order: the end flag feeds ChooseRecord, which fixes the record that
// everything below reads. The default texts come first because ShowExchange and ShowGiveButton
// replace some of them for the ended, cooling or ready state.
void UIPanel_DivoShipBattlePassPanel::OnRefresh() {
    const auto pass = Pass();
    isEndState = pass->isShowEndPanel;
    if (!ChooseRecord())
        return;
    const Record& shown = nowData();
    // Reset on each refresh; ShowGiveButton sets it again if the wait is still running.
    isColding = false;
    // Permission is sticky: once granted, later refreshes of this panel don't ask again.
    // ForceRefresh uses this by setting the flag beforehand.
    if (!isallow)
        isallow = pass->isAllowed();
    timer = 1;

    lbl_title->SetText(Term("ShipTrade/Name"));
    lbl_tip1->SetText(Term("NewDailyDeals/Tips1"));
    lbl_tip2->SetText(Term("NewDailyDeals/Tips3"));
    if (shown.isPay) {
        lbl_pay->SetText(Term("UI/Btn/Active"));
        GameUi::SetStyle(payBtn, UIBtnType::Grey);
    }
    isAllFinish = shown.unLockCount >= kRows;
    // This caption survives only when all rows are done, the one case in which ShowGiveButton
    // leaves the label alone.
    lbl_exchange->SetText(Term("Goals/Help/CompleteAllTasks"));

    const float exchange = ShowExchange();
    // Rows bought after the end count as reached too. With 4 unlocked by play and nowIndex at 6,
    // the rows with index 0 to 5 are drawn as done.
    const int reached = std::max(nowIndex, shown.unLockCount);
    const float track = TrackValue(reached, exchange);
    levelSlider->SetValue(track);
    // The view stops 0.1 short of the bar position so that some finished track stays visible
    // before it. A track of 0.05 is clamped to 0, and a full one scrolls to 0.9.
    After(0, Bind(this, [this, track] { levelScrollView->SetFraction(std::clamp(track - 0.1f, 0.0f, 1.0f)); }));

    for (int i = 0; i < kRows; ++i) {
        levelsUISprites[size_t(i)]->SetInfo(ToText(i + 1));
        levelsUISprites[size_t(i)]->SetLockStatus(true);
        const GiftItem* free = shown.Normal(i);
        const GiftItem* gold = shown.Gold(i);
        upUIItems[size_t(i)]->SetInfo(free ? free->name : "", free ? free->num : 0, i < reached, false);
        // The gold reward uses the same reached test as the free one but is also locked until the
        // shown record is paid.
        downpUIItems[size_t(i)]->SetInfo(gold ? gold->name : "", gold ? gold->num : 0, i < reached, !shown.isPay);
    }

    const bool hasLastRow = isEndState && showsEndedCycle;
    // Buying the pass is the default offer. Only an ended cycle with rows still open swaps it for
    // the button that buys a single row.
    pay_lastBtn->Object()->SetActive(false);
    payBtn->Object()->SetActive(true);
    if (hasLastRow) {
        // Zero means that buying hasn't begun, so it starts at the first row not unlocked by play:
        // with 4 unlocked, index 4 is the fifth row. The value is stored in the pass so that the
        // next refresh resumes there.
        if (nowIndex == 0) {
            nowIndex = shown.unLockCount;
            pass->end_Index = nowIndex;
        }
        // nowIndex may equal kRows once everything is bought, so it is limited to the last valid
        // row before a price is looked up.
        ShowLastPrice(std::min(nowIndex, kRows - 1));
        if (shown.unLockCount >= kRows || nowIndex >= kRows) {
            ShowEndRowsDone();
        } else {
            lbl_tip2->SetText(Term("NewDailyDeals/Tips5"));
            pay_lastBtn->Object()->SetActive(true);
            payBtn->Object()->SetActive(false);
        }
    }
    ShowGiveButton();
}

// Fills the current exchange and returns how far it has come.
float UIPanel_DivoShipBattlePassPanel::ShowExchange() {
    const Record& shown = nowData();
    lbl_leftdownTime->Object()->Parent()->SetActive(true);
    const auto quests = ShipQuests();
    float part = 0;
    // After the end, the item and amounts come from the values saved at the last unlock. Only when
    // nothing was unlocked is the current quest asked for its item, and without a quest the total
    // is zero and the bar stays empty.
    if (isEndState) {
        if (shown.unLockCount > 0) {
            m_iconPrefab = shown.lastUnlockIcon;
            if (shown.unLockCount >= kRows || nowIndex >= kRows) {
                SetBar(slider, lbl_slider, shown.lastUnlockIconCount, shown.lastUnlockIconCount);
                part = 1;
            } else {
                // With 3 of 12 saved, the bar shows 3/12 and the returned part is 0.25, which
                // TrackValue adds as a quarter of a row.
                SetBar(slider, lbl_slider, shown.lastUnlockCount, shown.lastUnlockIconCount);
                part = slider->Value();
            }
        } else {
            const bool asks = quests && quests->HasQuest();
            m_iconPrefab = asks ? quests->GetRequestItemPrefab() : "";
            SetBar(slider, lbl_slider, shown.lastUnlockCount, asks ? quests->GetRequestItemCount() : 0);
            part = slider->Value();
        }
        // The give button beside it says so already; the clock has nothing left to count.
        lbl_leftdownTime->SetText(Term("Script/Thanksgiving_End_of_Event_Title"));
        lbl_leftdownTime->Object()->Parent()->SetActive(false);
        lbl_tip1->SetText("");
    } else if (shown.unLockCount >= kRows) {
        m_iconPrefab = shown.lastUnlockIcon;
        SetBar(slider, lbl_slider, shown.lastUnlockIconCount, shown.lastUnlockIconCount);
        part = 1;
    } else if (quests && quests->HasQuest()) {
        m_iconPrefab = quests->GetRequestItemPrefab();
        // The quest holds the true count, and the record is corrected and saved only when they
        // differ, so an ordinary refresh writes nothing. Outside the end state, shown is this same
        // live record, so the bar below already uses the corrected count.
        if (quests->GetCollectedItemCount() != Pass()->battlePassData.lastUnlockCount) {
            Pass()->battlePassData.lastUnlockCount = quests->GetCollectedItemCount();
            Pass()->SaveData();
        }
        SetBar(slider, lbl_slider, shown.lastUnlockCount, quests->GetRequestItemCount());
        part = slider->Value();
    } else {
        m_iconPrefab.clear();
        SetBar(slider, lbl_slider, 0, 0);
    }
    if (m_iconPrefab.empty())
        icon->Clear();
    else if (icon->PrefabNameOfDrawnObject() != m_iconPrefab)
        icon->Show(m_iconPrefab);
    return part;
}

// The stored sprite is more than a look: ExchangeEvent reads it and ignores presses while it is
// grey.
void UIPanel_DivoShipBattlePassPanel::SetExchangeSprite(const char* sprite) {
    exchangeSprite = sprite;
    GameUi::SetStyle(exchangeBtn, exchangeSprite == kGreenSprite ? UIBtnType::Green : UIBtnType::Grey);
}

// The cases are ranked: an ended cycle first, then a full track, then a permitted exchange, and
// last the waiting time. In the permitted case the button is green only if the camp holds at least
// one requested item.
void UIPanel_DivoShipBattlePassPanel::ShowGiveButton() {
    const auto quests = ShipQuests();
    const bool full = nowData().unLockCount >= kRows;
    if (isEndState) {
        lbl_exchange->SetText(Term("Script/Thanksgiving_End_of_Event_Title"));
        SetExchangeSprite(kGreySprite);
    } else if (full) {
        SetExchangeSprite(kGreySprite);
    } else if (isallow) {
        const bool hasItems = quests && quests->HasQuest() && quests->GetCountOfRequestedItemAvailableInCamp() > 0;
        lbl_exchange->SetText(
            Term(hasItems ? "Dialogs/Daily_Quest _Giver_UI_ButtonGive" : "Dialogs/Daily_Quest NotEnough"));
        SetExchangeSprite(hasItems ? kGreenSprite : kGreySprite);
    } else {
        // From here Update replaces the caption with the remaining waiting time, once a second.
        isColding = true;
        lbl_tip1->SetText(Term("NewDailyDeals/Tips1_1"));
        SetExchangeSprite(kGreySprite);
    }
}

void UIPanel_DivoShipBattlePassPanel::ShowLastPrice(int row) {
    const std::optional<int> price = nowData().GemPrice(row);
    // The zero is only a filler for a row without a price. The question marks must be written
    // afterwards, or the button would offer the row for 0.
    GameUi::SetPrice(pay_lastBtn, CurrencyID::Premium, price.value_or(0));
    if (!price)
        pay_lastBtn->SetPrice("???");
}

void UIPanel_DivoShipBattlePassPanel::ShowEndRowsDone() {
    lbl_tip2->SetText(Term("NewDailyDeals/Tips4"));
    pay_lastBtn->Object()->SetActive(false);
    payBtn->Object()->SetActive(true);
}

// Setting the flag first makes OnRefresh skip the pass's own check, so the button leaves its
// waiting state at once. ExchangeEvent still asks the pass itself before taking items.
void UIPanel_DivoShipBattlePassPanel::ForceRefresh() {
    isallow = true;
    OnRefresh();
}

// Both countdowns stop in the end state or once the remaining time is negative, leaving the last
// text in place. Exactly zero is still drawn.
void UIPanel_DivoShipBattlePassPanel::Update() {
    const auto pass = Pass();
    if (isEndState || pass->LeftSecondTime() < TimeSpan::Zero())
        return;
    if (!WholeSecondPassed(timer))
        return;
    lbl_leftdownTime->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(pass->LeftSecondTime()));
    if (isColding)
        lbl_exchange->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(pass->LeftColdingTime()));
}

void UIPanel_DivoShipBattlePassPanel::ShowIconInfo() const {
    if (!m_iconPrefab.empty() && MatchObjectDefinition::ContainsKey(m_iconPrefab))
        UIGlobal::ShowDrawnObjectInfoWindow(m_iconPrefab);
}

void UIPanel_DivoShipBattlePassPanel::Close() {
    ClickCloseBtnEvent();
    // Removes the entry that Pay_LastEvent may have queued under this key, so a dialog closed on
    // purpose doesn't come back.
    UIManager::Instance()->DeletePanelAfterAllClose(DivoShipBattlePassManager::PanelKey);
}

// Conditions are checked afresh because the camp, the quest or the permission may have changed
// since the button was drawn. A quest waiting for its completion button is refused as well.
void UIPanel_DivoShipBattlePassPanel::ExchangeEvent() {
    const auto quests = ShipQuests();
    if (IsClosing() || !quests || !Pass()->isAllowed() || isEndState || exchangeSprite == kGreySprite ||
        !quests->HasQuest() || quests->GetCountOfRequestedItemAvailableInCamp() < 1 ||
        quests->ShouldShowCompleteQuestButton())
        return;
    quests->CollectAvailableItemsFromCamp();
    // The panel hides instead of redrawing, so the new count appears the next time it is
    // refreshed.
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
    AudioManager::Play(AudioManager::SFX_Divo_TapGiveButton);
}

void UIPanel_DivoShipBattlePassPanel::PayEvent() {
    // Without a price record there is nothing to buy.
    if (IsClosing() || nowData().isPay || !Pass()->packRemoteConfigPriceInfo)
        return;
    // This only starts the purchase. isPay isn't touched here; it is what blocks a second purchase
    // once the record has been marked as paid.
    Billing::TryMakePurchase(Pass()->PremiumPackDef());
}

// Sells the open rows of the ended cycle one at a time, in order, for premium currency. A row
// without a price can't be bought, which matches the question marks on its button.
void UIPanel_DivoShipBattlePassPanel::Pay_LastEvent() {
    if (IsClosing() || !isEndState || !showsEndedCycle || nowIndex >= kRows)
        return;
    Record& shown = nowData();
    const std::optional<int> cost = shown.GemPrice(nowIndex);
    if (!cost)
        return;
    const auto pass = Pass();
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, *cost,
                                    Bind(this, &UIPanel_DivoShipBattlePassPanel::LeaveForGemShop))) {
        // When the player can't pay, the panel is queued to return after the other panels close,
        // and nothing is bought.
        UIManager::Instance()->AddPanelAfterAllClose(
            DivoShipBattlePassManager::PanelKey,
            MakeShared<UIPanelDataBase>(DivoShipBattlePassManager::PanelKey, UIShowLayer::Popup), UIShowLayer::Popup);
        return;
    }
    // Another row follows only if it has a price and lies on the track. With 5 prices and a longer
    // track, index 3 leaves one more (4 < 5), while index 4 is the last (5 < 5 fails) and tells
    // the pass so.
    const bool more = nowIndex + 1 < std::min(Lists::Count(shown.gems), kRows);
    pass->BuyEndedRow(shown, nowIndex, !more);
    upUIItems[size_t(nowIndex)]->SetCompleted();
    // The gold slot is ticked only for a paid pass; otherwise it keeps the lock drawn by
    // OnRefresh.
    if (shown.isPay)
        downpUIItems[size_t(nowIndex)]->SetCompleted();
    if (more) {
        ShowLastPrice(++nowIndex);
        return;
    }
    // kRows marks the end of buying even if the prices ran out earlier, and the guard at the top
    // then refuses further presses.
    nowIndex = kRows;
    if (shown.isPay)
        Close();
    else
        ShowEndRowsDone();
}

void UIPanel_DivoShipBattlePassPanel::LeaveForGemShop() {
    // Set before hiding, so that OnHideBegin keeps the end state and the ended cycle is still on
    // offer when the panel returns from the shop.
    isColseByNoGems = true;
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
    PremiumShopSystem::Instance()->ShowPanel(false, "Currencies");
    ZoAnalyticsHelper::ia_analysis_action("ia_no_premium_toshop");
}

void UIPanel_DivoShipBattlePassPanel::OnHideBegin() {
    const auto pass = Pass();
    const auto quests = ShipQuests();
    // While the cycle runs and no wait is pending, leaving the dialog brings up the ship's
    // progress popup with the item now requested.
    if (!isEndState && !isColding && quests && quests->HasQuest() && quests->DivoShip) {
        if (const auto popup = quests->DivoShip->progressPopup) {
            popup->SetActive(true);
            quests->DivoShip->ShowRequestItem(quests->GetRequestItemPrefab());
        }
    }
    // Reads and clears the flag in one step, so it covers a single hide. A hide caused by a
    // refresh leaves the end state as it is.
    if (std::exchange(pass->isClosePanelByRefresh, false))
        return;
    // An ordinary dismissal ends the showing of the old cycle: with the pass's flag cleared, the
    // next OnRefresh draws the live record unless the pass raises the flag again.
    if (isEndState && !isColseByNoGems) {
        isEndState = false;
        pass->isShowEndPanel = false;
    }
}
