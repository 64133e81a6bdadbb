/*
 * Builds the trade board's dialog and fills it from the state that FarmPanelManager holds. Build
 * creates the widgets and leaves them without data; OnRefresh then rereads the manager and
 * rewrites the marks, the bonus packs, the order cards and the times. Update rewrites just the
 * times, once a second. Changes in the manager come in through handlers registered at start-up,
 * which look the panel up by FindOpen and so do nothing while it is closed. Card and refresh
 * button positions in their lists are the same indices the manager uses, so their order must not
 * change.
 */
#include "game/goals/trade/panels/UIPanel_FarmPanel.h"

#include "game/core/data/GiftReward.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/trade/FarmPanelData.h"
#include "game/goals/trade/FarmPanelManager.h"
#include "game/goals/trade/panels/FarmPanel_CardSlot.h"
#include "game/hud/controller/Hud.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"

namespace {

constexpr const char* kCaptain = "Dragon_Aqua_2_Root";
// The front orders' new orders button stands in the room between the clock on the left of their foot and the marks
// of healed land on its right, and its word shrinks to keep within it: its middle, from the foot's, and its widest,
// before it is drawn at 0.7 of its size.
constexpr float kFrontRefreshMiddle = 38;
constexpr float kFrontRefreshWidest = 360;
// Both new orders buttons share this scale. A front button at its full width of 360 is drawn 252
// wide.
constexpr float kRefreshScale = 0.7f;

} // namespace

REGISTER_PANEL(UIPanel_FarmPanel::kTemplateKey, UIPanel_FarmPanel);
// The panel is looked up at each event and not kept, so a board that changes while the dialog is
// closed costs nothing and no stale reference is used.
AT_START_UP((FarmPanelManager::OnBoardChanged.Add([] {
    if (const auto panel = UIPanel_FarmPanel::FindOpen())
        panel->OnRefresh();
}),
             true));
// The notice comes only to a player who had the board open when its window ran out. It opens on
// the PopupFront layer after the board has been told to close.
AT_START_UP((FarmPanelManager::OnWindowEnded.Add([] {
    if (const auto panel = UIPanel_FarmPanel::FindOpen()) {
        panel->ClickCloseBtnEvent();
        UIManager::Instance()->OpenUIPanel(
            UIPanelData_CommonPopupSmall::Notice("Dialogs/Settings_OpenTipsButton", "OnlineRewards/Activity_Update"),
            UIShowLayer::PopupFront);
    }
}),
             true));
// The tip number is passed on as the part number of OpenTip, which counts from 1.
AT_START_UP((FarmPanelManager::OnGuideTipShown.Add([](int tip) {
    if (const auto panel = UIPanel_FarmPanel::FindOpen())
        panel->OpenTip(tip);
}),
             true));
AT_START_UP((FarmPanelManager::OnGuideEnded.Add([] {
    if (const auto panel = UIPanel_FarmPanel::FindOpen())
        panel->EndTip();
}),
             true));

// Makes the two item boxes, the number of orders below the card and the check at its corner.
// SetInfo gives them their contents later, and may do so many times.
void FarmPanel_BonusSlot::Build(PanelBuilder<FarmPanel_BonusSlot>& ui) {
    const auto card = ui.FitContent().Card("Pack").AsRow().Gap(4).Padding(14, 8);
    ui->back = card;
    for (size_t i = 0; i < ui->m_icons.size(); ++i) {
        const auto item = card.Box("Item" + ToText(i + 1), 76, 76);
        const auto icon = GameUi::Icon(item, "Icon", 68);
        ui->m_icons[i] = icon;
        ui->m_counts[i] = item.Number("Count").FontSize(24).Anchor(Side::BottomRight, 4, -4);
        // The handler keeps the icon component, not a prefab name, because no reward is known yet.
        // The name is read at the tap, so the window matches whatever SetInfo showed last.
        icon.OnClick(
            [shown = ui->m_icons[i]] { UIGlobal::ShowDrawnObjectInfoWindow(shown->PrefabNameOfDrawnObject()); });
    }
    ui->m_ordersNeeded = ui.Number("Orders").FontSize(28).Anchor(Side::Bottom, 0, -44);
    ui->okObj_1 = ui.Image("Paid", "Icon_Check", 56).Anchor(Side::TopRight, 14, 14);
}

// A reward with an empty name hides the whole item box, the icon's parent, and its count with it.
// A pack of one reward thus shows a single box.
void FarmPanel_BonusSlot::SetInfo(const std::array<GiftReward, 2>& pack, int ordersNeeded, bool isPaid) {
    for (size_t i = 0; i < pack.size(); ++i) {
        m_icons[i]->Object()->Parent()->SetActive(!pack[i].name.empty());
        if (!pack[i].name.empty())
            m_icons[i]->Show(UIGlobal::GetGiftRewardShowPrefabName(pack[i].name));
        m_counts[i]->SetText("x" + ToText(pack[i].num));
    }
    m_ordersNeeded->SetText(ToText(ordersNeeded));
    okObj_1->SetActive(isPaid);
    // A paid pack stays on the bar, faded under its check.
    back->SetAlpha(isPaid ? 0.7f : 1);
}

