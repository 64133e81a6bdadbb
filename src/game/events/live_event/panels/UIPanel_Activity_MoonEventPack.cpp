/*
 * Shows two event panels: a pack offer sold through the store, and the progress of the event goals
 * with their rewards. For the pack, InitFromDefinition keeps the definition, OnRefresh fills the
 * cells through SetUI, OnShowBegin asks for the price, and Update counts down to endTime and then
 * closes the panel. isSet ties these together, since the clock runs only after SetUI has run. The
 * goal panel holds no record of its own and reads rewards and counts from
 * EventPanelOwner::Current() on each refresh.
 */
#include "game/events/live_event/panels/UIPanel_Activity_MoonEventPack.h"

#include "game/core/data/BundleItem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live_event/EventPanelOwner.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/UIPanel_Activity_MoonEventPack", UIPanel_Activity_MoonEventPack);
REGISTER_PANEL("Kivo/UIPanel_Activity_MoonGoalProgress", UIPanel_Activity_MoonGoalProgress);

namespace {

// Stands for the gems of a pack, which are a plain number in the definition and have no bundle
// item to take an icon from.
constexpr const char* kGemCellObject = "Premium_1_Root";
// Gives both the length of the bar and the travel of its thumb, so the two stay in step.
constexpr float kGoalBarWidth = 560;
// The node name by which SetUI finds the text that Build creates; both must use this constant.
constexpr const char* kNoPackText = "NoPack";

// Without a definition the number is left out, but the rest of the label text stays.
std::string LevelText(const Shared<MatchObjectDefinition>& definition, int level) {
    return Text::Replace(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber_Short"), "{0}",
                         definition ? ToText(level) : "");
}

// 0 and 1 both give no text, since a single item needs no count; 5 gives "x5".
std::string CountText(int count) {
    return count < 2 ? "" : Format("x{0}", count);
}

} // namespace

void UI_Activity_MoonEventLevel_Item::Build(PanelBuilder<UI_Activity_MoonEventLevel_Item>& ui) {
    // Tall enough for a name of two lines over a destination of three, as "Play in your camp and in levels to collect
    // more." is.
    ui.Size(250, 370);
    const UiNode card = ui.Card("Card").Gap(6).Fill();
    const UiNode slot = card.Slot("IconSlot", 150);
    ui->drawnObjectIcon = GameUi::Icon(slot, "Icon", 116);
    ui->countLabel = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 2);
    ui->LevelLabel = card.Small("", "Level").OneLine();
    ui->nameLabel = card.Label("Name").FontSize(Theme::kSmallText).MaxSize(226, 80);
    ui->targetLabel = card.Small("", "Target").FontSize(22).Tint(Theme::kGood).MaxSize(226, 80);
}

void UI_Activity_MoonEventLevel_Item::SetItemInfo(const std::string& prefabNameIcon, int count,
                                                  const std::string& level, const std::string& name, bool canShowTarget,
                                                  int target) {
    if (drawnObject)
        drawnObject->DestroyDrawnObject_UI_Icon();
    // The reference is cleared because an empty prefab name creates no new icon, and the next call
    // would otherwise destroy the old one a second time.
    drawnObject = {};
    if (!prefabNameIcon.empty())
        drawnObject = DrawnObject::CreateIcon_ForKivo(prefabNameIcon, drawnObjectIcon);
    countLabel->SetText(CountText(count));
    LevelLabel->SetText(level);
    nameLabel->SetText(name);
    // The label is hidden and not just emptied, and its text is looked up only when it is shown.
    targetLabel->Object()->SetActive(canShowTarget);
    if (canShowTarget)
        targetLabel->SetText(ScriptLocalization::Get(UIPanel_Activity_MoonEventPack::TargetTerm(target)));
}

// Takes a plain number because the cells pass the target on as an int. A value outside the enum
// leaves the switch and gets the same term as Level and GardenAndEvent.
std::string UIPanel_Activity_MoonEventPack::TargetTerm(int target) {
    switch (static_cast<RewardTargetType>(target)) {
    case RewardTargetType::Event: return "Script/Event/GotoEventLevel";
    case RewardTargetType::Garden: return "Script/Event/GotoGardenAndLevel";
    case RewardTargetType::Level:
    case RewardTargetType::GardenAndEvent: return "Script/Event/GotoGarden";
    }
    return "Script/Event/GotoGarden";
}

