/*
 * Draws the score event's points tab: a viewer that slides between tasks, the gold pass card, a
 * board of points by object level, and a track of reward tiers. SetItem starts it, and
 * SetMiddleInfo rereads the event and redraws; claims and the pass purchase change the event first
 * and then call SetMiddleInfo again. The viewer's state is currentViewLevelIndex and a pair of
 * progress cards that Slide swaps, so findTreasure_Progress means whichever card is in front. The
 * tier item takes its taps as callbacks, which lets the Crazy Voriv event use it with its own
 * granting.
 */
#include "game/backend/config/RemoteConfig.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/offers/panels/GeneralPackPanel.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/panels/GoldPassCard.h"
#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_FindTreasureSlot", UI_FindTreasureSlot);

namespace {

constexpr float kTierWidth = 150;
constexpr float kSlideSeconds = 0.5f;
// Must stay longer than kSlideSeconds: the outgoing card is hidden and the arrows come back at
// this moment, and a shorter wait would cut the slide off.
constexpr float kArrowsBackAfter = 0.6f;

// The score board's rows: points, then the object levels that earn them.
constexpr const char* kActivateBoard[] = {"1,1-4", "2,5-7", "3,8+"};
// Used for missions other than Activate. Each entry needs its comma, since RefreshScoreBoard
// splits there and reads both parts: "7,9+" becomes 7 points for levels 9+.
constexpr const char* kOtherBoard[] = {"1,1-2", "2,3-4", "3,5", "4,6", "5,7", "6,8", "7,9+"};

// The substitute is filled in by the call and used only when the call returns true; otherwise the
// name comes back unchanged.
std::string ShownReward(const std::string& name) {
    std::string substitute;
    return CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(name, substitute) ? substitute : name;
}

void SetIconAlpha(Ref<Component_Kivo_DrawnObjectIcon> icon, float alpha) {
    if (const auto widget = icon->Object()->GetComponent<Widget>())
        widget->SetAlpha(alpha);
}

// A single item shows no number: 1 gives an empty text, 5 gives "x5".
std::string CountText(int count) {
    return count > 1 ? Format("x{0}", count) : "";
}

} // namespace

// ---- the score board's rows

void UI_FindTreasureSlot::Build(PanelBuilder<UI_FindTreasureSlot>& ui) {
    ui.Size(420, 44);
    ui->back = ui.Layer("Back").Background("Hud_Tile", Color(1, 1, 1, 0.35f));
    const UiNode row = ui.Row("Row").Gap(40).Fill();
    ui->pointsLabel = row.Label("Points").FontSize(26).Width(160).AlignText(TextAlign::Center);
    ui->rangeLabel = row.Label("Range").FontSize(26).Width(160).AlignText(TextAlign::Center);
}

void UI_FindTreasureSlot::SetInfoOfFindTreasureScoreBoard(bool isNeedBack, const std::string& points,
                                                          const std::string& range) {
    back->SetActive(isNeedBack);
    pointsLabel->SetText(points);
    rangeLabel->SetText(range);
}

// ---- one tier

void UI_FindTreasure_Item::Build(PanelBuilder<UI_FindTreasure_Item>& ui) {
    using Item = UI_FindTreasure_Item;
    ui.Size(kTierWidth, 420);
    const UiNode column = ui.Column("Tier").Gap(8).Fill();
    // Builds one reward slot and stores its parts through the references passed in, so the free
    // and gold halves share a layout but fill different members. Rays, check and arrow start
    // hidden until SetItemInfo decides on them. The slot is returned so that the gold half can add
    // its lock.
    const auto half = [&](const std::string& name, UiHandler<> click, Ref<Component_Kivo_DrawnObjectIcon>& icon,
                          Ref<SceneObject>& rays, Ref<SceneObject>& check, Ref<Label>& count, Ref<SceneObject>& arrow) {
        const UiNode slot = column.Slot(name, 130).OnClick(std::move(click));
        rays = GameUi::Rays(slot, 170).Hidden();
        icon = GameUi::Icon(slot, "Icon", 100);
        count = slot.Number("Count").FontSize(26).Anchor(Side::BottomRight, -6, 4);
        check = slot.Image("Check", "Icon_Check", 54).Anchor(Side::TopRight, -4, -4).Hidden();
        arrow = slot.Image("Arrow", "Arrow_Down", 46).At(0, 86).Hidden();
        return slot;
    };
    half("Up", &Item::ClickUpItemBtn, ui->upIconContaienr, ui->upTweeRotation, ui->upCheckIconGO, ui->uPCountLabel,
         ui->upClickArrowGO);
    const UiNode middle = column.Box("Middle", kTierWidth, 60);
    ui->lightCheckIcon = middle.Image("Reached", "Icon_Star", 56).Hidden();
    // Held to the width of the reached star's body, which a count of three figures would run past.
    ui->tierLabel = middle.Number("Tier").FontSize(28).MaxSize(34, 40);
    const UiNode down = half("Down", &Item::ClickDownItemBtn, ui->downIconContainer, ui->downTweeRotation,
                             ui->downCheckIcon, ui->downCountLabel, ui->downClickArrowGO);
    ui->downLockIcon = down.Image("Lock", "Icon_Lock", 48).Anchor(Side::TopLeft, 4, -4);
}

