/*
 * Runs the live score event's popup, with a points tab, a ranking tab and a rules sheet, on top of
 * a tabbed base panel. ScoreTabsPanel builds the frame and handles tabs and closing, while the
 * derived panel supplies LabelTabs, ShowTab and BeforeClose. A refresh just raises isRefresh;
 * OnShowBegin consumes it and switches to the requested tab a frame later. The ranking view reads
 * its data through the functions of a ScoreBoardSource, which keeps most of it independent of one
 * event system. Its SetRankInfo chooses between warm-up, entry progress and board by the event's
 * state and the player's points.
 */
#include "game/events/versus/panels/UIPanel_FindTreasure.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_FindTreasure", UIPanel_FindTreasure);
// Paths are matched as text, so the spelling of these two has to stay equal to titleTemplate and
// bodyTemplate in UI_FindTreasureRank::Build.
REGISTER_PANEL("Kivo/UI_Activity_FindTreaureRank_Title", UI_Activity_MoonRank_Title);
REGISTER_PANEL("Kivo/UI_Activity_FindTreasureRank_Body", UI_Activity_MoonRank_Body);

namespace {

constexpr float kScorePanelWidth = 1320;

// The mission pictures of the rules' first page, by task type.
int TipPicture(GameActionTypeID mission) {
    // The result indexes matchContainer1, whose picture names count from 1: Match5Plus gives 2,
    // which is ScoreTip_3. Other task types, None among them, fall back to the first picture.
    switch (mission) {
    case GameActionTypeID::Match: return 1;
    case GameActionTypeID::Match5Plus: return 2;
    case GameActionTypeID::Activate: return 3;
    default: return 0;
    }
}

} // namespace

// A tab is two stacked backgrounds under a label. The light one starts hidden, so a new tab looks
// unselected until Select runs.
ScorePanelTab ScorePanelTab::Build(const UiNode& bar, const std::string& name, UiHandler<> select) {
    const UiNode tab = bar.Box(name, 330, 84).OnClick(std::move(select));
    ScorePanelTab parts;
    parts.button = tab;
    parts.normal = tab.Box("NormalBg", 330, 84).Background("Hud_Tile", Color(0.55f, 0.45f, 0.35f));
    parts.light = tab.Box("LightBg", 330, 84).Background("Hud_Tile").Hidden();
    parts.label = tab.Number("Label").FontSize(30);
    return parts;
}

void ScorePanelTab::Select(bool selected) const {
    light->SetActive(selected);
    normal->SetActive(!selected);
}

// ---- the ranking tab

void UI_FindTreasureRank::Build(PanelBuilder<UI_FindTreasureRank>& ui) {
    // The three containers are alternatives and start hidden; SetRankInfo shows the one that fits
    // the event's state.
    const UiNode column = ui.FitContent().Gap(10).Width(1180);
    const UiNode warmUp = column.Column("warmUpContainer").Gap(16).Hidden();
    ui->warmUpContainer = warmUp;
    warmUp.Image("Trophy", "kingicon", 180);
    ui->lbl_WarmUpCountDown = warmUp.Countdown("lbl_WarmUpCountDown");
    ui->lbl_WarmTip = warmUp.Label("lbl_WarmTip").FontSize(30).MaxSize(1000);

    const UiNode entry = column.Column("enterRankContainer").Gap(16).Hidden();
    ui->enterRankContainer = entry;
    ui->lbl_rankingList = entry.Heading("", "lbl_rankingList");
    ui->lbl_EnterRankCountDown = entry.Countdown("lbl_EnterRankCountDown");
    entry.Image("Trophy", "kingicon", 160);
    ui->slider_enterRankPointProgress = entry.ProgressBar("slider_enterRankPointProgress", 600, 44);
    ui->lbl_enterRankPointProgress = entry.Number("lbl_enterRankPointProgress").FontSize(32);
    ui->lbl_enterRankLabel = entry.Label("lbl_enterRankLabel").FontSize(30).MaxSize(1000);

    const UiNode board = column.Column("rankContainer").Gap(0).Hidden();
    ui->rankContainer = board;
    ui->rankingList = AddPart<UI_CompetitionPanel_RankingList>(board, "RankingList");
    ui->rankingList->titleTemplate = "Kivo/UI_Activity_FindTreaureRank_Title";
    ui->rankingList->bodyTemplate = "Kivo/UI_Activity_FindTreasureRank_Body";
}

