/*
 * Drives the panel shared by the two versus events, with a bool choosing the event at each step.
 * Build creates all the views once, on top of each other in one box, and from then on the code
 * only switches them on and off. OnRefresh goes to Refresh, which reads the event's state and the
 * entry gate and picks the warm-up view, the tabs or nothing. SwitchTab then fills the chosen tab
 * from the event's data. Callbacks from the match view and the ranking request come back later, so
 * they check the current tab before they draw.
 */
#include "game/events/versus/panels/UIPanel_CompetitionPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

// Ties the prefab path to this class.
REGISTER_PANEL("Kivo/Competition/UIPanel_CompetitionPanel", UIPanel_CompetitionPanel);

namespace {

constexpr float kPanelWidth = 1340;

// Both backgrounds have the same size and lie on top of each other. A new tab starts dark, without
// its light background or its pip, until SetTabInfo and RefreshPIP say otherwise.
Ref<UI_Competition_Tab> AddTab(const UiNode& bar, int index, Action<> select) {
    const UiNode tab = bar.Box("Tab" + ToText(index), 300, 84).OnClick(std::move(select));
    const Ref<UI_Competition_Tab> widget = tab.Add<UI_Competition_Tab>();
    widget->button = tab;
    widget->darkBg = tab.Box("DarkBg", 300, 84).Background("Hud_Tile", Color(0.55f, 0.45f, 0.35f));
    widget->lightBg = tab.Box("LightBg", 300, 84).Background("Hud_Tile").Hidden();
    widget->lbl_TabTitle = tab.Number("TabTitle").FontSize(30);
    widget->pip = tab.Badge("Pip").Hidden();
    return widget;
}

} // namespace

void UI_Competition_Tab::SetTabLabel(const std::string& text) {
    lbl_TabTitle->SetText(text);
}

// Exactly one of the two backgrounds is visible after this call.
void UI_Competition_Tab::SetTabInfo(bool showLight) {
    lightBg->SetActive(showLight);
    darkBg->SetActive(!showLight);
}

void UI_Competition_Tab::RefreshPIP(bool show) {
    if (pip)
        pip->SetActive(show);
}

void UIPanel_CompetitionPanel::Build(PanelBuilder<UIPanel_CompetitionPanel>& ui) {
    // The click handlers below keep this reference and test it before use.
    const auto self = ui.Panel();
    const UiNode body = ui.TitledDialog(&UIPanel_CompetitionPanel::OnBtnCloseClicked, kPanelWidth).Gap(8);
    ui->lbl_Title = ui.Find("Title");
    const UiNode header = body.Row("Header").Gap(16);
    const UiNode tabs = header.Row("Tabs").Gap(6);
    ui->tabContainer = tabs;
    // Each handler keeps its own copy of i but reads isActivityCompetition at the time of the tap,
    // so it follows the event the panel was opened for. Passing false makes a tap on the open tab
    // do nothing.
    for (int i = 0; i < kTabs; ++i)
        ui->_tabsArray[i] = AddTab(tabs, i, [self, i] {
            if (self)
                self->SwitchTab(self->isActivityCompetition, i, false);
        });
    ui->btn_Question = header.IconButton(
        "Question", "Icon_Info",
        [self] {
            if (self && self->isActivityCompetition)
                self->OnBtnQuestionClicked_Competition(true);
            else if (self)
                self->OnBtnQuestionClicked_PKLevel(true);
        },
        72);
    // The box is 80 narrower than the panel, 1260 of 1340, and holds every view that the tabs and
    // the gate switch between.
    const UiNode views = body.Box("Views", kPanelWidth - 80, 640);
    ui->warmupContainer = AddPart<UI_CompetitionPanel_WarmUp>(views, "WarmUp");
    ui->matchContainer = AddPart<UI_CompetitionPanel_Match>(views, "Match");
    ui->competitionContainer = AddPart<UI_CompetitionPanel_Competition>(views, "Competition");
    {
        // This view has the same class as competitionContainer but is laid out by BuildLevel, so
        // it gets a root of its own. The root stays inactive until the build is done, so that no
        // half-built view goes live.
        const Ref<SceneObject> root = SceneObject::CreateInactive("PKLevel", views.Object());
        ui->pkLevelContainer =
            BuildPanel<UI_CompetitionPanel_Competition>(root, &UI_CompetitionPanel_Competition::BuildLevel);
        root->SetActive(true);
    }
    ui->rankContainer = AddPart<UI_CompetitionPanel_Rank>(views, "Rank");
    ui->enterRankContainer = AddPart<UI_CompetitionPanel_EnterRank>(views, "EnterRank");
    ui->rankingListContainer = AddPart<UI_CompetitionPanel_RankingList>(views, "RankingList");
    ui->matchRewardPanelContainer = AddPart<UI_Competition_MatchRewardContainer>(views, "MatchRewards");
    const UiNode footer = body.Row("Footer").Gap(20);
    ui->lbl_bottomTip = footer.Label("BottomTip").FontSize(26).MaxSize(1000);
    const UiNode leaderboard = footer.Button(
        "GlobalRankingList", "Dialogs/Leaderboard_Title",
        [self] {
            if (!self)
                return;
            // The kind is chosen at the tap, so one button serves both events.
            const RankingListActivityType kind =
                self->isActivityCompetition ? RankingListActivityType::PK : RankingListActivityType::PKLevel;
            UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_GlobalRankingList>(kind, "kingicon"),
                                               UIShowLayer::PopupFront, ShowUIType::AddFirst);
        },
        ButtonStyle::Blue);
    ui->btn_GlobalRankingList = leaderboard;
    // SetCaptions writes the button's text through this label.
    ui->lbl_btn_GlobalRankingList = leaderboard.Get<Label>();
    ui->tipContainer = AddPart<UI_Competition_TipContainer>(ui, "TipContainer");
    // The add-friend box belongs to the ranking list, so this line has to come after that view is
    // built. The panel keeps the reference to hide the box in Refresh.
    ui->addFriendContainer = ui->rankingListContainer->addFriendContainer;
}