// Arrow and rays go together as the sign that a tap will claim. The punch plays on every call with
// invites set, so each refresh repeats it for rewards still waiting.
void UI_FindTreasure_Item::ShowHalf(Ref<Component_Kivo_DrawnObjectIcon> icon, Ref<SceneObject> arrow,
                                    Ref<SceneObject> rays, bool invites, float alpha) {
    arrow->SetActive(invites);
    rays->SetActive(invites);
    if (invites)
        icon->Punch();
    SetIconAlpha(icon, alpha);
}

void UI_FindTreasure_Item::SetItemInfo(const std::string& freeName, int freeNum, const std::string& goldName,
                                       int goldNum, bool isFinish, bool isBuyPass, bool isUpCollected,
                                       bool isDownCollected, Action<> up, Action<> down) {
    upCB = std::move(up);
    downCB = std::move(down);
    upCheckIconGO->SetActive(isUpCollected);
    downCheckIcon->SetActive(isDownCollected);
    // Swaps a card pack's name for its substitute only while substitutesCards is set. This affects
    // the icons alone; what a tap grants is up to the callbacks.
    const auto shown = [this](const std::string& name) { return substitutesCards ? ShownReward(name) : name; };
    upIconContaienr->Show(UIGlobal::GetGiftRewardShowPrefabName(shown(freeName)));
    downIconContainer->Show(UIGlobal::GetGiftRewardShowPrefabName(shown(goldName)));
    // A collected reward is dimmed to half. A tier not yet reached keeps full opacity but has no
    // arrow or rays.
    ShowHalf(upIconContaienr, upClickArrowGO, upTweeRotation, isFinish && !isUpCollected,
             isFinish && isUpCollected ? 0.5f : 1);
    // The gold half follows the event's own pass.
    const bool passOwned = passBought ? passBought() : ActivitySystem_FindTreasure::Instance()->BuyGoldPass;
    const bool goldDone = isFinish && isDownCollected;
    // Unlike the free half, this one is also dimmed while the pass is not owned. On a reached,
    // uncollected tier that means half opacity and no arrow without the pass, and full opacity
    // with an arrow once it is owned.
    ShowHalf(downIconContainer, downClickArrowGO, downTweeRotation, isFinish && !isDownCollected && passOwned,
             goldDone || !passOwned ? 0.5f : 1);
    uPCountLabel->SetText(CountText(freeNum));
    downCountLabel->SetText(CountText(goldNum));
    lightCheckIcon->SetActive(isFinish);
    downLockIcon->SetActive(!isBuyPass);
}