void UIPanel_Activity_MoonEventPack::Build(PanelBuilder<UIPanel_Activity_MoonEventPack>& ui) {
    using Panel = UIPanel_Activity_MoonEventPack;
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1160);
    // Title and close button belong to the dialog around the body, so they are searched for one
    // node up.
    ui->titleLabel = body.Up().Find("Title");
    ui->closeBtn = body.Up().Find("Close");
    ui->titleLabel->SetText(ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title"));
    ui->lab_Tips = body.Text("Script/Event_DoublePack", "Tips").Hidden();
    // Opened without a pack, the panel stays as it is built: no cells, no clock, and a button that only closes it.
    body.Text("Script/ComingSoon", kNoPackText);
    const UiNode cells = body.Row("Items").Gap(16);
    for (int i = 0; i < kItemCells; ++i) {
        ui->eventLevelItemArray.push_back(AddPart<UI_Activity_MoonEventLevel_Item>(cells, Concat("Item", i)));
        // Cells start hidden, and SetUI shows just those for which it finds something to display.
        ui->eventLevelItemArray.back()->Object()->SetActive(false);
    }
    ui->countDownLabel = body.Countdown("CountDown");
    // The parent is switched, not the label, so that the whole clock disappears and not only its
    // digits.
    ui->countDownLabel->Object()->Parent()->SetActive(false);
    const UiNode buy = body.Button("buyBtn", "Script/Button_Okay", &Panel::ClickBuyBtn, ButtonStyle::Orange);
    ui->buyBtn = buy;
    // The same node as buyBtn. It reads as a plain okay button until OnShowBegin puts the price in
    // its place.
    ui->costLabel = buy;
}

void UIPanel_Activity_MoonEventPack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_Activity_MoonEventPack::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_Activity_MoonEventPack2>();
    // With another kind of record _packDefinition stays null, and the panel remains in the state
    // that Build left it in.
    if (!record)
        return;
    _packDefinition = record->packDefinition;
    showSecond = record->showSecond;
}

void UIPanel_Activity_MoonEventPack::OnRefresh() {
    timer = 1;
    if (_packDefinition)
        SetUI();
}

// Switches the panel from its empty state to the offer. It needs _packDefinition, which OnRefresh
// checks before the call.
void UIPanel_Activity_MoonEventPack::SetUI() {
    isSet = true;
    lab_Tips->Object()->Parent()->Find(kNoPackText)->SetActive(false);
    countDownLabel->Object()->Parent()->SetActive(true);
    const EventPanelOwner owner = EventPanelOwner::Current();
    // For a live event without a definition the fill ends here, before the end time is asked for,
    // and no cell is filled.
    if (owner.GetKind() == EventPanelOwner::Kind::Live && !ZoEventManager::eventDefinition)
        return;
    endTime = owner.EndTime();
    const std::vector<BundleItem>& items = _packDefinition->BundleItems;
    // Must come before front() below, which is undefined on an empty list.
    if (items.empty())
        return;
    // The first item decides for the whole pack. A double pack explains its destination once in
    // the tip above the cells, so the single cells hide theirs.
    const bool isDouble = items.front().RewardTarget == RewardTargetType::GardenAndEvent;
    if (isDouble)
        lab_Tips->SetText(ScriptLocalization::Get("Script/Event_DoublePack"));
    lab_Tips->Object()->SetActive(isDouble);
    // Counts the items apart from the cells. If the gems take cell 0 no item is used up, so cell 1
    // shows items[0].
    size_t j = 0;
    for (size_t cell = 0; cell < eventLevelItemArray.size(); ++cell) {
        const auto& widget = eventLevelItemArray[cell];
        // Gems get a cell of their own only if there are some and the pack has at most two items.
        // With three items the row starts with items[0] and the gems are not shown.
        if (cell == 0 && _packDefinition->NumberOfGems >= 1 && items.size() <= 2) {
            const auto gem = MatchObjectDefinition::GetDefinition(kGemCellObject);
            widget->SetItemInfo(kGemCellObject, _packDefinition->NumberOfGems, LevelText(gem, gem ? gem->ItemLevel : 0),
                                gem ? gem->Name() : "", !isDouble, static_cast<int>(items.front().RewardTarget));
            widget->Object()->SetActive(true);
            continue;
        }
        bool shown = false;
        if (j < items.size()) {
            const BundleItem& item = items[j++];
            std::string name = item.BundleItemID;
            // A gem reward is listed under an id that is no object to draw, so it is swapped for
            // the prefab that displays it.
            if (UIGlobal::JustifyRewardType(name) == RewardNameType::Gems)
                name = UIGlobal::GetGiftRewardShowPrefabName(name);
            if (const auto definition = MatchObjectDefinition::GetDefinition(name)) {
                widget->SetItemInfo(definition->PrefabName, item.Amount, LevelText(definition, definition->ItemLevel),
                                    definition->Name(), !isDouble, static_cast<int>(item.RewardTarget));
                // An item without a definition has still moved j on, so its cell stays hidden and
                // the next item goes to the next cell.
                shown = true;
            }
        }
        // Set for each cell that is not the gem cell, so a second refresh with fewer items also
        // hides cells filled before.
        widget->Object()->SetActive(shown);
    }
}