// A record of another type changes nothing. The defaults then stand: index -1, which opens the
// first tab, and the level event.
void UIPanel_CompetitionPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_CompetitionPanel>();
    if (!record)
        return;
    showTabIndex = record->showTabIndex;
    searchSuccess = record->searchSuccess;
    isActivityCompetition = record->isActivityCompetition;
}

void UIPanel_CompetitionPanel::InitPanel() {
    PopupUIBase::InitPanel();
    IsInit = true;
    SetCycleType(UICycleType::Destory);
    // A tap on the mask goes through the same handler as the close button.
    SetMaskAction(&UIPanel_CompetitionPanel::OnBtnCloseClicked);
}

void UIPanel_CompetitionPanel::SetCaptions() {
    lbl_btn_GlobalRankingList->SetText(ScriptLocalization::Get("Dialogs/Leaderboard_Title"));
    // The order is that of the tab indexes: 0 the match, 1 the tier rewards, 2 the leaderboard.
    // The table needs kTabs entries, or the loop below reads past its end.
    static const char* const kTabTerms[] = {"Script/Event_Scavenge_Body1", "Script/Event_Scavenge_Body2",
                                            "Dialogs/LeaderboardMatch_Title"};
    for (int i = 0; i < kTabs; ++i)
        _tabsArray[i]->SetTabLabel(ScriptLocalization::Get(kTabTerms[i]));
}

void UIPanel_CompetitionPanel::OnRefresh() {
    SetCaptions();
    if (isActivityCompetition)
        Refresh_Competition();
    else
        Refresh_PKLevel();
}

// The warm-up view is not among these, so each caller sets it: ShowWarmUp turns it on, and the
// branch for an event that isn't running turns it off.
void UIPanel_CompetitionPanel::HideViews() {
    tabContainer->SetActive(false);
    matchContainer->Object()->SetActive(false);
    competitionContainer->Object()->SetActive(false);
    pkLevelContainer->Object()->SetActive(false);
    rankContainer->Object()->SetActive(false);
    enterRankContainer->Object()->SetActive(false);
    rankingListContainer->Object()->SetActive(false);
    btn_Question->SetActive(false);
    btn_GlobalRankingList->SetActive(false);
    lbl_Title->Object()->SetActive(false);
    // The title's ribbon goes with it, so that no empty ribbon stands over the view of the gate.
    lbl_Title->Object()->Parent()->SetActive(false);
}