void UI_FindTreasure_Item::SetItemInfoForCrazyVoriv(int index, const std::string& freeName, int freeNum,
                                                    const std::string& goldName, int goldNum, bool isFinish,
                                                    bool isBuyPass, bool isUpCollected, bool isDownCollected) {
    // Rewards are shown here under the names passed in. This has to be set before SetItemInfo
    // below, which reads it while choosing the icons.
    substitutesCards = false;
    passBought = nullptr;
    // The row keeps what it granted, so that a second tap never grants it again.
    const auto normalTaken = std::make_shared<bool>(isUpCollected);
    // Shared pointers, because the callbacks below hold copies of grant and of these flags: a
    // claim through one half must be seen at once by the other.
    const auto goldTaken = std::make_shared<bool>(isDownCollected);
    const Ref<UI_FindTreasure_Item> self = this;
    // Claims what is asked for and not yet taken, and returns just that, so the result is empty
    // when both were taken. It does not check whether the tier is reached or the pass owned; the
    // callers do so first.
    const auto grant = [self, index, freeName, freeNum, goldName, goldNum, normalTaken, goldTaken](bool normal,
                                                                                                   bool gold) {
        std::vector<RewardPackItem> granted;
        if (normal && !*normalTaken) {
            CrazyVorivManager::Instance()->GetNormalReward(index);
            *normalTaken = true;
            granted.emplace_back(freeName, freeNum);
        }
        if (gold && !*goldTaken) {
            CrazyVorivManager::Instance()->GetGoldReward(index);
            *goldTaken = true;
            granted.emplace_back(goldName, goldNum);
        }
        // The item may be gone by the time of the tap. The claim above does not depend on it, only
        // these marks do.
        if (self) {
            self->upTweeRotation->SetActive(false);
            self->upCheckIconGO->SetActive(*normalTaken);
            self->downCheckIcon->SetActive(*goldTaken);
        }
        return granted;
    };
    // Gives the follow-up offer for players without the pass, and only on the first and last
    // tiers: with a TotalLevel of 10, indexes 0 and 9. In other cases, or when the remote
    // configuration yields no pack, the action is empty.
    const auto offerAfter = [index, isBuyPass]() -> Action<> {
        if (isBuyPass || (index != 0 && index != ScoreEventBase::TotalLevel - 1))
            return {};
        const Shared<PremiumCurrencyPackDefinition> offer =
            PremiumCurrencyPackDefinition::FromRemote(RemoteConfig::TryGetFindTreasurePack());
        if (!offer)
            return {};
        // Replaces the pack's reward list with a single entry, its amount of gems.
        offer->RewardPackList = {RewardPackItem(UIGlobal::GetGiftRewardShowPrefabName("gems"), offer->NumberOfGems)};
        return [offer] {
            const auto record = Hud::Panel("Kivo/GeneralPackPanel", UIShowLayer::PopupFront);
            // Set before ShowUI, so that the panel is given its definition as it starts to show.
            // The lambda holds the offer, which keeps it alive until then.
            record->ShowStartCallBack = [offer](Ref<Oxa::UI::UIBase> shown) {
                shown.As<GeneralPackPanel>()->SetDefinition(
                    GeneralPackPanelType::GeneralPack_crazyVoriv,
                    ScriptLocalization::Get("SceneUI/PremiumShop/PackCardTitle"), "", offer);
            };
            UIManager::Instance()->ShowUI(record);
        };
    };
    // With the pass owned, a tap on either half claims both rewards if both are open. If the free
    // one was taken earlier, the upper tap only describes it, while the lower tap grants the gold
    // one alone. The taken flags are read at the tap, but isFinish and isBuyPass are fixed by this
    // call, so a change in them needs a new call.
    SetItemInfo(
        freeName, freeNum, goldName, goldNum, isFinish, isBuyPass, isUpCollected, isDownCollected,
        [grant, offerAfter, isFinish, isBuyPass, normalTaken, freeName] {
            if (!isFinish || *normalTaken)
                return UIGlobal::ShowDrawnObjectInfoWindow(freeName);
            const std::vector<RewardPackItem> granted = grant(true, isBuyPass);
            RewardPackSystem::Instance()->GiveReward(granted, true, ShowUIType::AddFirst, "", false, offerAfter());
        },
        [grant, isFinish, isBuyPass, goldTaken, goldName] {
            if (!isFinish || !isBuyPass || *goldTaken)
                return UIGlobal::ShowDrawnObjectInfoWindow(goldName);
            // Asks for both halves; grant leaves out the free one if it was already taken.
            RewardPackSystem::Instance()->GiveReward(grant(true, true), true, ShowUIType::AddFirst, "", false, {});
        });
}

void UI_FindTreasure_Item::ClickUpItemBtn() {
    if (upCB)
        upCB();
}

