/*
 * Declares the versus panel as one class for two events: public entry points named after each
 * event pass a bool on to shared private methods. The record's values decide which event and tab
 * open first, and the references filled by Build are switched on and off afterwards.
 */
#pragma once

#include "game/events/versus/panels/CompetitionViews.h"
#include "game/ui/framework/PopupUIBase.h"

// The one panel of both versus events: a warm-up view before the start or below the entry gate, else three tabs:
// the match (search, start, or the running match), the tier rewards and the leaderboard.
class UIPanel_CompetitionPanel : public PopupUIBase {
public:
    // Sizes the tab array and bounds TabToOpen, so -1 or 3 opens tab 0 while 2 opens tab 2.
    static constexpr int kTabs = 3;
    static void Build(PanelBuilder<UIPanel_CompetitionPanel>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void InitPanel() override;
    void OnRefresh() override;

    void Refresh_Competition() { Refresh(true); }
    void Refresh_PKLevel() { Refresh(false); }
    void SwitchTab_Competition(int tabIndex, bool forceUpdate) { SwitchTab(true, tabIndex, forceUpdate); }
    void SwitchTab_PKLevel(int tabIndex, bool forceUpdate) { SwitchTab(false, tabIndex, forceUpdate); }
    void OnBtnQuestionClicked_Competition(bool isBtnClicked);
    void OnBtnQuestionClicked_PKLevel(bool isBtnClicked);
    void OnBtnCloseClicked();
    // The tab that a record's tab index opens.
    static int TabToOpen(int showTabIndex) { return showTabIndex >= 0 && showTabIndex < kTabs ? showTabIndex : 0; }

    Ref<SceneObject> tabContainer;
    std::array<Ref<UI_Competition_Tab>, kTabs> _tabsArray;
    Ref<SceneObject> btn_Question;
    // Two instances of one class, one for each event; at most one is shown at a time.
    Ref<UI_CompetitionPanel_Competition> competitionContainer, pkLevelContainer;
    Ref<UI_CompetitionPanel_Match> matchContainer;
    Ref<UI_CompetitionPanel_EnterRank> enterRankContainer;
    Ref<UI_CompetitionPanel_Rank> rankContainer;
    Ref<UI_CompetitionPanel_RankingList> rankingListContainer;
    Ref<UI_CompetitionPanel_WarmUp> warmupContainer;
    Ref<Label> lbl_Title, lbl_bottomTip;
    Ref<UI_Competition_MatchRewardContainer> matchRewardPanelContainer;
    Ref<UI_Competition_TipContainer> tipContainer;
    // Owned by the ranking list's view and only referenced here.
    Ref<UI_Activity_Rank_AddFriend> addFriendContainer;
    Ref<SceneObject> btn_GlobalRankingList;
    Ref<Label> lbl_btn_GlobalRankingList;

    // The tab now open, which late callbacks compare against.
    int currentTabIndex = 0;
    // The tab asked for from outside; it is read at every refresh.
    int showTabIndex = -1;
    // True until the found opponent has been shown once.
    bool searchSuccess = false;
    bool isActivityCompetition = false;

private:
    void Refresh(bool competition);
    void SwitchTab(bool competition, int tabIndex, bool forceUpdate);
    void ShowTab(bool competition, int tabIndex);
    void ShowLeaderboardTab(MatchedEventSystem& event, bool competition);
    void ShowMatchTab(MatchedEventSystem& event, bool competition);
    // `until` is the time counted down to; `withRefresh` is true only before the start.
    void ShowWarmUp(MatchedEventSystem& event, bool competition, DateTime until, bool withRefresh);
    void OpenTabs(bool competition);
    void ShowQuestion(MatchedEventSystem& event, bool isBtnClicked);
    void SetCaptions();
    void HideViews();
};