void UIPanel_CompetitionPanel::ShowWarmUp(MatchedEventSystem& event, bool competition, DateTime until,
                                          bool withRefresh) {
    HideViews();
    lbl_bottomTip->SetText("");
    warmupContainer->Object()->SetActive(true);
    // The player's value and the threshold must come from the same event: tumlinPower with its
    // limit for the competition, the unlocked level index with the level count for the other.
    const int gate = competition ? event.matchPlayer_me.tumlinPower
                                 : ActivitySystem_PKLevel::Instance()->CurrentUnlockMaxLevelIndex();
    const int threshold = competition ? MatchedEventSystem::OpenRestrict_TumlinPower
                                      : ActivitySystem_PKLevel::OpenRestrict_FinishLevelCount;
    // Stays empty for a race under way. Before the start it lets the warm-up view ask for a new
    // Refresh, which reads the event's state again.
    Action<> refresh;
    if (withRefresh)
        refresh = Bind(this, [this] {
            // The record's tab is dropped here, so the refreshed panel opens on the first tab.
            showTabIndex = 0;
            OnRefresh();
        });
    warmupContainer->SetWarmUpInfo(competition, until, gate, threshold, std::move(refresh));
    // Below the gate of a race under way, the countdown runs to the race's end, not to its start.
    if (!withRefresh)
        warmupContainer->lbl_Tip->SetText(ScriptLocalization::Get("Script/Event_Countdown_EndsIn"));
}

// Clears what may lie over the views first: the tip, the add-friend box and the match rewards.
void UIPanel_CompetitionPanel::Refresh(bool competition) {
    tipContainer->HideTipContainer();
    addFriendContainer->Object()->SetActive(false);
    MatchedEventSystem& event = CompetitionUi::EventOf(competition);
    // Comes before the gate check and the views, since the warm-up view reads the power from
    // matchPlayer_me.
    event.RefreshMyselfProfile();
    matchRewardPanelContainer->HideMatchRewardContainer();
    // Every refresh goes back to the tab that showTabIndex asks for, not to the one the player
    // opened last.
    currentTabIndex = TabToOpen(showTabIndex);
    const bool gateMet =
        competition ? event.IsTumlinPowerEnough() : ActivitySystem_PKLevel::Instance()->IsFinishLevelCountEnough();
    switch (event.activityState) {
    // Before the start the countdown runs to the start, whether or not the player meets the gate.
    case ActivityState::WarmUp: ShowWarmUp(event, competition, event.activityDateTime.startDateTime, true); return;
    case ActivityState::InProgress:
        // A player below the gate sees the warm-up view even though the race is on, with the
        // countdown to its end and no refresh callback.
        if (!gateMet) {
            ShowWarmUp(event, competition, event.activityDateTime.endDateTime, false);
            return;
        }
        btn_Question->SetActive(true);
        OpenTabs(competition);
        return;
    case ActivityState::ShowResult:
        btn_Question->SetActive(true);
        if (!gateMet) {
            Log::Error("IsTumlinPowerEnough == false");
            return;
        }
        OpenTabs(competition);
        return;
    default:
        // An event that is not running has nothing to show: none of the views stays up half filled.
        HideViews();
        warmupContainer->Object()->SetActive(false);
        lbl_bottomTip->SetText("");
        return;
    }
}