void UI_FindTreasure_Item::ClickDownItemBtn() {
    if (downCB)
        downCB();
}

// ---- the points tab

void UI_FindTreasure::Build(PanelBuilder<UI_FindTreasure>& ui) {
    using View = UI_FindTreasure;
    const UiNode column = ui.FitContent().Gap(12).Width(1180);

    const UiNode top = column.Row("Top").Gap(24);
    const UiNode cards = top.Box("Cards", 700, 260);
    // Two cards share the same box: one in front and a hidden spare. Slide fills the spare, moves
    // it in and swaps the two references, so neither member stays tied to one object.
    ui->findTreasure_Progress = AddPart<UI_FindTreasure_Progress>(cards, "findTreasure_Progress");
    ui->findTreasure_Progress_temp = AddPart<UI_FindTreasure_Progress>(cards, "findTreasure_Progress_temp");
    ui->findTreasure_Progress_temp->Object()->SetActive(false);
    // The handlers are named after the way the cards travel: the left arrow goes back a task,
    // moving them left to right, and the right arrow does the reverse.
    ui->arrowLeft = cards.IconButton("arrowLeft", "Icon_Back", &View::IconAnimationL2R, 76).At(-320, 0);
    ui->arrowRight = cards.IconButton("arrowRight", "Icon_Back", &View::IconAnimationR2L, 76).At(320, 0).Rotate(180);

    BuildGoldPassCard(ui, top);

    const UiNode info = column.Row("TaskInfo").Gap(16);
    ui->bottomDrawnObjectIcon = GameUi::Icon(info, "bottomDrawnObjectIcon", 70);
    ui->bottomTipLabel = info.Label("bottomTipLabel").FontSize(28).MaxSize(760);
    info.IconButton("TaskInfo", "Icon_Info", &View::ShowTaskInfoDialog, 56);
    const UiNode board = column.Well("ScoreBoardRoot").Gap(4).Hidden();
    ui->ScoreBoardRoot = board;
    const UiNode heads = board.Row("Heads").Gap(40);
    // The points first, then the object levels, as in the rows.
    ui->lbl_sliderValue = heads.Label("lbl_sliderValue").FontSize(26).Width(160).AlignText(TextAlign::Center);
    ui->lbl_sliderLevel = heads.Label("lbl_sliderLevel").FontSize(26).Width(160).AlignText(TextAlign::Center);
    ui->grid = board.Column("grid").Gap(0);

    BuildTierTrack(ui, column, ScoreEventBase::TotalLevel);
}

// Turns the level into a scroll fraction. Levels below 3 stay at the start, 3 to 7 move a fifth at
// a time from 0, and 8 upward is the end: 4 gives 0.2 and 7 gives 0.8.
float UI_FindTreasure::TrackScrollAt(int level) {
    if (level > 7)
        return 1;
    if (level >= 3)
        return std::clamp(static_cast<float>(level - 3) / 5.0f, 0.0f, 1.0f);
    return 0;
}

// The countdown objects are taken even without event data, but the timer starts only when there is
// some. The track is scrolled here and not in SetMiddleInfo, so a claim does not move it under the
// player's finger.
void UI_FindTreasure::SetItem(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity) {
    TakeCountdown(countDown, countDownText, endActivity);
    const auto event = ActivitySystem_FindTreasure::Instance();
    if (!event->FindTreasureActivityData)
        return;
    SetMiddleInfo();
    SetCountDownTimer();
    int level = 0, finished = 0, target = 0;
    if (event->FindTreasureRewards() && event->GetCurrentProgress(level, finished, target, false))
        scrollView->SetFraction(TrackScrollAt(level));
}