// Binds the ranking view to the live event. The lambdas fetch the instance at each call instead of
// keeping values, so later changes to points, rows or dates are seen. The list is positional: its
// order has to follow ScoreBoardSource's own.
ScoreBoardSource ScoreBoardSource::Live() {
    const auto live = [] { return ActivitySystem_FindTreasure::Instance(); };
    return {[live]() -> ScoreEventBase& { return *live(); },
            [live] { return live()->CurrentProgressPoints(); },
            [live] { return live()->leaderBoardID; },
            [live] { return live()->rankingListDataList; },
            [live] { return live()->leaderBoardRewardList; },
            [live] { return live()->activityStartDateTime; },
            [live] { return live()->activityEndDateTime; },
            [] { return ScriptLocalization::Get("Script/Event_RaceEvent_Tip"); },
            [] { return ScriptLocalization::Get("Script/Event_RaceEvent_Tip"); }};
}

// Called while the player is below the entry limit, so the bar stays short of full: a quarter of
// the points puts it at 0.25. The cast keeps the division from being done in integers, which would
// give 0.
void UI_FindTreasureRank::FillEntry() {
    const int points = source.entryPoints();
    constexpr int kEntry = ScoreEventBase::Restrict_EnterRankPoints;
    slider_enterRankPointProgress->SetValue(static_cast<float>(points) / kEntry);
    lbl_enterRankPointProgress->SetText(Format("{0} /{1}", points, kEntry));
    lbl_enterRankLabel->SetText(source.entryTip());
    lbl_rankingList->SetText(ScriptLocalization::Get("Event/Ranking_List"));
}

// Draws the board at once with what is at hand, then asks for fresh data. When known is true, the
// stored rows are shown and the rank is requested. Otherwise the list is drawn empty and
// CloudFunction_Init runs first, since the rank request needs a board id.
void UI_FindTreasureRank::ShowBoard(bool known) {
    ScoreEventBase& event = source.event();
    const Ref<UI_FindTreasureRank> self = this;
    // The answer may arrive after the popup was closed or another tab chosen, so it is dropped
    // unless the view still exists and is visible. Rows and rewards are read inside the lambda,
    // which makes them the values after the answer, not those from the time of the request.
    const auto rebuild = [self] {
        if (self && self->Object()->IsActiveInHierarchy())
            self->rankingList->SetRankingListData(self->source.event().UID, self->source.rows(), self->source.rewards(),
                                                  true);
    };
    if (known) {
        rankingList->SetRankingListData(event.UID, source.rows(), source.rewards(), false);
        return event.CloudFunction_GetRank(rebuild);
    }
    rankingList->SetRankingListData(event.UID, {}, source.rewards(), false);
    event.CloudFunction_Init([self, rebuild] {
        // If the event still has no board id after the init, no rank is requested and the empty
        // list stays.
        if (self && self->Object()->IsActiveInHierarchy() && !self->source.boardId().empty())
            self->source.event().CloudFunction_GetRank(rebuild);
    });
}

