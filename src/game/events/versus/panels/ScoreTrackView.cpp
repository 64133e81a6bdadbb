/*
 * Builds a score event's points tab and fills it from a ScoreTrackSource. The owner sets `source`
 * and then calls SetItem, which stores the countdown's parts, draws the tiers and the gold pass,
 * starts the clock, lists the tasks and scrolls to the reached tier. Claiming a reward or buying
 * the pass changes the event through the source and then runs SetMiddleInfo again, so that method
 * is the one place where state becomes visible. Update keeps the time left current for as long as
 * the tab lives.
 */
#include "game/events/versus/panels/ScoreTrackView.h"

#include "game/core/time/TimeSystem.h"
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/versus/panels/GoldPassCard.h"
#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

// Both directions of the task list's slide take this long.
constexpr float kTaskSlideSeconds = 0.2f;

// An empty term gives empty text without a lookup, so optional terms can be passed straight in.
std::string Localized(const std::string& term) {
    return term.empty() ? "" : ScriptLocalization::Get(term);
}

} // namespace

// ---- a task

void UI_FTN_TaskItem::Build(PanelBuilder<UI_FTN_TaskItem>& ui) {
    ui.Size(1080, 64);
    const UiNode row = ui.Row("Row").Gap(24).Fill();
    ui->_taskDesc = row.Label("_taskDesc").FontSize(28).Width(880);
    ui->_labelRewardScore = row.Number("_labelRewardScore").FontSize(30).Width(120);
}

// Only the first '$' splits the parameter. With "N$Some/Key" the bar is at 1, so "N" is the token
// to look for and "Some/Key" is the term whose text replaces it. Without a '$' the parameter goes
// in as it stands, with no translation.
std::string UI_FTN_TaskItem::TaskText(const std::string& taskDesc, const std::string& descParam) {
    const std::string text = Localized(taskDesc);
    if (descParam.empty())
        return text;
    if (const size_t bar = descParam.find('$'); bar != std::string::npos)
        return Text::Replace(text, descParam.substr(0, bar), Localized(descParam.substr(bar + 1)));
    return Text::Replace(text, "{0}", descParam);
}

void UI_FTN_TaskItem::SetInfo(const std::string& taskDesc, const std::string& descParam, int rewardScore) {
    _labelRewardScore->SetText(Concat("x", rewardScore));
    _taskDesc->SetText(TaskText(taskDesc, descParam));
}

// ---- the points tab

void UI_ScoreTrackView::Build(PanelBuilder<UI_ScoreTrackView>& ui) {
    using View = UI_ScoreTrackView;
    const UiNode column = ui.FitContent().Gap(12).Width(1180);
    const UiNode top = column.Row("Top").Gap(24);
    ui->findTreasure_Progress = AddPart<UI_FindTreasure_Progress>(top, "findTreasure_Progress");
    BuildGoldPassCard(ui, top);

    const UiNode info = column.Row("TaskInfo").Gap(16);
    ui->bottomDrawnObjectIcon = GameUi::Icon(info, "bottomDrawnObjectIcon", 70);
    ui->bottomTipLabel = info.Label("bottomTipLabel").FontSize(28).MaxSize(760);
    info.IconButton("TaskButton", "Icon_Tasks", &View::ClickTaskButton, 56);
    // The list starts hidden, which matches taskSHowState being false; the first tap on the task
    // button therefore opens it.
    const UiNode tasks = column.Well("bottomPanel").Gap(0).Width(1120).Hidden();
    ui->bottomPanel = tasks;
    // The grid stays empty here; InitTasks adds the rows once a source is known.
    ui->taskGrid = tasks.ScrollColumn("taskScrollView", 200).Gap(0);

    BuildTierTrack(ui, column, ScoreEventBase::TotalLevel);
}

void ScorePointsTab::TakeCountdown(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity) {
    countDownContainer = countDown;
    countDownLabel = countDownText;
    endActivityContainer = endActivity;
}