void UIPanel_FarmPanel::Build(PanelBuilder<UIPanel_FarmPanel>& ui) {
    constexpr float kBarWidth = 700;
    const auto self = ui.Panel();
    const auto body =
        ui.Dialog("UI/Main/DailyTrade", &UIPanel_FarmPanel::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(12);

    const auto top = body.Row("Top").Gap(8);
    ui->icon = GameUi::Icon(top, "Captain", 130);
    top.Bubble("Greeting").Width(270).Padding(18, 16).Small("ShipTrade/Tips1");
    const auto bonus = top.Box("Bonus", 820, 150);
    ui->bonusSlider = bonus.ProgressBar("Progress", kBarWidth, 38).At(-50, -50);
    // The caption keeps to the room left of the first pack, which a longer word such as "Commandes" ran under.
    bonus.Label("Caption").Term("ShipTrade/Tips4").FontSize(28).Width(108).At(-352, 14);
    // The fractions are places along the bar, whose middle is at -50 and whose width is 700, so it
    // runs from -400 to 300. The packs land at -204, 34 and 272. The -50 here must follow the
    // bar's own position if that is moved.
    for (const float fraction : {0.28f, 0.62f, 0.96f}) {
        ui->bonusSlots.push_back(AddPart<FarmPanel_BonusSlot>(bonus, "Pack"));
        UiNode(ui->bonusSlots.back()->Object()).At(-50 + kBarWidth * (fraction - 0.5f), 24);
    }

    const auto orders = body.Row("Orders").Gap(12);
    const auto front = orders.Column("Front").Gap(4);
    const auto special = orders.Column("Special").Gap(4);
    const UiNode grids[] = {front.Grid("Cards", 3).Gap(8), special.Grid("Cards", 1).Gap(8)};
    // Cards are added in slot order, and FillCards relies on cardSlots[i] being slot i. The front
    // slots fill the grid of three columns, and the others stand in the single column beside it.
    for (int i = 0; i < FarmPanelData::k_slotCount; ++i)
        ui->cardSlots.push_back(
            AddPart<FarmPanel_CardSlot>(grids[i < FarmPanelData::k_frontSlotCount ? 0 : 1], "Order" + ToText(i + 1)));
    const UiNode footers[] = {front.Box("Footer", 890, 80), special.Box("Footer", 290, 80)};
    const auto clock = footers[0].Row("Clock").Gap(10).Anchor(Side::Left);
    clock.IconButton(
        "Help", "Icon_Info", [] { Hud::ShowNotice("Dialogs/Settings_OpenTipsButton", "ShipTrade/Tips3"); }, 60);
    ui->lbl_leftdownTime = clock.Countdown("TimeLeft");
    const auto marks = footers[0].Row("HealedLand").Gap(2).Anchor(Side::Right, -20, 0);
    for (Ref<Widget>& mark : ui->m_landMarks)
        mark = marks.Image("Mark", "Icon_Heal", 46);
    // Button 0 goes to the front orders' foot and button 1 to the special orders' foot. The
    // caption starts empty because RefreshTimes writes either the wait or the word. The press
    // handler copies the panel and the number, since it outlives this call.
    const auto refresh = [&](int button) {
        return footers[button]
            .Button(
                "Refresh" + ToText(button + 1), "", [=] { self->PressRefresh(button); }, ButtonStyle::Blue)
            .Scale(kRefreshScale);
    };
    // Only the front button shares its foot with other widgets, so it alone is shifted and limited
    // in width.
    ui->m_refreshButtons = {refresh(0).At(kFrontRefreshMiddle, 0).MaxSize(kFrontRefreshWidest), refresh(1)};
    // The order here gives the part numbers of OpenTip: part 1 is the first entry.
    ui->m_tipParts = {front, special, bonus};
}

// A panel that is already closing counts as not open, so events neither refill it nor close it a
// second time.
Ref<UIPanel_FarmPanel> UIPanel_FarmPanel::FindOpen() {
    const auto panel = Scenes::FindComponent<UIPanel_FarmPanel>();
    return panel && !panel->IsClosing() ? panel : nullptr;
}

void UIPanel_FarmPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

void UIPanel_FarmPanel::OnRefresh() {
    const auto board = FarmPanelManager::Instance();
    const FarmPanelData& state = *board->farmPanelData;
    // An empty time means that the refresh buttons have not been set up yet. This must come before
    // RefreshTimes, which reads their state.
    if (state.lastResetRefreshTime.empty())
        board->ResetRefreshBtnData();
    icon->Show(kCaptain);
    FillLandMarks();
    FillBonus();
    FillCards();
    RefreshTimes();
    // OnRefresh also runs after each board change and each press of a refresh button, so the
    // conditions are tested again every time. The tip is left out once the player is guided, while
    // a guide tip is up, or when no such tip is registered.
    if (Shared<TomeTip> tip;
        !state.isGuided && board->tipNum == 0 && TomeTip::Tips.TryGetValue(FarmPanelManager::TipStr_2, tip))
        tip->ShowWithKivo();
}

// Packs are matched to rewards by index, and a pack without a reward is hidden. Pack i is earned
// at (i + 1) times k_ordersPerBonus, so the third needs three times as many orders as the first.
void UIPanel_FarmPanel::FillBonus() {
    const auto board = FarmPanelManager::Instance();
    for (int i = 0; i < Lists::Count(bonusSlots); ++i) {
        const bool exists = Lists::HasIndex(board->rewrds_json, i);
        bonusSlots[i]->Object()->SetActive(exists);
        if (exists)
            bonusSlots[i]->SetInfo(board->rewrds_json[i], (i + 1) * FarmPanelManager::k_ordersPerBonus,
                                   board->farmPanelData->isBonusPaid[i]);
    }
    bonusSlider->SetValue(board->GetSliderValue());
}

void UIPanel_FarmPanel::FillLandMarks() {
    // By mark: the unlock entry whose threshold of healed cells lights it.
    constexpr int kEntries[] = {0, 0, 1, 1, 2};
    constexpr float kUnlitAlpha = 0.6f;
    // The first two marks light together at entry 0, the next two at entry 1 and the last at entry
    // 2. The at() call throws if the list has fewer than three entries.
    const int healed = Board::Instance()->GetHealedCellCount();
    for (size_t i = 0; i < m_landMarks.size(); ++i) {
        const bool lit = healed >= FarmPanelManager::Instance()->id_json.at(kEntries[i]);
        m_landMarks[i]->SetGrey(!lit);
        m_landMarks[i]->SetAlpha(lit ? 1 : kUnlitAlpha);
    }
}

// A slot that needs no power is open from power 0 up. The table must keep one row for each slot,
// as the loop below indexes it by slot. The list that gives the powers also sets the thresholds in
// FillLandMarks, so a change to it moves both.
void UIPanel_FarmPanel::FillCards() {
    constexpr int kEggSlotPrice = 200;
    const auto board = FarmPanelManager::Instance();
    const std::vector<int>& power = board->id_json;
    const std::vector<int>& gems = board->cost_json;
    // By slot: the power that opens it, and its price.
    const std::pair<int, int> locks[] = {{0, 0},
                                         {0, 0},
                                         {power.at(0), gems.at(1)},
                                         {power.at(0), gems.at(2)},
                                         {power.at(1), gems.at(3)},
                                         {power.at(1), gems.at(4)},
                                         {0, 0},
                                         {power.at(1), kEggSlotPrice}};
    for (int i = 0; i < FarmPanelData::k_slotCount; ++i) {
        const auto [needed, price] = locks[i];
        // Either enough power or an earlier purchase opens the slot. Both numbers are passed even
        // then, and the card decides what to show.
        cardSlots[i]->InfoSelf(i, UIGlobal::GetHomeTumlinsPower() >= needed || board->farmPanelData->slots[i].isBought,
                               needed, price);
    }
}

void UIPanel_FarmPanel::RefreshTimes() {
    const auto board = FarmPanelManager::Instance();
    lbl_leftdownTime->SetText(Hud::ThreeUnits(board->LeftSecondTime()));
    for (int i = 0; i < Lists::Count(m_refreshButtons); ++i) {
        // The countdown replaces the word only while time is left. A button that cannot be used
        // but has no time left keeps its ordinary word and is just not interactable.
        const bool waiting = !board->CanRefresh(i) && board->farmPanelData->refreshButtons[i].leftRefreshTime > 0;
        m_refreshButtons[i]->SetInteractable(board->CanRefresh(i));
        m_refreshButtons[i]->Caption()->SetText(
            waiting ? Hud::ThreeUnits(board->NextRefreshTime(i) - TimeSystem::ServerDateTimeOffsetNow())
                    : ScriptLocalization::Get("Dialogs/ShipTrade_UI_Refresh"));
    }
}

// The times change by whole seconds, so the texts are not rebuilt every frame.
void UIPanel_FarmPanel::Update() {
    if (WholeSecondPassed(timer))
        RefreshTimes();
}

// The front orders and the special ones are renewed by separate calls. The refill that follows
// shows the new cards and starts the pressed button's countdown without waiting for the next
// second.
void UIPanel_FarmPanel::PressRefresh(int button) {
    if (button == 0)
        FarmPanelManager::Instance()->RefreshQuest6Front();
    else
        FarmPanelManager::Instance()->RefreshQuest2Last();
    OnRefresh();
}

void UIPanel_FarmPanel::OpenTip(int part) {
    // Part 0, which EndTip passes, becomes index -1 and highlights nothing, so every part returns
    // to full alpha. Part 2 becomes index 1, which stays at 1 while the other two drop to 0.3.
    const bool highlights = Lists::HasIndex(m_tipParts, part - 1);
    for (int i = 0; i < Lists::Count(m_tipParts); ++i)
        m_tipParts[i]->SetAlpha(highlights && i != part - 1 ? 0.3f : 1);
}
