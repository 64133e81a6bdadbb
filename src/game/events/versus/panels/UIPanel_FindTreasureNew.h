#pragma once

#include "game/events/versus/panels/ScoreTrackView.h"
#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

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
