#pragma once

#include "game/events/versus/ActivitySystem_FindTreasureNew.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class UI_FindTreasure_Item;
class UI_FindTreasure_Progress;

// What a points tab of the weekly and the newbie score events shows: one event's track, its gold pass, its tasks and
// its end. Each event answers for itself.
class ScoreTrackSource {
public:
    virtual ~ScoreTrackSource() = default;
    virtual const std::vector<FindTreasureReward>* Rows() = 0;
    virtual int Points() = 0;
    virtual bool PassBought() = 0;
    virtual bool Claimed(bool isFree, int index) = 0;
    virtual bool CanClaim(bool isFree, int index) = 0;
    virtual void Claim(bool isFree, int index) = 0;
    virtual bool BuyPass() = 0;
    virtual int PassCost() = 0;
    virtual float Slider() = 0;
    // The reached tier, the points done in the tier and the points it needs; false when the event tells none.
    virtual bool Progress(int& level, int& done, int& need) = 0;
    virtual std::string Icon() = 0;
    virtual std::string NameTerm() = 0;
    virtual std::string TipTerm() = 0;
    virtual std::vector<ActivityData_FindTreasureNew::Task> Tasks() = 0;
    virtual DateTime End() = 0;
    virtual bool Usable() = 0;
};

// What the points tabs of the score events share: the parts of the gold pass's card, the event's task line and the
// ten tiers, and the time left of the event. The panel hands the tab its count, the count's text and the sign that the
// event has ended; once a second, while the event may be used, the tab shows the time left, or the end sign once the
// time has run out.
class ScorePointsTab : public UIBase {
public:
    void OnEnable() override { timer = 1; }
    void TakeCountdown(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity);

    std::vector<Ref<UI_FindTreasure_Item>> ui_FindTreasure_Items;
    Ref<ScrollView> scrollView;
    Ref<Slider> itemsSlider;
    Ref<SceneObject> buyBtnCollider, alreadybuyLabel, buyCostContaienr;
    Ref<Label> buyCostLabel, goldPassLabel, showMissionLabel;
    Ref<Component_Kivo_DrawnObjectIcon> bottomDrawnObjectIcon;
    Ref<Label> bottomTipLabel;
    Ref<SceneObject> countDownContainer, endActivityContainer;
    Ref<Label> countDownLabel;
    bool isCountDown = false;
    float timer = 1;
    TimeSpan timespan;
    DateTime endDateTime;

protected:
    // A frame of the count; `usable` is asked only once a second has gone by.
    void CountDown(const std::function<bool()>& usable);
};

// One task of the list: what it asks and the points it is worth.
class UI_FTN_TaskItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_FTN_TaskItem>& ui);
    // A parameter "a$key" puts the text of key in place of every "a"; another parameter fills {0}.
    void SetInfo(const std::string& taskDesc, const std::string& descParam, int rewardScore);
    static std::string TaskText(const std::string& taskDesc, const std::string& descParam);

    Ref<Label> _labelRewardScore, _taskDesc;
};

// A points tab: the gold pass, the event's card, its tip, the sliding list of tasks, the ten tiers and the time left.
class UI_ScoreTrackView : public ScorePointsTab {
public:
    static constexpr float kTasksUp = -52;
    static constexpr float kTasksDown = -612;

    static void Build(PanelBuilder<UI_ScoreTrackView>& ui);
    void Update() override;

    void SetItem(Ref<SceneObject> countDown, Ref<Label> countDownText, Ref<SceneObject> endActivity);
    void SetMiddleInfo();
    void SetCountDownTimer();
    void InitTasks();
    void ClickBuyGoldPassBtn();
    void ClickShowGoldPassInfoBtn();
    void ClickShowMission();
    void ClickTaskButton();
    void ShowTasks();
    void HideTasks();

    Shared<ScoreTrackSource> source;
    Ref<UI_FindTreasure_Progress> findTreasure_Progress;
    Ref<SceneObject> bottomPanel, taskGrid;
    std::vector<Ref<UI_FTN_TaskItem>> taskItems;
    bool taskSHowState = false;
};
