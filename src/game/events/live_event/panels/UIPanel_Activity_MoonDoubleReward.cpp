/*
 * Runs the paid doubling spin over the rewards of a finished event. OnRefresh lays out the
 * starting state, or brings back a spin that ActivitySystem_Moon still holds. ClickShuffleBtn buys
 * a new set of marks and moves spinCount and purchaseCost on, and ClickCollectBtn pays out one
 * more copy for each mark and shows the prizes one by one. doublingVector is the shared state:
 * ShowMarks draws it and DoubledIndices turns it into reward positions. Closing after a spin
 * collects too, so paid marks are not dropped.
 */
#include "game/events/live_event/panels/UIPanel_Activity_MoonDoubleReward.h"

#include "game/economy/currency/Currencies.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/EventRewardDialog.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_MoonDoubleReward", UIPanel_Activity_MoonDoubleReward);

namespace {

constexpr float kDoubleCellSize = 124;
constexpr float kButtonsHeight = 200;
// The buttons stand in a box whose middle is this far above the panel's button line.
constexpr float kButtonLine = -286;

// Turns a position given in panel coordinates into one inside the button box. Taking away -286
// adds 286, so leftBtnPos at y -286 lands on y 0, where Build put the buttons.
Vec3 InButtonBox(Vec3 panelPosition) {
    return {panelPosition.x, panelPosition.y - kButtonLine, 0};
}

// The same key must be used when the panel is queued and when it is taken out of the queue. A null
// record gives an empty key, so the close path can call this without a check.
std::string EventKeyOf(const Shared<SaveData_Event>& record) {
    return record ? record->m_eventId.Text() : "";
}

} // namespace

void UI_Activity_MoonDoubleRewardItem::Build(PanelBuilder<UI_Activity_MoonDoubleRewardItem>& ui) {
    ui.Size(kDoubleCellSize, kDoubleCellSize);
    ui->oneTimeBg = ui.Image("OneTimeBg", "MoonReward_Bg", kDoubleCellSize);
    const UiNode doubled = ui.Box("DoubleTimesBg", kDoubleCellSize, kDoubleCellSize).Hidden();
    doubled.Image("Glow", "MoonReward_BgDouble", kDoubleCellSize);
    ui->doubleTimesBg = doubled;
    ui->drawnObjectIcon = GameUi::Icon(ui, "Icon", kDoubleCellSize * 0.7f);
    ui->upParticle = ui.Image("UpParticle", "Icon_Star", 40).Anchor(Side::TopLeft, -6, 6).Hidden();
    const UiNode down = ui.Box("DownParticle", 60, 40).Anchor(Side::BottomRight, 6, -4).Hidden();
    down.Number("Times", "x2").FontSize(34);
    ui->downParticle = down;
}

// The old icon is destroyed before m_icon is overwritten, or a refresh would leave two icons in
// the cell. The cell also goes back to plain, so marks have to be set after this call.
void UI_Activity_MoonDoubleRewardItem::SetItemInfo(const std::string& prefabName) {
    if (m_icon)
        m_icon->DestroyDrawnObject_UI_Icon();
    m_icon = DrawnObject::CreateIcon_ForKivo(UIGlobal::GetGiftRewardShowPrefabName(prefabName), drawnObjectIcon);
    SetIsDouble(false);
}

// The plain background and the three doubled parts exclude each other, so a single flag switches
// all four.
void UI_Activity_MoonDoubleRewardItem::SetIsDouble(bool isDouble) {
    upParticle->SetActive(isDouble);
    downParticle->SetActive(isDouble);
    doubleTimesBg->SetActive(isDouble);
    oneTimeBg->SetActive(!isDouble);
}