void UIPanel_Activity_MoonEventPack::OnShowBegin() {
    if (!_packDefinition)
        return;
    // Set before the price is requested, as MarketPaymentCB compares the answer with it. An id
    // that is no number becomes 0.
    _moonEventPackID = Parse::Int(_packDefinition->VantelID).value_or(0);
    costLabel->SetText("???");
    Billing::AddToPriceInfoWaitSearchList(_packDefinition->PayID,
                                          Bind(this, &UIPanel_Activity_MoonEventPack::MarketPaymentCB));
}

void UIPanel_Activity_MoonEventPack::MarketPaymentCB(const BillingPriceInfo& info) {
    // Answers for other products are ignored, or the button would show a foreign price.
    if (info.PayId != _moonEventPackID)
        return;
    costLabel->SetText(info.Price);
    // The store's own title replaces the default one, unless it came back empty.
    titleLabel->SetText(info.Title.empty() ? ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title")
                                           : info.Title);
}

void UIPanel_Activity_MoonEventPack::ClickBuyBtn() {
    if (IsClosing())
        return;
    // Without a pack there is nothing to buy, and the button only closes the panel.
    if (!_packDefinition)
        return UIManager::Instance()->HideUI(this);
    ZoAnalyticsHelper::SendStoreFunnelIAPEvent("iap", "itemClicked", _packDefinition,
                                               PlayState::InWorld() ? "map" : "in_game");
    // The panel stays open after this call; the click itself closes nothing.
    Billing::TryMakePurchase(_packDefinition);
}

void UIPanel_Activity_MoonEventPack::Update() {
    if (!isSet)
        return;
    // Lets the code below through once a second instead of on every frame.
    if (!WholeSecondPassed(timer))
        return;
    timeSpan = endTime - TimeSystem::ServerUtcNow();
    countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
    // At exactly 0 the panel still stands; it closes on the first tick with a negative rest.
    if (timeSpan.Ticks() >= 0)
        return;
    // The HUD may be absent, so it is checked. Its timers are updated before the panel goes, so
    // that they follow the end of the offer.
    if (const auto hud = CommonUISystem::Instance())
        hud->UpdatePerSixtySecond_UserLayerTimer();
    // Cleared before hiding, so that Update does not run this ending again while the panel closes.
    isSet = false;
    StopAllRoutines();
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonEventPack::OnRemove() {
    isSet = false;
}

void UIPanel_Activity_MoonGoalProgress::Build(PanelBuilder<UIPanel_Activity_MoonGoalProgress>& ui) {
    using Panel = UIPanel_Activity_MoonGoalProgress;
    const UiNode body = ui.Dialog("Event/Goals_Title", &PopupUIBase::ClickCloseBtnEvent);
    body.Text("Event/Goals_Body", "Body");
    const UiNode bar = body.ProgressBar("goalProgressSlider", kGoalBarWidth, 44);
    ui->goalProgressSlider = bar;
    // The slider brings its own label, and SetGoalProgress writes the goal text into it.
    ui->goalProgressLabel = ui->goalProgressSlider->label;
    ui->sliderThumb = bar.Image("Thumb", "MoonPip_Lit", 52).Hidden();
    const UiNode slots = body.Row("Rewards").Gap(30);
    // The click handlers take no argument, so each slot needs its own. If kRewardSlots grows, the
    // added entries are null until a handler is listed here.
    const std::array<void (Panel::*)(), kRewardSlots> clicks = {&Panel::Click1Btn, &Panel::Click2Btn,
                                                                &Panel::Click3Btn};
    for (int i = 0; i < kRewardSlots; ++i) {
        const UiNode column = slots.Column(Concat("Reward", i + 1)).Gap(4);
        const UiNode slot = column.Slot("Slot", 150);
        const UiNode icon = GameUi::Icon(slot, "Icon", 116);
        icon.OnClick(clicks[static_cast<size_t>(i)]);
        ui->drawnObjectIcons[static_cast<size_t>(i)] = icon;
        ui->rewardCounts[static_cast<size_t>(i)] = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 2);
        ui->checkIcons[static_cast<size_t>(i)] = slot.Image("Check", "Icon_Check", 52).Anchor(Side::TopRight).Hidden();
        ui->levelTips[static_cast<size_t>(i)] = column.Small("", "Level").OneLine();
        ui->rewardNameLabel[static_cast<size_t>(i)] = column.Label("Name").FontSize(Theme::kSmallText).MaxSize(220, 80);
    }
    const UiNode ok = body.Button("okBtn", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
    ui->okBtn = ok;
    ui->okBtnLabel = ok;
}

void UIPanel_Activity_MoonGoalProgress::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal);
}

