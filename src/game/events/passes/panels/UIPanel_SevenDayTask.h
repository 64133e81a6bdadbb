#pragma once

#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/passes/UIData_SevenDayTask.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIPanelDataBase.h"

class Component_Kivo_DrawnObjectIcon;
class PremiumCurrencyPackDefinition;
class UI_CommonSlider;
class UI_SubTab;
class UIScrollViewEffectClip;

// One task of the week: its ordinal and description, its progress, its score and first reward, and a claim or a go
// button.
class UI_SDT_TaskItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_SDT_TaskItem>& ui);
    void SetInfo(int index, SevenDayTaskData* data, Action<Vec3, int> animFly, Action<> refreshAction);
    // "① " to "⑪ " for 1 to 11, else nothing.
    static std::string GetIndexSyntax(int index);
    // The description with its parameter; false when the parameter does not fit it.
    static bool DescriptionOf(const SevenDayTaskData& data, std::string& text);

    Ref<SceneObject> _animStartPos, _goMask, _btnClaim, _btnGo, _goCompleted;
    Ref<Label> _labelRewardScore, _taskReward2Num, _taskDesc, _labelClaim, _labelGo, _labelCompleted;
    Ref<Component_Kivo_DrawnObjectIcon> _taskReward2;
    Ref<Slider> _taskSlider;

private:
    void Claim();
    void Go();

    SevenDayTaskData* m_data = nullptr;
    Action<Vec3, int> m_animFly;
    Action<> m_refresh;
};

namespace SevenDayTask {

// Brings a child of a scroll view to its middle, as near as the ends allow, while it is enabled; says when it has
// come there.
class UICenterOnChild : public Component {
public:
    void Recenter(Ref<SceneObject> child);

    Ref<ScrollView> scrollView;
    Action<> onFinished;
};

// One step of the score track: its score and first reward, dimmed once paid; a reached step pays on a tap.
class UI_SDT_RewardItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_SDT_RewardItem>& ui);
    // Shows the step's score and its first reward.
    void SetInfo(const SevenDayProgressData& data);
    void RefreshInfo(const SevenDayProgressData& data, int curScore, int progressReceived, Action<> refreshMainDown);
    static bool CanReceive(const SevenDayProgressData& data, int curScore, int progressReceived) {
        return progressReceived < data.progressId && curScore >= data.progressScore;
    }
    static bool Received(const SevenDayProgressData& data, int progressReceived) {
        return progressReceived >= data.progressId;
    }
    int GetIndex() const { return index; }
    // Scrolls the score track to bring this marker to its middle.
    void CenterSelf();

    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> num, _labelPartScore;
    Ref<SceneObject> _btnReceive, _sp_mask, _go_effect;
    Ref<UICenterOnChild> _centerOnChild;
    int index = 0;

private:
    Action<> m_refreshMainDown;
};

} // namespace SevenDayTask

// The week's panel: a tab per day, the chosen day's tasks, and the score track with its steps.
class UIPanel_SevenDayTask : public PopupUIBase {
public:
    static constexpr float kStepWidth = 115;
    static constexpr float kTrackMinWidth = 1000;
    // The templates that the day tabs, the task rows and the score markers are made from.
    static constexpr const char* _tabPrefab = "Kivo/SevenDayTask/UI_SubTab";
    static constexpr const char* _taskItemPrefab = "Kivo/SevenDayTask/UI_SDT_TaskItem";
    static constexpr const char* _rewardItemPrefab = "Kivo/SevenDayTask/UI_SDT_RewardItem";

    static void Build(PanelBuilder<UIPanel_SevenDayTask>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;
    void SwitchTab(int index);
    void RefreshPanel();
    void FlyScoreAnim(Vec3 startPos, int count);
    void RefreshMainDown();
    static float CalcSlider(int curScore, const std::vector<SevenDayProgressData>& dataList);
    // The tab the panel opens on.
    static int OpeningDay(int today, const std::vector<bool>& pips);
    // The marker to centre for a step: the fifth for the first five, the 31st from the 31st on.
    static int CenteredPosition(int progressId, int markerCount);
    static int FlyingTokens(int score) { return std::clamp(score / 2, 3, 10); }

    Ref<SceneObject> _btnClose;
    Ref<Label> _timeCount, _title, _desc, _labelCurScore;
    Ref<Component_Kivo_DrawnObjectIcon> _leftBigImage;
    Ref<SceneObject> _tabGrid, _taskItemGrid, _goAnimRoot, _goAnimPrefab, _goAnimEndPos, _progressGrid,
        _mainScoreWidget;
    Ref<UIScrollViewEffectClip> _scrollViewEffectClip, _scrollViewEffectClip_MainDown;
    Ref<ScrollView> _scrollView, _mainDownScrollView;
    Ref<Slider> _mainScoreSlider;
    Ref<SevenDayTask::UI_SDT_RewardItem> _finalRewardItem;

private:
    void BuildTabs(int today);
    void BuildRows();
    void BuildScoreArea();
    // The countdown to the week's end, as the clock shows it.
    static std::string TimeLeft();
    void Center(int position);
    Routine FlyTokens(Vec3 start, int amount);

    std::vector<Ref<UI_SubTab>> m_tabs;
    std::vector<Ref<UI_SDT_TaskItem>> m_rows;
    std::vector<Ref<SevenDayTask::UI_SDT_RewardItem>> m_markers;
    int m_day = 1;
    std::vector<SevenDayTaskData*> m_empty;
    std::vector<SevenDayTaskData*>* m_dayTasks = &m_empty;
    float m_second = 0;
};

// The day's pack of the week: its rewards and gems, a large picture, the discount, the time left in the day and the
// buy button.
class UIPanel_SevenDayPack : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SevenDayPack>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;
    void SetDisCount(const UIData_SevenDayTask& data);
    void SetItem(const UIData_SevenDayTask& data);
    void SetTimeCount(const UIData_SevenDayTask& data);
    void SetBuyButton(const UIData_SevenDayTask& data);
    void ShowBigImage();
    void OnUpdatePer1s();
    void Buy();

    Ref<Label> _label_header, _label_body, _label_price, lb_ui_timeCount, lb_ui_disCount;
    // The reward items are copies of the hidden item: a picture and a count.
    Ref<SceneObject> _grid_itemRoot, _prefab_item, _btn_buy, _ui_timeCount, _ui_disCount;
    Ref<Component_Kivo_DrawnObjectIcon> _drawnObjectIcon;

private:
    bool Bought() const;

    Shared<UIData_SevenDayTask> m_data;
    std::vector<Ref<SceneObject>> m_items;
    float m_second = 0;
};