// Chooses the view and equips the panel's play button for it. This runs at each visit to the
// ranking tab with the same button, so old handlers are cleared before one is added; otherwise a
// single tap would run several of them.
void UI_FindTreasureRank::SetRankInfo(Ref<SceneObject> btn_Play, Ref<Label> lbl_Play, Action<> closePanelCB) {
    const ScoreEventBase& event = source.event();
    const auto button = btn_Play->GetComponent<Button>();
    const auto playLeaderboard = [] {
        UIManager::Instance()->OpenUIPanel(
            MakeShared<UIPanelData_GlobalRankingList>(RankingListActivityType::Point, "pointicon"),
            UIShowLayer::PopupFront, ShowUIType::AddFirst);
    };
    // Reaching the limit exactly counts as entered.
    const bool entered = source.entryPoints() >= ScoreEventBase::Restrict_EnterRankPoints;
    switch (event.activityState) {
    // With no event open just the button is withdrawn; the three containers stay as they were.
    case ActivityState::NoOpen:
        btn_Play->SetActive(false);
        button->onClick.Clear();
        Log::Warning("NoActivity");
        return;
    case ActivityState::WarmUp:
        warmUpContainer->SetActive(true);
        enterRankContainer->SetActive(false);
        rankContainer->SetActive(false);
        btn_Play->SetActive(false);
        button->onClick.Clear();
        lbl_WarmTip->SetText(source.warmTip());
        return;
    case ActivityState::InProgress:
    case ActivityState::ShowResult:
        warmUpContainer->SetActive(false);
        btn_Play->SetActive(true);
        button->onClick.Clear();
        enterRankContainer->SetActive(!entered);
        rankContainer->SetActive(entered);
        // While the event runs, a player short of points gets a play button that closes the panel.
        // In ShowResult the same player still sees the entry progress, but the button opens the
        // leaderboard instead.
        if (!entered && event.activityState == ActivityState::InProgress) {
            lbl_Play->SetText(ScriptLocalization::Get("Script/Event_Play"));
            button->onClick.Add([closePanelCB] {
                if (closePanelCB)
                    closePanelCB();
            });
            return FillEntry();
        }
        lbl_Play->SetText(ScriptLocalization::Get("Dialogs/Leaderboard_Title"));
        button->onClick.Add(playLeaderboard);
        if (!entered)
            return FillEntry();
        // Reached by players who have entered, in both states. A missing board id sends ShowBoard
        // through the init first.
        return ShowBoard(!source.boardId().empty());
    }
    Log::Warning("activity state error");
}

// A running event counts down to openEnd and a warm-up to warmUpEnd, each in its own label. In
// other states neither label is touched.
void UI_FindTreasureRank::Update() {
    if (!WholeSecondPassed(CountDownTimer))
        return;
    const ActivityState state = source.event().activityState;
    if (state == ActivityState::InProgress) {
        countDownTimeSpan = source.openEnd() - TimeSystem::ServerUtcNow();
        lbl_EnterRankCountDown->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(countDownTimeSpan));
    } else if (state == ActivityState::WarmUp) {
        countDownTimeSpan = source.warmUpEnd() - TimeSystem::ServerUtcNow();
        lbl_WarmUpCountDown->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(countDownTimeSpan));
    }
}

// ---- the rules