void UIPanel_Activity_MoonDoubleReward::Build(PanelBuilder<UIPanel_Activity_MoonDoubleReward>& ui) {
    using Panel = UIPanel_Activity_MoonDoubleReward;
    const UiNode body = ui.Dialog("Event/Double_Title", &Panel::ClickCloseBtn, Theme::kWideDialogWidth);
    body.Text("Event/Double_Body", "Body");
    const UiNode grid = body.Well("Rewards").Row("Cells").Gap(12);
    // OnRefresh and ShowMarks match cell i with reward i, so the cells must be added in track
    // order.
    for (int i = 0; i < kRewardCells; ++i)
        ui->doubleRewardItemArray.push_back(AddPart<UI_Activity_MoonDoubleRewardItem>(grid, Concat("Cell", i)));
    const UiNode buttons = body.Box("Buttons", 1000, kButtonsHeight);
    const UiNode shuffle = buttons.PriceButton("shuffleBtn", &Panel::ClickShuffleBtn).At(0, 0);
    // shuffleBtn and shuffleCostLabel are two views of one node: the first moves and shows it, the
    // second writes its caption and price.
    ui->shuffleBtn = shuffle;
    ui->shuffleCostLabel = shuffle;
    ui->shuffleCostLabel->SetCaption(ScriptLocalization::Get("Event/Double_Spin"));
    ui->collectButton = buttons.Button("collectButton", "Event/Double_Collect", &Panel::ClickCollectBtn).At(300, 0);
    ui->shuffleText = buttons.Small("Event/Double_Respin", "shuffleText").At(-300, 79);
}

void UIPanel_Activity_MoonDoubleReward::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    // The mask gets an empty action, so leaving goes through ClickCloseBtn and its confirmation.
    SetMaskAction(Action<>());
}

void UIPanel_Activity_MoonDoubleReward::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // When the cast gives nothing, eventSaveData stays null, and OnRefresh, OnShowEnd and both the
    // spin and collect clicks return early on that.
    if (const auto record = definition.As<UIPanelData_Activity_MoonDoubleReward>())
        eventSaveData = record->saveData_Event;
}

void UIPanel_Activity_MoonDoubleReward::OnRefresh() {
    if (!eventSaveData)
        return;
    const size_t cells = doubleRewardItemArray.size();
    // Icons are set only if ids and counts both have one entry per cell. With nine ids for ten
    // cells no icon is set at all, rather than a row that is partly filled.
    if (!doubleRewardItemArray.empty() && eventSaveData->m_rewardIds.size() == cells &&
        eventSaveData->m_rewardCounts.size() == cells)
        for (size_t i = 0; i < cells; ++i)
            doubleRewardItemArray[i]->SetItemInfo(eventSaveData->m_rewardIds[i]);
    for (const auto& cell : doubleRewardItemArray)
        cell->SetIsDouble(false);
    collectButton->SetActive(false);
    shuffleText->SetActive(false);
    spinCount = 0;
    shuffleBtn->SetActive(true);
    shuffleBtn->SetLocalPosition(InButtonBox(middleBtnPos));
    eventName = eventSaveData->m_eventName;
    // This is the number of tiers on the track, taken from the thresholds, and not how far the
    // player got.
    levelReached = static_cast<int>(eventSaveData->m_rewardProgressThresholds.size());
    purchaseCost = ActivitySystem_Moon::EndDoubleSpinCost(spinCount);
    // Sized for the longer of the two lists: 7 thresholds and 10 cells give 10 entries. An index
    // in here can therefore lie past the reward lists, which ClickCollectBtn checks.
    doublingVector.assign(static_cast<size_t>(std::max<int>(levelReached, static_cast<int>(cells))), false);
    ShowPrice();

    const auto moon = ActivitySystem_Moon::Instance();
    // A kept spin needs both a cost and marks. It overwrites the fresh values set above, which is
    // why this block comes last and draws the price a second time.
    if (moon->endDoublePanel_purchaseCost != 0 && !moon->endDoublePanel_doublingVector.empty()) {
        purchaseCost = moon->endDoublePanel_purchaseCost;
        doublingVector = moon->endDoublePanel_doublingVector;
        numSlotsSpinning = levelReached;
        ShowMarks();
        // CheckToShowCollectButton moves the buttons only at a count of exactly 1, so this must be
        // set before the call. The restored panel then offers collect and respin, as after a first
        // spin.
        spinCount = 1;
        CheckToShowCollectButton();
        ShowPrice();
    }
}

