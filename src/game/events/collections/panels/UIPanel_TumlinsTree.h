#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Label;
class Slider;

// One row of two labels: a chain the tree takes and the levels of it that count.
class UIPanel_TumlinsTreeSlot : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTreeSlot>& ui);
    void SetInfo(bool isNeedBack, const std::string& left, const std::vector<int>& ints);
    void SetInfoOfFindTreasureScoreBoard(bool isNeedBack, const std::string& points, const std::string& range);

    Ref<Label> leftLabel, rightLabel;
    Ref<SceneObject> back;
};

// The tree: its tier, the score within the tier and the chains that it takes.
class UIPanel_TumlinsTree : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTree>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void ShowTip();

    Ref<SceneObject> btn_Close, btn_Question, grid;
    Ref<Label> lbl_Title, lbl_tip_1, lbl_tip_2, lbl_scroll_1, lbl_scroll_2, lbl_sliderLevel, lbl_sliderValue;
    Ref<Slider> slider;
    Ref<SceneObject> scrollViewPanel;
    // By chain name key: the first level listed, and the last when there are more.
    OrderedMap<std::string, std::vector<int>> levelStrDic;
};

// The tree while the camp is too weak for it: the power it needs and how far the camp is.
class UIPanel_TumlinsTreeInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTreeInfo>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void ClickOpen();
    void ShowTip();

    Ref<SceneObject> btn_Close, btn_Open, btn_question;
    Ref<Label> lbl_Title, lbl_Desc1, lbl_Desc2, lbl_Power;
    Ref<Slider> slider_Progress;
};

// How the tree works.
class UIPanel_TumlinsTreeTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTreeTip>& ui);
    void InitPanel() override;
    void OnRefresh() override;

    Ref<SceneObject> btn_Close, btn_Confirm, TipPanel;
    Ref<Label> lbl_Title, lbl_Confirm, lbl_Desc;
};

// The tree has risen a tier.
class UIPanel_TumlinsTreeUpgrade : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TumlinsTreeUpgrade>& ui);
    void OnRefresh() override;

    Ref<Label> lbl;
};