void UI_FindTreasure_Tip::Build(PanelBuilder<UI_FindTreasure_Tip>& ui) {
    const auto self = ui.Panel();
    ui->tipPanel = ui;
    ui->maskContainer = ui.Mask(
        [self] {
            if (self)
                self->HideTipContainer();
        },
        "maskContainer", "tipMaskBtn");
    // Taps on the sheet count just while showSecondCB is set, so they turn the automatically shown
    // first page but don't close rules that the player opened by hand. The mask dismisses in both
    // cases.
    const UiNode sheet = ui.Bubble("Sheet").Padding(30).Gap(14).Width(980).OnClick([self] {
        if (self && self->showSecondCB)
            self->HideTipContainer();
    });
    ui->lbl_Title = sheet.Heading("", "lbl_Title");
    const UiNode pictures = sheet.Box("Pictures", 900, 290);
    for (int i = 0; i < 4; ++i)
        ui->matchContainer1[i] =
            pictures.Image(Format("matchContainer1_{0}", i + 1), Format("ScoreTip_{0}", i + 1), 280).Hidden();
    ui->matchContainer2 = pictures.Image("matchContainer2", "ScoreTip_5", 280).Hidden();
    ui->lbl_Body = sheet.Text("", "lbl_Body").FontSize(30);
    const UiNode buttons = sheet.Row("btnContainer").Gap(30);
    ui->btnContainer = buttons;
    buttons.IconButton(
        "btn_LeftBtn", "Icon_Back",
        [self] {
            if (self)
                self->RefreshTip(0);
        },
        70);
    ui->item1_LightBg = buttons.Image("item1_LightBg", "Icon_Star", 30);
    ui->item2_LightBg = buttons.Image("item2_LightBg", "Icon_Star", 30);
    buttons
        .IconButton(
            "btn_RightBtn", "Icon_Back",
            [self] {
                if (self)
                    self->RefreshTip(1);
            },
            70)
        .Rotate(180);
    ui.Object()->SetActive(false);
}

// Opens the rules on the mission page. With isAutoShow a pending step is stored, so the first
// dismissal turns to the second page and the next one closes. Without it the first dismissal
// closes, and the arrows turn the pages.
void UI_FindTreasure_Tip::ShowTipContainer(Action<> close, bool isAutoShow) {
    showSecondCB = {};
    if (isAutoShow)
        showSecondCB = Bind(this, [this] { RefreshTip(1); });
    closeCB = std::move(close);
    tipPanelIndex = 0;
    tipPanel->SetActive(true);
    maskContainer->SetActive(true);
    RefreshTip(0);
}

// Index 1 is the points page, and other values give the mission page. The mission pictures are
// hidden first on both paths, so a picture left from an earlier mission can't show beside the new
// one.
void UI_FindTreasure_Tip::RefreshTip(int index) {
    tipPanelIndex = index;
    btnContainer->SetActive(true);
    for (const auto& picture : matchContainer1)
        picture->SetActive(false);
    if (index == 1) {
        lbl_Title->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Tip4"));
        lbl_Body->SetText(ScriptLocalization::Get("Script/Event_Points"));
        matchContainer2->SetActive(true);
        item2_LightBg->GetComponent<Widget>()->SetAlpha(1);
        item1_LightBg->GetComponent<Widget>()->SetAlpha(0.3f);
        return;
    }
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    // Without activity data the mission is None, and an empty tip key below is replaced by a
    // general title, so the page still has a text to look up.
    const GameActionTypeID mission = data ? data->MissionType : GameActionTypeID::None;
    lbl_Title->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Tip1"));
    matchContainer2->SetActive(false);
    item1_LightBg->GetComponent<Widget>()->SetAlpha(1);
    item2_LightBg->GetComponent<Widget>()->SetAlpha(0.3f);
    const std::string body = ActivityData_FindTreasure::GetMissionTip(mission);
    lbl_Body->SetText(ScriptLocalization::Get(body.empty() ? "Goals/Title/Event_Harvest" : body));
    matchContainer1[TipPicture(mission)]->SetActive(true);
}

// The pending step is moved out before it runs, so showSecondCB is already empty on the second
// page and the next dismissal goes on to close. closeCB is called last, when the sheet is hidden.
void UI_FindTreasure_Tip::HideTipContainer() {
    if (showSecondCB) {
        const Action<> step = std::exchange(showSecondCB, {});
        return step();
    }
    maskContainer->SetActive(false);
    tipPanel->SetActive(false);
    if (closeCB)
        closeCB();
}

// ---- the shared sheet