void UIPanel_Activity_MoonDoubleReward::OnShowEnd() {
    if (!eventSaveData)
        return;
    // Set once the panel has been shown and saved at once, so the seen flag does not wait for a
    // spin or for the closing.
    eventSaveData->m_hasUserSeenDoubleOffer = true;
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void UIPanel_Activity_MoonDoubleReward::ShowPrice() {
    GameUi::SetPrice(shuffleCostLabel, CurrencyID::Premium, purchaseCost);
}

// Draws as many cells as both the cell list and levelReached allow. A cell past the end of
// doublingVector counts as plain, so a short restored vector is not read out of range.
void UIPanel_Activity_MoonDoubleReward::ShowMarks() {
    for (size_t i = 0; i < doubleRewardItemArray.size() && i < static_cast<size_t>(levelReached); ++i)
        doubleRewardItemArray[i]->SetIsDouble(i < doublingVector.size() && doublingVector[i]);
}

void UIPanel_Activity_MoonDoubleReward::CheckToShowCollectButton() {
    // The layout changes once, after the first spin. At 0 there is nothing to collect, and from 2
    // on the buttons already stand in place.
    if (spinCount != 1)
        return;
    collectButton->SetActive(true);
    collectButton->SetLocalPosition(InButtonBox(rightBtnPos));
    shuffleText->SetActive(true);
    // The sum is (-300, -207), which the box turns into (-300, 79): just above the respin button.
    shuffleText->SetLocalPosition(InButtonBox(leftBtnPos + textUpBtnPos));
    shuffleBtn->SetLocalPosition(InButtonBox(leftBtnPos));
}

// Marks {false, true, false, true} give {1, 3}; with no marks the list is empty.
std::vector<int> UIPanel_Activity_MoonDoubleReward::DoubledIndices() const {
    std::vector<int> indices;
    for (size_t i = 0; i < doublingVector.size(); ++i)
        if (doublingVector[i])
            indices.push_back(static_cast<int>(i));
    return indices;
}

void UIPanel_Activity_MoonDoubleReward::ClickShuffleBtn() {
    if (prizeCollected || IsClosing() || !eventSaveData)
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, purchaseCost)) {
        // The panel is queued again under the event key with the same record, so the player can
        // come back to the offer after the gem shop. OnPopupCloseConfirm removes the entry with
        // that key.
        UIManager::Instance()->AddPanelAfterAllClose(EventKeyOf(eventSaveData),
                                                     MakeShared<UIPanelData_Activity_MoonDoubleReward>(eventSaveData),
                                                     UIShowLayer::Popup);
        ZoAnalyticsHelper::ia_analysis_action("ia_gems_lack");
        Currencies::ShowNotEnoughPremiumCurrency();
        return;
    }
    const bool first = spinCount == 0;
    // Sent before the buy, because a respin reports the marks and the price that the buy is about
    // to replace. A first spin has no marks yet and reports an empty list and 0.
    ZoAnalyticsHelper::SendEventOverDoubleEvent(first ? "spin" : "respin",
                                                first ? std::vector<int>() : DoubledIndices(), levelReached,
                                                first ? 0 : spinCount, ToText(purchaseCost));
    // The gems are spent: the marks wait for their collection also across a restart.
    if (auto marks = ActivitySystem_Moon::Instance()->BuyEndDoubleSpin(
            *eventSaveData, purchaseCost, spinCount, levelReached, static_cast<int>(doubleRewardItemArray.size()))) {
        numSlotsSpinning = levelReached;
        doublingVector = std::move(*marks);
        ShowMarks();
        ++spinCount;
        // The count goes up first, so this is the price of the next spin and not of the one just
        // paid. If the buy returns nothing, marks, count and price all stay as they were.
        purchaseCost = ActivitySystem_Moon::EndDoubleSpinCost(spinCount);
    }
    CheckToShowCollectButton();
    ShowPrice();
}