// Redraws from the event's present state, so callers change the event first. Without data or
// reward rows it leaves everything as it was.
void UI_FindTreasure::SetMiddleInfo() {
    const auto event = ActivitySystem_FindTreasure::Instance();
    const auto data = event->FindTreasureActivityData;
    const auto* rows = event->FindTreasureRewards();
    if (!data || !rows)
        return;
    goldPassLabel->SetText(ScriptLocalization::Get("Script/Event_GoldenTicketAvailabl"));
    showMissionLabel->SetText(ScriptLocalization::Get("Script/Event_GoldenTicket_Show"));
    // One flag drives all three: the owned label takes the place of the price and the buy button.
    alreadybuyLabel->SetActive(event->BuyGoldPass);
    buyCostContaienr->SetActive(!event->BuyGoldPass);
    buyBtnCollider->SetActive(!event->BuyGoldPass);
    buyCostLabel->SetText(ToText(event->GoldPassCost()));
    itemsSlider->SetValue(event->CalculateSliderProgress());
    if (!data->EventIconName.empty()) {
        findTreasure_Progress->mainIcon->Show(data->EventIconName);
        bottomDrawnObjectIcon->Show(data->EventIconName);
    }
    int level = 0, finished = 0, target = 0;
    // Without a current task the redraw ends here, before the viewer and the tiers are touched.
    if (!event->GetCurrentTaskProgress(level, finished, target, false))
        return;
    const int tasks = data->Tasks ? Lists::Count(*data->Tasks) : 0;
    // Keeps the index on an existing task: with 5 tasks and a calculated index of 5 it gives 4,
    // and with no tasks it gives 0. Each redraw also brings the viewer back to the current task,
    // wherever the player had slid to.
    currentViewLevelIndex = std::min(event->CalculateCurrentTaskIndex(), std::max(tasks - 1, 0));
    RefreshArrows();
    RefreshFinalTaskState();
    findTreasure_Progress->SetInfo(currentViewLevelIndex);
    findTreasure_Progress->progressLabel->SetText(Format("{0}/{1}", finished, target));
    // A target of zero shows an empty bar and avoids the division. Otherwise 3 of 4 gives 0.75,
    // and progress past the target is held at 1.
    findTreasure_Progress->slider->SetValue(
        target > 0 ? std::clamp(static_cast<float>(finished) / static_cast<float>(target), 0.0f, 1.0f) : 0);
    RefreshTaskInfo();
    for (int i = 0; i < Lists::Count(ui_FindTreasure_Items); ++i) {
        const auto item = ui_FindTreasure_Items[i];
        // The track may have more tiers than the event has rewards; the surplus ones are hidden.
        if (i >= Lists::Count(*rows)) {
            item->Object()->SetActive(false);
            continue;
        }
        item->Object()->SetActive(true);
        const FindTreasureReward& row = (*rows)[i];
        // A tap claims the row's reward when it can be claimed, and otherwise shows what the reward is.
        const auto claimOrShow = [self = Ref<UI_FindTreasure>(this), i](bool free, std::string name) {
            return [self, i, free, name = std::move(name)] {
                const auto hunt = ActivitySystem_FindTreasure::Instance();
                // Asks the event at the moment of the tap, not when the tier was drawn, so a
                // reward claimed in between is only described.
                if (!(free ? hunt->IsFreeCanCollect(i) : hunt->IsGoldPassCanCollect(i)))
                    return UIGlobal::ShowDrawnObjectInfoWindow(ShownReward(name));
                // The claim comes before the redraw, which reads the collected flags, and goes
                // ahead even if the tab is then gone.
                hunt->GiveReward(free, i);
                if (self)
                    self->SetMiddleInfo();
            };
        };
        // The level counts from one and the rows from zero: level 3 marks rows 0, 1 and 2 as
        // reached. A collected array shorter than the rows counts as not collected for the rest.
        item->SetItemInfo(row.freePrefabName(), row.freeNum, row.goldPassPrefabName(), row.goldPassNum, level >= i + 1,
                          event->BuyGoldPass,
                          i < Lists::Count(event->FreeCollectedArray) && event->FreeCollectedArray[i],
                          i < Lists::Count(event->GoldPassCollectedArray) && event->GoldPassCollectedArray[i],
                          claimOrShow(true, row.freePrefabName()), claimOrShow(false, row.goldPassPrefabName()));
    }
}

void UI_FindTreasure::SetCountDownTimer() {
    isCountDown = true;
    endDateTime = ActivitySystem_FindTreasure::Instance()->activityEndDateTime;
}

// Idle until SetCountDownTimer has set the end time and the flag.
void UI_FindTreasure::Update() {
    if (isCountDown)
        CountDown([] { return ActivitySystem_FindTreasure::Instance()->OpenPointsActivity(); });
}