ScoreTabsPanel::Sheet ScoreTabsPanel::BuildSheet(PanelBuilder<ScoreTabsPanel>& ui,
                                                 const std::vector<std::string>& tabNames) {
    // Builds the common frame and returns the two places, header and views, to which a derived
    // panel adds its own parts.
    const auto self = ui.Panel();
    const UiNode body = ui.Dialog("", &ScoreTabsPanel::OnBtnCloseClicked, kScorePanelWidth).Gap(8);
    const UiNode header = body.Row("Header").Gap(12);
    const UiNode bar = header.Row("Tabs").Gap(6);
    // A tab's number is its position in tabNames, and SwitchTab and ShowTab receive that number.
    // It is captured by value, so each handler keeps its own after the loop.
    for (int i = 0; i < Lists::Count(tabNames); ++i)
        ui->tabs.push_back(ScorePanelTab::Build(bar, tabNames[i], [self, i] {
            if (self)
                self->SwitchTab(i);
        }));
    // The rules belong to the live score event; the other panels only keep them closed.
    const UiNode clock = body.Row("Clock").Gap(12);
    const UiNode countDown = clock.Row("countDownContainer").Gap(10);
    ui->countDownContainer = countDown;
    ui->lbl_CountDownTip = countDown.Label("lbl_CountDownTip").FontSize(28);
    ui->lbl_CountDown = countDown.Countdown("lbl_CountDown");
    const UiNode ended = clock.Row("activityEndContainer").Gap(10).Hidden();
    ui->activityEndContainer = ended;
    ui->lbl_activityEndTip = ended.Label("lbl_activityEndTip").FontSize(28);
    const UiNode views = body.Column("Views").Gap(0);
    const UiNode play = body.Button("Btn_Play", "", {}, ButtonStyle::Blue).Hidden();
    ui->Btn_Play = play;
    ui->lbl_Play = play;
    ui->tipContainer = AddPart<UI_FindTreasure_Tip>(ui, "tipContainer");
    return {header, views};
}

void ScoreTabsPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    SetMaskAction(&ScoreTabsPanel::OnBtnCloseClicked);
}

// Works once per refresh: the exchange reads and lowers the flag together, so showing the panel
// again without a refresh leaves the open tab alone.
void ScoreTabsPanel::OnShowBegin() {
    PopupUIBase::OnShowBegin();
    if (!std::exchange(isRefresh, false))
        return;
    tipContainer->Object()->SetActive(false);
    LabelTabs();
    if (!Object()->IsActiveInHierarchy())
        return;
    // The index is stored before the switch, so SwitchNextFrame has to force it; without that
    // SwitchTab would see the tab as already open and draw nothing.
    currentTabIndex = showAssignTabIndex;
    StartRoutine(SwitchNextFrame(currentTabIndex));
}

Routine ScoreTabsPanel::SwitchNextFrame(int tabIndex) {
    co_await NextFrame();
    SwitchTab(tabIndex, true);
}

// A tap on the open tab returns early, so its view isn't rebuilt. The range check matters because
// the first index can come from the popup's record: one outside tabs changes neither highlight nor
// view.
void ScoreTabsPanel::SwitchTab(int tabIndex, bool forceUpdate) {
    if (tabIndex == currentTabIndex && !forceUpdate)
        return;
    currentTabIndex = tabIndex;
    if (tabIndex < 0 || tabIndex >= Lists::Count(tabs))
        return;
    for (int i = 0; i < Lists::Count(tabs); ++i)
        tabs[i].Select(i == tabIndex);
    ShowTab(tabIndex);
}

// The play button is hidden here because a visit to the ranking tab may have left it visible with
// that tab's handler.
void ScoreTabsPanel::ShowClock() {
    Btn_Play->SetActive(false);
    lbl_CountDownTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Left"));
    lbl_activityEndTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
}

// The ranking view has countdown labels of its own, so the panel's are hidden. It borrows the
// panel's play button and gets a callback for closing the panel.
void ScoreTabsPanel::ShowRanking(Ref<UI_FindTreasureRank> view) {
    countDownContainer->SetActive(false);
    activityEndContainer->SetActive(false);
    view->SetRankInfo(Btn_Play, lbl_Play, Bind(this, [this] { OnBtnCloseClicked(); }));
}

