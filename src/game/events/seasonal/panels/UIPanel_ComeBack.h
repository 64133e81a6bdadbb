#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// A daily gift for a player who comes back: up to seven claims, at most one a UTC day, each paying that claim's list
// from remote configuration. The cycle and its last claim are kept in the device's preferences.
class UIPanel_ComeBack : public PopupUIBase {
public:
    static constexpr const char* Key_CurrentDay = "PlayerPrefs_ComeBackReward_currentDay";
    static constexpr const char* Key_LastRefreshDate = "PlayerPrefs_ComeBackReward_LastRefreshDate";
    static constexpr int kDays = 7;
    // The survey the panel links to, set for the build; empty hides its button.
    static constexpr const char* QuestionnaireUrl = AppBuildSettings::kQuestionnaireUrl;

    static void Build(PanelBuilder<UIPanel_ComeBack>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnShowBegin() override;

    // Whether the HUD offers the gift today; an eligible player with no cycle running starts one here.
    static bool CanShowToday();
    // Picks the list that the panel offers now: the next day's, or the one claimed today.
    static void RefreshData();
    static void LoadData();
    static void SaveData();
    static bool ClaimedToday();

    // Developer aids: move the last claim a day back, or forget the cycle.
    static void Debug_LastShowDate();
    static void Debuy_Reset();

    // Claims made in the current cycle; -1 when none ever started.
    static inline int collectedProgress = -1;
    static inline DateTime lastCollectedDateTime;
    static inline std::optional<std::vector<GiftReward>> comeBackRewardItemList;

private:
    void LayOut();
    void ShowReward(int index, Ref<Component_Kivo_DrawnObjectIcon> icon, Ref<Label> count);
    void OnClickOKBtn();
    void OnClickCloseBtn();
    void ClickQuestionnaireBtn();

    Ref<SceneObject> type1_ContainerGO;
    Ref<Component_Kivo_DrawnObjectIcon> type1_Reward1_DrawnObjectIcon;
    Ref<Component_Kivo_DrawnObjectIcon> type1_Reward2_DrawnObjectIcon;
    Ref<Label> type1_Reward1_Count;
    Ref<Label> type1_Reward2_Count;
    // The button's look is set through the first, whether it takes taps through the second.
    Ref<Button> type1_collectBtn;
    Ref<Button> type1_collectBtnCollider;
    Ref<Label> type1_collectBtnLabel;
    Ref<Label> type1_tipLabel;
    Ref<SceneObject> questionnaireBtn;
};
