#pragma once

#include "game/events/live/ActivityRankData.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/events/versus/panels/ScoreTrackView.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class UI_CompetitionPanel_RankingList;
class UI_FindTreasure_Progress;

// A tab of a score event's panel: its button, its selected and unselected backgrounds, its label.
struct ScorePanelTab {
    Ref<SceneObject> button, light, normal;
    Ref<Label> label;

    static ScorePanelTab Build(const UiNode& bar, const std::string& name, UiHandler<> select);
    void Select(bool selected) const;
};

// One row of the score board of a task: the points, and the object levels that earn them.
class UI_FindTreasureSlot : public UIBase {
public:
    static void Build(PanelBuilder<UI_FindTreasureSlot>& ui);
    void SetInfoOfFindTreasureScoreBoard(bool isNeedBack, const std::string& points, const std::string& range);

    Ref<SceneObject> back;
    Ref<Label> pointsLabel, rangeLabel;
};

// One tier of the track: the free reward above, the gold pass's below.
class UI_FindTreasure_Item : public UIBase {
public:
    static void Build(PanelBuilder<UI_FindTreasure_Item>& ui);
    void SetItemInfo(const std::string& freeName, int freeNum, const std::string& goldName, int goldNum, bool isFinish,
                     bool isBuyPass, bool isUpCollected, bool isDownCollected, Action<> up, Action<> down);
    // The same row for the timed merge event, which records its claims itself; nothing calls it.
    void SetItemInfoForCrazyVoriv(int index, const std::string& freeName, int freeNum, const std::string& goldName,
                                  int goldNum, bool isFinish, bool isBuyPass, bool isUpCollected, bool isDownCollected);
    void ClickUpItemBtn();
    void ClickDownItemBtn();

    Ref<Component_Kivo_DrawnObjectIcon> upIconContaienr, downIconContainer;
    Ref<SceneObject> upTweeRotation, downTweeRotation;
    Ref<SceneObject> upCheckIconGO, downCheckIcon;
    Ref<Label> uPCountLabel, downCountLabel;
    Ref<SceneObject> upClickArrowGO, downClickArrowGO;
    Ref<SceneObject> lightCheckIcon, downLockIcon;
    Ref<Label> tierLabel;
    Action<> upCB, downCB;
    // Whose gold pass the gold half follows: the live score event's when unset.
    std::function<bool()> passBought;
    // Card packs show as what the card collection turns them into.
    bool substitutesCards = true;

private:
    // Arrow, pulse, highlight and fade of one half.
    static void ShowHalf(Ref<Component_Kivo_DrawnObjectIcon> icon, Ref<SceneObject> arrow, Ref<SceneObject> rays,
                         bool invites, float alpha);
};

// The points tab: the gold pass, the task card with its score board, the ten tiers and the time left.
class UI_FindTreasure : public ScorePointsTab {
public:
    static void Build(PanelBuilder<UI_FindTreasure>& ui);
    void Update() override;

    void SetItem(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity);
    void SetMiddleInfo();
    void SetCountDownTimer();
    void ClickBuyGoldPassBtn();
    void ClickShowGoldPassInfoBtn();
    void ClickShowMission();
    void IconAnimationL2R();
    void IconAnimationR2L();
    void ShowTaskInfoDialog();
    // The track's horizontal scroll at a reached tier.
    static float TrackScrollAt(int level);

    Ref<UI_FindTreasure_Progress> findTreasure_Progress, findTreasure_Progress_temp;
    Ref<SceneObject> arrowLeft, arrowRight;
    Ref<SceneObject> ScoreBoardRoot;
    Ref<Label> lbl_sliderLevel, lbl_sliderValue;
    Ref<SceneObject> grid;

    int currentViewLevelIndex = 0;
    Vec3 IconAnimLeftStartPosition{-760, 0, 0};
    Vec3 IconAnimCenterStopPosition{0, 0, 0};
    Vec3 IconAnimRightStartPosition{760, 0, 0};
    std::vector<Ref<UI_FindTreasureSlot>> tumlinsTreeSlots;

private:
    void RefreshArrows();
    void RefreshFinalTaskState();
    void RefreshTaskInfo();
    void RefreshScoreBoard(bool activate);
    void DisableArrows();
    void EnableArrows();
    void Slide(int step);
    bool ViewedTaskHidesBoard() const;
};