// The way out for both the close button and the mask. The guard keeps BeforeClose from running
// again during closing, and BeforeClose runs before the base class starts to close the panel.
void ScoreTabsPanel::OnBtnCloseClicked() {
    if (IsClosing())
        return;
    BeforeClose();
    PopupUIBase::ClickCloseBtnEvent();
}

// ---- the live score event's panel

void UIPanel_FindTreasure::Build(PanelBuilder<UIPanel_FindTreasure>& ui) {
    // BuildSheet has to come first, as it fills tabs. The order of the names fixes the numbers: 0
    // is the points tab and 1 the ranking, as ShowTab expects.
    auto base = ui.AsBase<ScoreTabsPanel>();
    const Sheet sheet = BuildSheet(base, {"tab_Point", "tab_PointRank"});
    // These references into the vector hold because no tab is added after BuildSheet.
    const ScorePanelTab& point = ui->tabs[0];
    const ScorePanelTab& rank = ui->tabs[1];
    ui->tab_Point = point.button;
    ui->tab_PointLightBg = point.light;
    ui->tab_PointNormalBg = point.normal;
    ui->lbl_Tab_Point = point.label;
    ui->tab_PointRank = rank.button;
    ui->tab_PointRankLightBg = rank.light;
    ui->tab_PointRankNormalBg = rank.normal;
    ui->lbl_Tab_PointRank = rank.label;
    sheet.header.IconButton("btn_Question", "Icon_Info", &UIPanel_FindTreasure::OnBtnQuestionClicked, 72);
    ui->ui_FindTreasure = AddPart<UI_FindTreasure>(sheet.views, "ui_FindTreasure");
    ui->ui_FindTreasureRank = AddPart<UI_FindTreasureRank>(sheet.views, "ui_FindTreasureRank");
    ui->ui_FindTreasureRank->Object()->SetActive(false);
}

// A definition of another type leaves the requested tab as it was.
void UIPanel_FindTreasure::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_FindTreasure>())
        showAssignTabIndex = record->tabIndex;
}

// Drawing is left to OnShowBegin, which does nothing for the tabs unless this flag was raised
// before it.
void UIPanel_FindTreasure::OnRefresh() {
    ui_FindTreasureRank->rankingList->HideAddFriendContainer();
    isRefresh = true;
}

// The first tab carries the event's own name; without data or a name key it stays blank.
void UIPanel_FindTreasure::LabelTabs() {
    const auto data = ActivitySystem_FindTreasure::Instance()->FindTreasureActivityData;
    lbl_Tab_Point->SetText(data && !data->NameKey.empty() ? ScriptLocalization::Get(data->NameKey) : "");
    lbl_Tab_PointRank->SetText(ScriptLocalization::Get("Dialogs/LeaderboardMatch_Title"));
}

// The view is activated before it is filled. For the ranking this order counts, since ShowBoard's
// callbacks drop their answer when the view isn't active in the hierarchy.
void UIPanel_FindTreasure::ShowTab(int tabIndex) {
    const bool points = tabIndex == 0;
    ui_FindTreasure->Object()->SetActive(points);
    ui_FindTreasureRank->Object()->SetActive(!points);
    if (!points)
        return ShowRanking(ui_FindTreasureRank);
    ShowClock();
    ui_FindTreasure->SetItem(countDownContainer, lbl_CountDown, activityEndContainer);
}

// Opened by hand, so there is no closing callback and no automatic second page.
void UIPanel_FindTreasure::OnBtnQuestionClicked() {
    tipContainer->ShowTipContainer({}, false);
}

// Called by OnBtnCloseClicked, so the reset belongs to closing by the button, the mask or the
// ranking tab's play button.
void UIPanel_FindTreasure::BeforeClose() {
    ActivitySystem_FindTreasure::Instance()->ResetInitWhenClaimLeaderBoard();
}