// Hides the arrow that has no task beyond it: with 5 tasks, the left one at index 0 and the right
// one at index 4.
void UI_FindTreasure::RefreshArrows() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    const int tasks = data && data->Tasks ? Lists::Count(*data->Tasks) : 0;
    arrowLeft->SetActive(currentViewLevelIndex != 0);
    arrowRight->SetActive(currentViewLevelIndex + 1 != tasks);
}

// The final task shows a text in place of its bar. This acts on the front card, so after a slide
// it must run once the cards are swapped.
void UI_FindTreasure::RefreshFinalTaskState() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    if (!data || !data->Tasks || currentViewLevelIndex >= Lists::Count(*data->Tasks))
        return;
    const bool isFinal = (*data->Tasks)[currentViewLevelIndex].isFinal;
    findTreasure_Progress->slider->Object()->SetActive(!isFinal);
    findTreasure_Progress->finalInfoLabel->SetActive(isFinal);
}

// Also true when there is no viewed task. A false result therefore promises that the tasks exist
// and the index is in range, which ShowTaskInfoDialog relies on when it reads the task.
bool UI_FindTreasure::ViewedTaskHidesBoard() const {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    if (!data || !data->Tasks || currentViewLevelIndex >= Lists::Count(*data->Tasks))
        return true;
    return data->SevenDayTaskType || (*data->Tasks)[currentViewLevelIndex].itemLevel >= 1;
}

void UI_FindTreasure::RefreshTaskInfo() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    if (!data || !data->Tasks || currentViewLevelIndex >= Lists::Count(*data->Tasks))
        return;
    const FindTreasureTask& task = (*data->Tasks)[currentViewLevelIndex];
    // The tip's {0} becomes the task's object level: "Reach level {0}" with level 5 reads "Reach
    // level 5".
    bottomTipLabel->SetText(
        Text::Replace(task.tip.empty() ? "" : ScriptLocalization::Get(task.tip), "{0}", ToText(task.itemLevel)));
    if (ViewedTaskHidesBoard())
        return ScoreBoardRoot->SetActive(false);
    const bool activate = task.mission == GameActionTypeID::Activate;
    // An Activate task opens its board in any case. For other missions the board follows the tip,
    // and while the tip is switched off it is left as it is.
    if (!activate && !bottomTipLabel->Object()->IsActiveSelf())
        return;
    RefreshScoreBoard(activate);
}

void UI_FindTreasure::RefreshScoreBoard(bool activate) {
    lbl_sliderLevel->SetText(ScriptLocalization::Get("Script/ObjectLevelLabel"));
    lbl_sliderValue->SetText(ScriptLocalization::Get("Script/Event_RaceEvent_Points"));
    // Rows are kept and reused, so all are hidden first: going from the seven-row board to the
    // three-row one would otherwise leave four old rows showing.
    for (const auto& slot : tumlinsTreeSlots)
        slot->Object()->SetActive(false);
    const std::vector<std::string> rows =
        activate ? std::vector<std::string>(std::begin(kActivateBoard), std::end(kActivateBoard))
                 : std::vector<std::string>(std::begin(kOtherBoard), std::end(kOtherBoard));
    for (int k = 0; k < Lists::Count(rows); ++k) {
        if (k >= Lists::Count(tumlinsTreeSlots))
            tumlinsTreeSlots.push_back(
                Templates::Instantiate("Kivo/UIPanel_FindTreasureSlot", grid)->GetComponent<UI_FindTreasureSlot>());
        const std::vector<std::string> parts = Text::Split(rows[k], ',');
        // Every second row gets a backing, starting with the second.
        tumlinsTreeSlots[k]->SetInfoOfFindTreasureScoreBoard(k % 2 == 1, parts[0], parts[1]);
        tumlinsTreeSlots[k]->Object()->SetActive(true);
    }
    ScoreBoardRoot->SetActive(true);
}