// Which board a ranking tab shows, and of which event.
struct ScoreBoardSource {
    std::function<ScoreEventBase&()> event;
    std::function<int()> entryPoints;
    std::function<std::string()> boardId;
    std::function<std::vector<Activity_Rank_PlayerData>()> rows;
    std::function<std::vector<Activity_Rank_Reward>()> rewards;
    std::function<DateTime()> warmUpEnd, openEnd;
    // Localized; the entry tip may be empty.
    std::function<std::string()> warmTip, entryTip;

    // The live score event's board.
    static ScoreBoardSource Live();
};

// The ranking tab: a countdown before the start, the way into the board below 10 points, then the board.
class UI_FindTreasureRank : public UIBase {
public:
    static void Build(PanelBuilder<UI_FindTreasureRank>& ui);
    void Update() override;
    void SetRankInfo(Ref<SceneObject> btn_Play, Ref<Label> lbl_Play, Action<> closePanelCB);

    Ref<SceneObject> warmUpContainer, enterRankContainer, rankContainer;
    Ref<Label> lbl_WarmUpCountDown, lbl_WarmTip;
    Ref<Label> lbl_EnterRankCountDown, lbl_enterRankLabel, lbl_enterRankPointProgress, lbl_rankingList;
    Ref<Slider> slider_enterRankPointProgress;
    Ref<UI_CompetitionPanel_RankingList> rankingList;
    ScoreBoardSource source = ScoreBoardSource::Live();
    float CountDownTimer = 1;
    TimeSpan countDownTimeSpan;

private:
    void ShowBoard(bool known);
    void FillEntry();
};

// The rules of the score event on two pages.
class UI_FindTreasure_Tip : public UIBase {
public:
    static void Build(PanelBuilder<UI_FindTreasure_Tip>& ui);
    void ShowTipContainer(Action<> closeCB, bool isAutoShow);
    void RefreshTip(int tipPanelIndex);
    void HideTipContainer();

    Ref<SceneObject> tipPanel, maskContainer, btnContainer, item1_LightBg, item2_LightBg;
    Ref<Label> lbl_Title, lbl_Body;
    std::array<Ref<SceneObject>, 4> matchContainer1;
    Ref<SceneObject> matchContainer2;
    Action<> closeCB, showSecondCB;
    int tipPanelIndex = 0;
};

// A score event's panel of several tabs: the tab bar, the time left, the views and the play button that a ranking tab
// borrows. Each panel says what its tabs are called and what each fills.
class ScoreTabsPanel : public PopupUIBase {
public:
    void InitPanel() override;
    void OnShowBegin() override;
    void SwitchTab(int tabIndex, bool forceUpdate = false);
    void OnBtnCloseClicked();

    std::vector<ScorePanelTab> tabs;
    Ref<UI_FindTreasure_Tip> tipContainer;
    Ref<SceneObject> Btn_Play;
    Ref<Label> lbl_Play;
    Ref<SceneObject> countDownContainer, activityEndContainer;
    Ref<Label> lbl_CountDownTip, lbl_CountDown, lbl_activityEndTip;
    int showAssignTabIndex = -1;
    bool isRefresh = false;
    int currentTabIndex = -1;

protected:
    struct Sheet {
        UiNode header, views;
    };
    // The sheet with a tab of each name; the header holds the tab bar.
    static Sheet BuildSheet(PanelBuilder<ScoreTabsPanel>& ui, const std::vector<std::string>& tabNames);
    virtual void LabelTabs() = 0;
    // Shows the view of tab `tabIndex` and fills it.
    virtual void ShowTab(int tabIndex) = 0;
    virtual void BeforeClose() {}
    // Hands the play button to a ranking view.
    void ShowRanking(Ref<UI_FindTreasureRank> view);
    // Shows the clock's texts of a points tab.
    void ShowClock();

private:
    Routine SwitchNextFrame(int tabIndex);
};

// The score event's panel: the points tab and the ranking tab, and the rules.
class UIPanel_FindTreasure : public ScoreTabsPanel {
public:
    static void Build(PanelBuilder<UIPanel_FindTreasure>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnBtnQuestionClicked();

    Ref<UI_FindTreasure> ui_FindTreasure;
    Ref<UI_FindTreasureRank> ui_FindTreasureRank;
    Ref<SceneObject> tab_Point, tab_PointLightBg, tab_PointNormalBg;
    Ref<SceneObject> tab_PointRank, tab_PointRankLightBg, tab_PointRankNormalBg;
    Ref<Label> lbl_Tab_Point, lbl_Tab_PointRank;

protected:
    void LabelTabs() override;
    void ShowTab(int tabIndex) override;
    void BeforeClose() override;
};