void UIPanel_Activity_MoonGoalProgress::OnRefresh() {
    const EventPanelOwner owner = EventPanelOwner::Current();
    const std::vector<GiftReward> rewards = owner.GoalRewards();
    const std::optional<bool> given = owner.GoalRewardGiven();
    // Stops at the shorter of slots and rewards. A slot without a reward keeps what it showed
    // before.
    for (size_t i = 0; i < kRewardSlots && i < rewards.size(); ++i) {
        const GiftReward& reward = rewards[i];
        // The previous icon is destroyed first, because this panel can refresh more than once and
        // each pass creates new icons.
        if (drawnObjects[i])
            drawnObjects[i]->DestroyDrawnObject_UI_Icon();
        drawnObjects[i] = DrawnObject::CreateIcon_ForKivo(reward.name, drawnObjectIcons[i]);
        rewardCounts[i]->SetText(CountText(reward.num));
        // Without a definition the icon and the count are still set, but level and name keep their
        // old text.
        if (const auto definition = MatchObjectDefinition::GetDefinition(reward.name)) {
            levelTips[i]->SetText(
                definition->HasVisibleLevel()
                    ? Text::Replace(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber_Short"), "{0}",
                                    ToText(definition->VisibleLevel))
                    : "");
            rewardNameLabel[i]->SetText(definition->Name());
        }
        // The check marks change only if the owner knows whether the reward was given, and not for
        // a league. One answer covers all the slots, since they are paid out together.
        if (given && owner.GetKind() != EventPanelOwner::Kind::League)
            checkIcons[i]->SetActive(*given);
    }
    int finished = 0;
    int total = 0;
    // Fills both numbers by reference; they start at 0, which SetGoalProgress can handle.
    owner.GoalCounts(finished, total);
    SetGoalProgress(finished, total);
}

void UIPanel_Activity_MoonGoalProgress::SetGoalProgress(int finished, int total) {
    goalProgressLabel->SetText(
        Format("{0}{1}/{2}", ScriptLocalization::Get("Script/Event/TaskScheduleReward/Schedule"), finished, total));
    // A total of 0 gives an empty bar instead of a division by zero. The casts keep the fraction,
    // as 3 / 4 in whole numbers would be 0.
    const float fraction = total != 0 ? static_cast<float>(finished) / static_cast<float>(total) : 0;
    // The thumb marks a place between the ends, so it is hidden with no goal finished and with all
    // of them finished.
    sliderThumb->SetActive(finished != total && finished > 0);
    // The bar's middle is x 0. With 3 of 4 goals the thumb stands at (0.75 - 0.5) * 560 = 140, and
    // half of the goals put it at 0.
    sliderThumb->SetLocalPosition({(fraction - 0.5f) * kGoalBarWidth, 0, 0});
    goalProgressSlider->SetValue(fraction);
}

void UIPanel_Activity_MoonGoalProgress::ClickSlot(int slot) {
    // A slot whose icon was not created ignores the click. The index is not checked, so callers
    // must pass 0 up to kRewardSlots - 1.
    if (const auto& object = drawnObjects[static_cast<size_t>(slot)])
        UIGlobal::ShowDrawnObjectInfoWindow(object);
}
