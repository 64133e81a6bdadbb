#pragma once

#include "game/events/versus/panels/CompetitionViews.h"
#include "game/ui/framework/PopupUIBase.h"

// One player of a match's result, with their task bars.
class UI_CompetitionVictory_Player : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionVictory_Player>& ui);
    void SetPlayerInfo(bool isMe, const Competition_MatchPlayer& playerData, const Competition_MatchTask& matchTask);

    Ref<Label> lbl_Name;
    Ref<Image> texture_Avatar;
    Ref<Label> lbl_Power;
    Ref<Image> sprite_RankIcon;
    Ref<SceneObject> taskGrid;
    std::array<Ref<Slider>, 3> slider_Task;
    std::array<Ref<Label>, 3> lbl_Task;
    Ref<SceneObject> winContainer;
};

// The result of a finished match: both players, the victory with its rewards or the defeat; search again or rest.
class UIPanel_CompetitionVictory : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CompetitionVictory>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnBtnContinueClicked();
    void OnBtnCancelClicked();
    // The back key answers as the Rest button does: hidden without an answer, the result would leave the search for
    // the next match going on, whose panel then opens by itself over whatever the player does.
    void OnBackKey() override { OnBtnCancelClicked(); }
    // The opponent fell short of a task too: neither player finished.
    static bool BothLost(const Competition_MatchTask& match);

    Ref<SceneObject> victoryContainer, defeatContainer, victoryBg, defeatBg;
    Ref<UI_CompetitionVictory_Player> myselfItem, yourItem;
    Ref<SceneObject> rewardContainer, rewardContainerGrid;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 4> rewardItems;
    std::array<Ref<Label>, 4> lbl_rewardCount;
    Ref<Label> lbl_DefeatTip;
    Ref<SceneObject> victoryParticle, btn_continue, btn_cancel;
    Ref<Label> lbl_Continue, lbl_Cancel;
    bool isVictory = false;
    Competition_MatchPlayer player_me;
    Competition_MatchTask matchTask;
    std::optional<std::vector<GiftReward>> giftRewards;

private:
    void SearchAgain(bool deferred);
};

// The popup of a win streak, or of a new tier.
class UIPanel_Competition_Upgrade : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Competition_Upgrade>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void InitPanel() override;
    void OnRefresh() override;

    Ref<SceneObject> rankUpdateContainer;
    Ref<Image> rankUpdate_sprite_Icon;
    Ref<Label> rankUpdate_lbl_title, rankUpdate_lbl_tip, rankUpdate_label_tipToContinue;
    Ref<SceneObject> winScoreContainer;
    Ref<Label> winScore_label_title;
    std::array<Ref<Label>, 3> winScore_label_item;
    std::array<Ref<SceneObject>, 3> winScore_checkIcon;
    Ref<Label> winScore_label_tipToContinue;
    bool isUpdateRank = false;
    Competition_MatchRankType updateRank = Competition_MatchRankType::None;
    int winTimes = 0;
};