// OnEnable sets the timer to 1, so the first frame after enabling already updates the text instead
// of waiting a second.
void ScorePointsTab::CountDown(const std::function<bool()>& usable) {
    timer += Time::Delta();
    if (timer < 1 || !usable())
        return;
    // Taking off 1 rather than resetting to 0 keeps the remainder: 1.02 becomes 0.02, so the count
    // doesn't drift with the frame rate.
    timer -= 1;
    timespan = endDateTime - TimeSystem::ServerUtcNow();
    if (countDownLabel)
        countDownLabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(timespan));
    // Exactly zero time left still counts as running. The two checks below touch an object only
    // when its state really changes.
    const bool over = timespan < TimeSpan::Zero();
    if (countDownContainer && countDownContainer->IsActiveSelf() == over)
        countDownContainer->SetActive(!over);
    if (endActivityContainer && endActivityContainer->IsActiveSelf() != over)
        endActivityContainer->SetActive(over);
}

// The countdown's parts are kept even without a source, but nothing else is drawn then. An owner
// that sets the source later has to call this again.
void UI_ScoreTrackView::SetItem(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity) {
    TakeCountdown(countDown, countDownText, endActivity);
    if (!source || !source->Rows())
        return;
    SetMiddleInfo();
    SetCountDownTimer();
    InitTasks();
    int level = 0, done = 0, need = 0;
    if (source->Progress(level, done, need))
        scrollView->SetFraction(UI_FindTreasure::TrackScrollAt(level));
}

// Can be run any number of times: it creates no objects, and each tile gets its values and
// callbacks anew.
void UI_ScoreTrackView::SetMiddleInfo() {
    const auto* rows = source ? source->Rows() : nullptr;
    if (!rows)
        return;
    goldPassLabel->SetText(ScriptLocalization::Get("Script/Event_GoldenTicketAvailabl"));
    showMissionLabel->SetText(ScriptLocalization::Get("Script/Event_GoldenTicket_Show"));
    const bool bought = source->PassBought();
    alreadybuyLabel->SetActive(bought);
    buyCostContaienr->SetActive(!bought);
    buyBtnCollider->SetActive(!bought);
    buyCostLabel->SetText(ToText(source->PassCost()));
    itemsSlider->SetValue(source->Slider());
    // An empty icon name leaves both pictures as they are.
    if (const std::string icon = source->Icon(); !icon.empty()) {
        findTreasure_Progress->mainIcon->Show(icon);
        bottomDrawnObjectIcon->Show(icon);
    }
    bottomTipLabel->SetText(Localized(source->TipTerm()));
    int level = 0, done = 0, need = 0;
    // Below the last tier the label reads like "30/40". From the last tier on it shows a closing
    // text, with its "{0}" taken out and the full-width exclamation mark turned into a plain one.
    if (source->Progress(level, done, need)) {
        findTreasure_Progress->progressLabel->SetText(
            level < ScoreEventBase::TotalLevel
                ? Format("{0}/{1}", done, need)
                : Text::Replace(
                      Text::Replace(ScriptLocalization::Get("Script/Competition_Dec_2017_End_Event_Title"), "{0}", ""),
                      "！", "!"));
        // Light i belongs to tier i + 1, so level 3 lights indexes 0, 1 and 2.
        for (int i = 0; i < Lists::Count(findTreasure_Progress->lightProgressGO); ++i)
            findTreasure_Progress->lightProgressGO[i]->SetActive(level >= i + 1);
        // 30 of 40 gives 0.75, and 50 of 40 stays at 1. The test on need keeps a tier without a
        // requirement from dividing by zero.
        findTreasure_Progress->slider->SetValue(
            need > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(need), 0.0f, 1.0f) : 0);
    }
    // The callbacks below hold the source themselves, so they still have a valid event if the
    // view's own `source` is replaced.
    const Shared<ScoreTrackSource> events = source;
    for (int i = 0; i < Lists::Count(ui_FindTreasure_Items); ++i) {
        const auto item = ui_FindTreasure_Items[i];
        // Tiles beyond the event's rows are hidden, and rows beyond the tiles are not shown.
        item->Object()->SetActive(i < Lists::Count(*rows));
        if (i >= Lists::Count(*rows))
            continue;
        const FindTreasureReward& row = (*rows)[i];
        const Ref<UI_ScoreTrackView> self = this;
        // A tap claims the reward when that is allowed and otherwise opens the item's info window.
        // `self` is tested after the claim because the view may be gone by then.
        const auto tap = [self, events, i](bool isFree, const std::string& name) {
            if (!events->CanClaim(isFree, i))
                return UIGlobal::ShowDrawnObjectInfoWindow(name);
            events->Claim(isFree, i);
            if (self)
                self->SetMiddleInfo();
        };
        // Asks the event at the time of the call, whereas `bought` passed below is the value from
        // this redraw.
        item->passBought = [events] { return events->PassBought(); };
        item->substitutesCards = false;
        item->SetItemInfo(
            row.freePrefabName(), row.freeNum, row.goldPassPrefabName(), row.goldPassNum,
            source->Points() >= row.needCount, bought, source->Claimed(true, i), source->Claimed(false, i),
            [tap, name = row.freePrefabName()] { tap(true, name); },
            [tap, name = row.goldPassPrefabName()] { tap(false, name); });
    }
}