// Turns on again what HideViews took away: the tab bar, the title and the title's parent.
void UIPanel_CompetitionPanel::OpenTabs(bool competition) {
    tabContainer->SetActive(true);
    warmupContainer->Object()->SetActive(false);
    lbl_Title->Object()->Parent()->SetActive(true);
    lbl_Title->Object()->SetActive(true);
    lbl_Title->SetText(
        ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Name" : "Script/Event_LevelPK_Name"));
    // The update has to be forced. Refresh has already set currentTabIndex to this very tab, so
    // without it SwitchTab would return at once and leave the tab unfilled.
    SwitchTab(competition, currentTabIndex, true);
}

// A forced call redraws the open tab; an unforced one only acts on a change.
void UIPanel_CompetitionPanel::SwitchTab(bool competition, int tabIndex, bool forceUpdate) {
    if (tabIndex == currentTabIndex && !forceUpdate)
        return;
    currentTabIndex = tabIndex;
    for (int i = 0; i < kTabs; ++i)
        _tabsArray[i]->SetTabInfo(i == currentTabIndex);
    // The rewards box lies over the tabs, so one opened from the match must not stay up over
    // another tab.
    matchRewardPanelContainer->HideMatchRewardContainer();
    MatchedEventSystem& event = CompetitionUi::EventOf(competition);
    // Each branch switches the other tabs' views off itself. A view added to the panel needs a
    // line in all three branches and in HideViews.
    if (tabIndex == 2) {
        ShowLeaderboardTab(event, competition);
    } else if (tabIndex == 1) {
        matchContainer->Object()->SetActive(false);
        competitionContainer->Object()->SetActive(false);
        pkLevelContainer->Object()->SetActive(false);
        rankContainer->Object()->SetActive(true);
        enterRankContainer->Object()->SetActive(false);
        rankingListContainer->Object()->SetActive(false);
        btn_GlobalRankingList->SetActive(false);
        Competition_MatchRankReward current, next;
        // Fills both rewards, the present tier's and the next one's, through its reference
        // parameters.
        event.GetCurrentMatchRankReward(current, next);
        rankContainer->SetRankContainerInfo(competition, event.activityState, event.CurrentMatchRankType,
                                            event.activityDateTime.endDateTime, current, next, event.CurrentWinTimes);
        lbl_bottomTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Content3"));
    } else {
        ShowMatchTab(event, competition);
    }
    // With false the tip appears only if the event allows it. This comes last because ShowQuestion
    // picks the tip by currentTabIndex, set above.
    if (competition)
        OnBtnQuestionClicked_Competition(false);
    else
        OnBtnQuestionClicked_PKLevel(false);
}

void UIPanel_CompetitionPanel::ShowLeaderboardTab(MatchedEventSystem& event, bool competition) {
    competitionContainer->Object()->SetActive(false);
    pkLevelContainer->Object()->SetActive(false);
    matchContainer->Object()->SetActive(false);
    rankContainer->Object()->SetActive(false);
    btn_GlobalRankingList->SetActive(true);
    lbl_bottomTip->SetText("");
    // A score of 0 shows the entry view, which is given 1 as the score to reach; from 1 on the
    // ranking list is shown.
    if (event.CurrentScore < 1) {
        rankingListContainer->Object()->SetActive(false);
        enterRankContainer->Object()->SetActive(true);
        enterRankContainer->SetEnterRankingListInfo(event.CurrentScore, 1);
        return;
    }
    enterRankContainer->Object()->SetActive(false);
    rankingListContainer->Object()->SetActive(true);
    // Shows the list already at hand, so the tab isn't blank while the request runs. The reply
    // fills it again and passes true as the last argument.
    rankingListContainer->SetRankingListData(CommonUISystem::Instance()->UID_Myself(), event.rankingListDataList,
                                             event.leaderBoardRewardList, false);
    event.CloudFunction_RankingList(Bind(this,
                                         [this, competition] {
                                             // The reply may come after the player has left the
                                             // tab or the panel has been hidden; drawing then
                                             // would put the list over another view.
                                             if (!Object()->IsActiveInHierarchy() || currentTabIndex != 2)
                                                 return;
                                             MatchedEventSystem& shown = CompetitionUi::EventOf(competition);
                                             rankingListContainer->Object()->SetActive(true);
                                             rankingListContainer->SetRankingListData(
                                                 CommonUISystem::Instance()->UID_Myself(), shown.rankingListDataList,
                                                 shown.leaderBoardRewardList, true);
                                         }),
                                    {});
}

// What the tab shows depends on the match state: a search that has just succeeded, a match already
// running, or no match yet.
void UIPanel_CompetitionPanel::ShowMatchTab(MatchedEventSystem& event, bool competition) {
    rankContainer->Object()->SetActive(false);
    enterRankContainer->Object()->SetActive(false);
    rankingListContainer->Object()->SetActive(false);
    btn_GlobalRankingList->SetActive(false);
    if (searchSuccess && event.matchState == ActivityMatchState::InProgress) {
        competitionContainer->Object()->SetActive(false);
        pkLevelContainer->Object()->SetActive(false);
        matchContainer->Object()->SetActive(true);
        // Shows the opponent that was found. The callback then switches to this same tab by force,
        // and the running match takes the place of the search view.
        matchContainer->SetMatchPlayerInfo(competition, event.activityDateTime, event.matchPlayer_me, true,
                                           Bind(this,
                                                [this, competition] {
                                                    if (currentTabIndex == 0)
                                                        SwitchTab(competition, 0, true);
                                                }),
                                           true, event.currentMatchTask.matchPlayer_opponent);
        // Used up after one showing. If it stayed true, the callback's switch would land in this
        // branch again and never reach the running match.
        searchSuccess = false;
    } else if (event.matchState == ActivityMatchState::InProgress) {
        matchContainer->Object()->SetActive(false);
        // Both events use the same class here, so the other event's container has to be hidden as
        // this one is shown.
        const Ref<UI_CompetitionPanel_Competition> shown = competition ? competitionContainer : pkLevelContainer;
        (competition ? pkLevelContainer : competitionContainer)->Object()->SetActive(false);
        shown->Object()->SetActive(true);
        // Stays without a value when the player's tier has no entry, which is not the same as an
        // entry with an empty list.
        std::optional<std::vector<GiftReward>> rewards;
        if (const auto found = event.matchRewardDict.find(static_cast<int>(event.CurrentMatchRankType));
            found != event.matchRewardDict.end())
            rewards = found->second;
        shown->SetCompetitionInfo(event.SkipCost(), event.matchPlayer_me, event.currentMatchTask,
                                  matchRewardPanelContainer, rewards);
        lbl_bottomTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Content2"));
    } else if (event.matchState == ActivityMatchState::NoMatch) {
        competitionContainer->Object()->SetActive(false);
        pkLevelContainer->Object()->SetActive(false);
        matchContainer->Object()->SetActive(true);
        matchContainer->SetMatchPlayerInfo(competition, event.activityDateTime, event.matchPlayer_me);
        lbl_bottomTip->SetText(
            ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Content1" : "Script/Event_LevelPK_Content1"));
    } else {
        Log::Error("matchState error");
    }
}

// Asks the competition first, so it wins if both events are open. With neither open, nothing is
// shown.
void UIPanel_CompetitionPanel::OnBtnQuestionClicked_Competition(bool isBtnClicked) {
    if (ActivitySystem_Competition::Instance()->OpenActivityNow())
        ShowQuestion(*ActivitySystem_Competition::Instance(), isBtnClicked);
    else if (ActivitySystem_PKLevel::Instance()->OpenActivityNow())
        ShowQuestion(*ActivitySystem_PKLevel::Instance(), isBtnClicked);
}

void UIPanel_CompetitionPanel::OnBtnQuestionClicked_PKLevel(bool isBtnClicked) {
    ShowQuestion(*ActivitySystem_PKLevel::Instance(), isBtnClicked);
}

void UIPanel_CompetitionPanel::ShowQuestion(MatchedEventSystem& event, bool isBtnClicked) {
    // -1 means no tip. A click skips the event's own check, so the player can always call the tip
    // up again. On tab 2 the check depends on the score: 0 asks CanShowQuestion_TabTip3_1, 1 or
    // more asks CanShowQuestion_TabTip3_2.
    int tip = -1;
    if (currentTabIndex == 0 && (isBtnClicked || event.CanShowQuestion_TabTip1()))
        tip = 0;
    else if (currentTabIndex == 1 && (isBtnClicked || event.CanShowQuestion_TabTip2()))
        tip = 1;
    else if (currentTabIndex == 2 && (isBtnClicked || (event.CurrentScore < 1 ? event.CanShowQuestion_TabTip3_1()
                                                                              : event.CanShowQuestion_TabTip3_2())))
        tip = 2;
    // The event is told apart by address, which works because EventOf hands out a reference to the
    // event itself and not to a copy.
    if (tip >= 0)
        tipContainer->ShowTipContainer(tip, !isBtnClicked, &event == &CompetitionUi::EventOf(true));
}

void UIPanel_CompetitionPanel::OnBtnCloseClicked() {
    // The close button and the mask both lead here, so a second tap while the panel is closing is
    // ignored.
    if (IsClosing())
        return;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}