void UI_FindTreasure::ShowTaskInfoDialog() {
    // The tip's own active flag is the state of this toggle, and RefreshTaskInfo reads the same
    // flag. Closing the tip closes the board with it.
    if (bottomTipLabel->Object()->IsActiveSelf()) {
        bottomTipLabel->Object()->SetActive(false);
        ScoreBoardRoot->SetActive(false);
        return;
    }
    bottomTipLabel->Object()->SetActive(true);
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    if (ViewedTaskHidesBoard() || !data)
        return ScoreBoardRoot->SetActive(false);
    RefreshScoreBoard((*data->Tasks)[currentViewLevelIndex].mission == GameActionTypeID::Activate);
}

// The arrows stay visible but take no taps during a slide, since a second Slide would swap cards
// that are still moving. Their visibility is left to RefreshArrows.
void UI_FindTreasure::DisableArrows() {
    for (const auto& arrow : {arrowLeft, arrowRight})
        if (const auto button = arrow->GetComponent<Button>())
            button->SetInteractable(false);
}

void UI_FindTreasure::EnableArrows() {
    for (const auto& arrow : {arrowLeft, arrowRight})
        if (const auto button = arrow->GetComponent<Button>())
            button->SetInteractable(true);
}

// Moves one task on for a step of 1, with the new card entering from the right and the old leaving
// to the left, and the mirror image for -1. A step past either end does nothing.
void UI_FindTreasure::Slide(int step) {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    const int tasks = data && data->Tasks ? Lists::Count(*data->Tasks) : 0;
    const int next = currentViewLevelIndex + step;
    if (next < 0 || next >= tasks)
        return;
    const auto spare = findTreasure_Progress_temp;
    spare->Object()->SetActive(true);
    spare->SetInfo(next);
    spare->Object()->SetLocalPosition(step > 0 ? IconAnimRightStartPosition : IconAnimLeftStartPosition);
    // Both cards are held in locals, because after the swap below the members name the opposite
    // objects.
    const auto old = findTreasure_Progress;
    // The swap and the new index must precede the refreshes below, which work on the front card
    // and the viewed task.
    std::swap(findTreasure_Progress, findTreasure_Progress_temp);
    currentViewLevelIndex = next;
    RefreshArrows();
    RefreshFinalTaskState();
    DisableArrows();
    Tweens::MoveTo(spare->Object(), IconAnimCenterStopPosition, kSlideSeconds).SetEase(Ease::OutQuad);
    Tweens::MoveTo(old->Object(), step > 0 ? IconAnimLeftStartPosition : IconAnimRightStartPosition, kSlideSeconds)
        .SetEase(Ease::OutQuad);
    const Ref<UI_FindTreasure> self = this;
    // Once the slide is over, the old card is hidden to serve as the next spare. The tip and board
    // change only now, so they keep describing the old task while the cards move. The tab may be
    // gone by then, hence the check.
    Routines::After(kArrowsBackAfter, [self, old] {
        if (!self)
            return;
        if (old)
            old->Object()->SetActive(false);
        self->EnableArrows();
        self->RefreshTaskInfo();
    });
}

void UI_FindTreasure::IconAnimationR2L() {
    Slide(1);
}

void UI_FindTreasure::IconAnimationL2R() {
    Slide(-1);
}

void UI_FindTreasure::ClickBuyGoldPassBtn() {
    const auto event = ActivitySystem_FindTreasure::Instance();
    if (event->BuyGoldPass)
        return;
    const Ref<UI_FindTreasure> self = this;
    UIPanelData_BuyFindTreasureGoldPass::OpenOffer(ToText(event->GoldPassCost()), [self] {
        // The purchase is tried first and the tab checked second: in the other order, a tab closed
        // meanwhile would cancel the purchase and not just the redraw.
        if (ActivitySystem_FindTreasure::Instance()->TryBuyGoldPass() && self)
            self->SetMiddleInfo();
    });
}

void UI_FindTreasure::ClickShowGoldPassInfoBtn() {
    UIPanelData_BuyFindTreasureGoldPass::OpenInfo("");
}

void UI_FindTreasure::ClickShowMission() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    if (!data)
        return;
    // An empty key gives an empty text without a lookup.
    UIPanelData_BuyFindTreasureGoldPass::OpenTask(
        data->NameKey.empty() ? "" : ScriptLocalization::Get(data->NameKey),
        data->TipLocKey.empty() ? "" : ScriptLocalization::Get(data->TipLocKey), "");
}