// The end is read once here, so a changed end shows only after another call.
void UI_ScoreTrackView::SetCountDownTimer() {
    isCountDown = true;
    endDateTime = source ? source->End() : DateTime();
}

void UI_ScoreTrackView::Update() {
    if (isCountDown && source)
        CountDown([this] { return source->Usable(); });
}

// Rows are rebuilt only when the number of tasks differs, which spares a repeated SetItem from
// making them twice. An empty list also leaves the present rows alone.
void UI_ScoreTrackView::InitTasks() {
    const auto tasks = source ? source->Tasks() : std::vector<ActivityData_FindTreasureNew::Task>{};
    if (tasks.empty() || Lists::Count(taskItems) == Lists::Count(tasks))
        return;
    for (const auto& row : taskItems)
        Destroy(row->Object());
    taskItems.clear();
    for (const auto& task : tasks) {
        const auto row = AddPart<UI_FTN_TaskItem>(UiNode(taskGrid), Concat("Task", taskItems.size() + 1));
        // A task without its own text says what its mission asks.
        row->SetInfo(task.desc.empty() ? ActivityData_FindTreasure::GetMissionTip(task.mission) : task.desc,
                     task.descParam, task.score);
        taskItems.push_back(row);
    }
}

void UI_ScoreTrackView::ClickTaskButton() {
    taskSHowState = !taskSHowState;
    if (taskSHowState)
        ShowTasks();
    else
        HideTasks();
}

void UI_ScoreTrackView::ShowTasks() {
    // The panel has to be active before it moves, or the slide would not be seen.
    bottomPanel->SetActive(true);
    const Vec3 at = bottomPanel->LocalPosition();
    Tweens::MoveTo(bottomPanel, Vec3(at.x, kTasksUp, at.z), kTaskSlideSeconds);
}

void UI_ScoreTrackView::HideTasks() {
    const Vec3 at = bottomPanel->LocalPosition();
    const Ref<SceneObject> panel = bottomPanel;
    // Hidden only at the end of the slide, so the list is seen leaving. The callback holds the
    // panel itself and tests it, as it may be destroyed meanwhile.
    Tweens::MoveTo(bottomPanel, Vec3(at.x, kTasksDown, at.z), kTaskSlideSeconds).OnComplete([panel] {
        if (panel)
            panel->SetActive(false);
    });
}

void UI_ScoreTrackView::ClickBuyGoldPassBtn() {
    if (!source || source->PassBought())
        return;
    const Ref<UI_ScoreTrackView> self = this;
    const Shared<ScoreTrackSource> events = source;
    UIPanelData_BuyFindTreasureGoldPass::OpenOffer(ToText(source->PassCost()), [self, events] {
        // BuyPass stands first in the condition, so the purchase is made even if this view has
        // gone; only the redraw depends on the view.
        if (events->BuyPass() && self)
            self->SetMiddleInfo();
    });
}

void UI_ScoreTrackView::ClickShowGoldPassInfoBtn() {
    // Without a source the info still opens, with an empty price.
    UIPanelData_BuyFindTreasureGoldPass::OpenInfo(source ? ToText(source->PassCost()) : "");
}

void UI_ScoreTrackView::ClickShowMission() {
    if (!source)
        return;
    UIPanelData_BuyFindTreasureGoldPass::OpenTask(Localized(source->NameTerm()), Localized(source->TipTerm()),
                                                  ToText(source->PassCost()));
}
