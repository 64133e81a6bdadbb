#pragma once

#include "game/events/versus/ScoreTrackView.h"
#include "game/events/versus/UIPanel_FindTreasure.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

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
    // The sheet with `tabCount` tabs; returns the column for the views.
    static UiNode BuildSheet(PanelBuilder<ScoreTabsPanel>& ui, int tabCount);
    virtual void LabelTabs() = 0;
    // Shows the view of tab `tabIndex` and fills it.
    virtual void ShowTab(int tabIndex) = 0;
    virtual void BeforeClose() {}
    // Hands the play button to a ranking view.
    void ShowRanking(Ref<UI_FindTreasureRank> view);
    void ShowPoints(Ref<UI_ScoreTrackView> view);

private:
    Routine SwitchNextFrame(int tabIndex);
};

// Opens the weekly score event's panel on a tab: 0 the points, 1 the board of the run, 2 the week's board.
struct UIPanelData_FindTreasureNew : ModalDialogDefinition {
    explicit UIPanelData_FindTreasureNew(int tabIndex)
        : ModalDialogDefinition("Kivo/UIPanel_FindTreasure_New", UIShowLayer::Popup), tabIndex(tabIndex) {}

    int tabIndex = 0;
};

// The weekly score event's points tab.
class UI_FindTreasureNew : public UI_ScoreTrackView {
public:
    static void Build(PanelBuilder<UI_FindTreasureNew>& ui);
};

// The weekly score event's board of the run, and the week's board.
class UI_FindTreasureNew_Rank : public UI_FindTreasureRank {
public:
    static void Build(PanelBuilder<UI_FindTreasureNew_Rank>& ui);
};

class UI_FindTreasureNew_WeekRank : public UI_FindTreasureRank {
public:
    static void Build(PanelBuilder<UI_FindTreasureNew_WeekRank>& ui);
};

class UIPanel_FindTreasureNew : public ScoreTabsPanel {
public:
    static void Build(PanelBuilder<UIPanel_FindTreasureNew>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;

    Ref<UI_FindTreasureNew> ui_FindTreasure;
    Ref<UI_FindTreasureNew_Rank> ui_FindTreasureRank;
    Ref<UI_FindTreasureNew_WeekRank> ui_FindTreasureWeekRank;

protected:
    void LabelTabs() override;
    void ShowTab(int tabIndex) override;
    void BeforeClose() override;
};

// Opens the newbie score events' panel on a tab: 0 to 2 the day's events, 3 the board.
struct UIPanelData_FindTreasureCombo : ModalDialogDefinition {
    explicit UIPanelData_FindTreasureCombo(int tabIndex)
        : ModalDialogDefinition("Kivo/UIPanel_FindTreasure_Combo", UIShowLayer::Popup), tabIndex(tabIndex) {}

    int tabIndex = 0;
};

// One newbie event's points tab.
class UI_FindTreasureCombo : public UI_ScoreTrackView {
public:
    static void Build(PanelBuilder<UI_FindTreasureCombo>& ui);
    void SetItem(const std::string& configName, Ref<SceneObject> countDown, Ref<Label> countDownText,
                 Ref<SceneObject> endActivity);

    std::string configName;
};

class UIPanel_FindTreasureCombo : public ScoreTabsPanel {
public:
    static constexpr int kEventTabs = 3;

    static void Build(PanelBuilder<UIPanel_FindTreasureCombo>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;

    std::array<Ref<UI_FindTreasureCombo>, kEventTabs> ui_FindTreasures;
    Ref<UI_FindTreasureNew_Rank> ui_FindTreasureRank;

protected:
    void LabelTabs() override;
    void ShowTab(int tabIndex) override;
};