void UIPanel_Activity_MoonDoubleReward::ClickCollectBtn() {
    if (!eventSaveData || prizeCollected || IsClosing())
        return;
    for (const int i : DoubledIndices()) {
        // doublingVector may be longer than the reward lists, so a mark without a reward or a
        // count is passed over.
        if (i >= static_cast<int>(eventSaveData->m_rewardIds.size()) ||
            i >= static_cast<int>(eventSaveData->m_rewardCounts.size()))
            continue;
        const std::string& name = eventSaveData->m_rewardIds[static_cast<size_t>(i)];
        UIGlobal::GiveRewardInGarden_ByNameCount(name, eventSaveData->m_rewardCounts[static_cast<size_t>(i)],
                                                 EnumEconEarnType::EVENT_COLLECT);
        prizes.push_back(name);
    }
    // OnRefresh restores a spin for as long as its cost and marks are kept, so they are dropped
    // once the rewards have been given.
    ActivitySystem_Moon::Instance()->ForgetEndDoubleSpin();
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    ShowNextRewardOrHidePopup(true);
    // Blocks a second payout, and a further spin, while the reward dialogs are still running.
    prizeCollected = true;
    ZoAnalyticsHelper::SendEventOverDoubleEvent("collect", DoubledIndices(), levelReached, spinCount,
                                                ToText(purchaseCost));
}

// Shows one prize per call and hands itself to the dialog as the callback, so the queue empties
// dialog by dialog. With A, B and C where B has no definition, the first call opens A, the next
// skips B and opens C, and the last finds the queue empty and hides the panel.
void UIPanel_Activity_MoonDoubleReward::ShowNextRewardOrHidePopup(bool first) {
    while (!prizes.empty()) {
        // A copy, because pop_front destroys the element that a reference would point to.
        const std::string name = prizes.front();
        prizes.pop_front();
        const Shared<MatchObjectDefinition> definition =
            MatchObjectDefinition::GetDefinition(UIGlobal::GetGiftRewardShowPrefabName(name));
        if (!definition)
            continue;
        const auto dialog = EventRewardDialog::Of(definition, Bind(this, [this] { ShowNextRewardOrHidePopup(false); }),
                                                  UIShowLayer::PopupNear);
        UIManager::Instance()->OpenUIPanel(dialog, UIShowLayer::PopupNear,
                                           first ? ShowUIType::AddFirst : ShowUIType::ReplaceFirst);
        return;
    }
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonDoubleReward::ClickCloseBtn() {
    if (IsClosing())
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Event/TaskScheduleReward/Title"),
        ScriptLocalization::Get("Script/Thanksgiving_End_of_Event_Offer2_Confirm_Exit"), UIBtnType::Red,
        ScriptLocalization::Get("Script/Button_Okay"),
        Bind(this, &UIPanel_Activity_MoonDoubleReward::OnPopupCloseConfirm), Action<>(), UIShowLayer::MostTop));
}

void UIPanel_Activity_MoonDoubleReward::OnPopupCloseConfirm() {
    UIManager::Instance()->DeletePanelAfterAllClose(EventKeyOf(eventSaveData));
    // A spin has been paid for, so confirming the exit collects its marks. ClickCollectBtn then
    // saves and hides the panel itself, and no "reject" event is sent.
    if (spinCount >= 1) {
        ClickCollectBtn();
        return;
    }
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
    ZoAnalyticsHelper::SendEventOverDoubleEvent("reject", std::vector<int>(), levelReached, spinCount,
                                                ToText(purchaseCost));
}
