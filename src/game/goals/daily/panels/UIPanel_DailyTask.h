#pragma once

#include "game/goals/actions/GameActionTypeID.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DailyGoals;
struct GiftReward;

enum class DailyTaskRewardType {
    TodayNotFinish,
    TodayCanCollectFree,
    TodayCollectedAndNotBuy,
    TodayCollectedAndBought,
    FinishedAndNotBuy,
    FinishedAndBought,
    NotStart
};

// One step of the reward circle.
class UI_DailyTask_Reward : public Component {
public:
    static void Build(PanelBuilder<UI_DailyTask_Reward>& ui);
    void SetInfo(const GiftReward& giftReward, DailyTaskRewardType taskType, int gemsCost, const std::string& progress,
                 Action<Vec3> collect);

private:
    Ref<SceneObject> lightContainer;
    Ref<Component_Kivo_DrawnObjectIcon> m_icon;
    Ref<Label> m_count;
    Ref<Label> lbl_Counts_Progress;
    Ref<SceneObject> finishCheckIcon;
    Ref<SceneObject> canCollectedParticle;
    Ref<Button> btn_Collect;
    Ref<PriceButton> m_claimAgain;
    std::string m_rewardName;
    Action<Vec3> collectCB;
};

// The row of one daily goal.
class UI_DailyTask_Task : public UIBase {
public:
    static void Build(PanelBuilder<UI_DailyTask_Task>& ui);
    void SetInfo(DailyGoals& goal, Action<> search, Action<Vec3> collect);

private:
    Ref<Widget> taskContainer;
    Ref<Component_Kivo_DrawnObjectIcon> m_taskIcon;
    Ref<Label> lbl_Task;
    Ref<Slider> m_progress;
    Ref<Component_Kivo_DrawnObjectIcon> m_rewardIcon;
    Ref<Label> m_rewardCount;
    Ref<SceneObject> btn_Search;
    Ref<SceneObject> btn_Complete;
    Ref<SceneObject> taskCheckIcon;
    Action<> searchCB;
    Action<Vec3> collectCB;
};

// Shows the day's goals and the reward circle, and lets the player claim both.
class UIPanel_DailyTask : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DailyTask>& ui);

    void InitPanel() override;
    void OnShowBegin() override { RefreshInfo(); }
    void OnRemove() override;
    void Update() override;
    void RefreshInfo();

private:
    void RefreshCircle(const std::vector<Shared<DailyGoals>>& goals);
    void RefreshRows(std::vector<Shared<DailyGoals>> goals);
    // Returns the seconds left.
    int RefreshCountdown();
    void ClaimStep(int index, DailyTaskRewardType state, Vec3 position);
    void GoTo(GameActionTypeID action);

    Ref<Label> lbl_CountDownTip;
    Ref<Label> lbl_timeCountDown;
    Ref<SceneObject> uiTable;
    std::vector<Ref<UI_DailyTask_Reward>> dailyTask_Rewards;
    std::vector<Ref<UI_DailyTask_Task>> taskItemList;
    float timer = 1;
};

// Takes the player to where a task of the action is done: the level map, the ad tasks, the shop or the friends
// button. False for an action that has no such place here.
bool GoToTaskPlace(GameActionTypeID action);
