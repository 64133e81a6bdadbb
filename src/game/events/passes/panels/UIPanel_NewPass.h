#pragma once

#include "game/core/data/RewardPack.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class NewPassPanel;
struct BillingPriceInfo;

// One task of the task pass: its object, what to do, its three stars, how far it has come and the points of the star
// being worked on, with a claim button and a go button that leads to where the task is done. Shown with the task as it
// was before its latest progress, it plays the change.
class NewPassQuestSlot : public UIBase {
public:
    static constexpr float kWidth = 940;
    static constexpr float kHeight = 150;

    static void Build(PanelBuilder<NewPassQuestSlot>& ui);
    void Info(const std::string& animationTaskID, const Shared<TaskInfo>& task, Action<> hideAction,
              Action<std::string, Shared<TaskInfo>, Vec3> claim, bool isNeedAnim);
    void SetUIStatus(const TaskInfo& task, bool isNeedAnim);
    void FinishAnimation();
    void SearchBtn();
    void ClickClaim();
    void Update() override;

    // The look of a task's bar: its text and its fill.
    static std::pair<std::string, float> BarOf(const TaskInfo& task);

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> title_leftLabel, title_rightLabel, rightLabel, barLabel;
    Ref<SceneObject> board, rightEffectSprite, rightFinishSprite, rightIconSprite, leftQuestionSprite, particleObj;
    Ref<Slider> bar;
    Ref<SceneObject> searchBtn, getRewardBtn, startSpritePos;
    std::vector<Ref<SceneObject>> starSprites, starFinishSprites, starSpritesObj;
    Color finishColor{1, 1, 1, 0.4f};
    float animation_barSpeed = 1.2f;
    Vec3 hover{1.2, 1.2, 1};
    Vec3 pressed{1, 1, 1};
    Vec3 down{0.9, 0.9, 1};

    GameActionTypeID actionTypeID = GameActionTypeID::None;
    std::string target;
    bool isFinished = false;
    Action<> hideTipAction;
    Action<std::string, Shared<TaskInfo>, Vec3> claimAction;
    std::string iconName;
    Shared<TaskInfo> task;
    Shared<TaskInfo> nowInfo, oldInfo;
    bool isAnimating = false;
    float uiTweenTime = 0;
    bool isBarAnimationOver = false;
    bool isTextAnimationOver = false;
    bool isFinishAnimationOver = false;
    bool isNeedFinishAnimation = false;
    bool isNeedStarAnimation = false;
    int animation_startCount = 0;
    bool needParticle = false;

private:
    void ClearAnimationFlags();
    void AnimationStep();
    void Pulse(Ref<SceneObject> target, Vec3 to);
    void HideParticle();
    void GoToMatch() const;
};

// One tier of the task pass's track: its number, its points, a gift that is free or needs the pass, and marks for
// reached, claimable and claimed. A tap claims a claimable tier and pays it, else opens its reward tip.
class NewPassRewardSlot : public UIBase {
public:
    static constexpr float kWidth = 148;

    static void Build(PanelBuilder<NewPassRewardSlot>& ui);
    void Info(int index, const Shared<PassInfo>& info, const std::string& pointText, bool isBuyPass, bool isfinish,
              bool isLastOne, bool isCanClaim, Action<std::vector<RewardPack>, int> action);
    void SaveInfo(int index, const Shared<PassInfo>& info, const std::string& pointText, bool isBuyPass, bool isfinish,
                  bool isLastOne, bool isCanClaim, Action<std::vector<RewardPack>, int> action);
    void ReInfo();
    void Press();

    Ref<Label> pointLabel, levelLabel;
    Ref<SceneObject> lockObj, finishObj, claimSpriteObj, isCanClaimSpriteObj, TipBtnObj, blockSprite;
    Ref<Image> sprite, back_1;
    Color blendColor = Color(136 / 255.0f, 172 / 255.0f, 239 / 255.0f, 1);

    int index = 0;
    bool isCanClaim = false;
    std::vector<RewardPack> rewards;
    Action<std::vector<RewardPack>, int> TipAction;

private:
    struct Saved {
        int index = 0;
        Shared<PassInfo> info;
        std::string pointText;
        bool isBuyPass = false, isfinish = false, isLastOne = false, isCanClaim = false;
        Action<std::vector<RewardPack>, int> action;
    } m_saved;
};

// One flying point of a claimed star.
class NewPassMovingUIItem : public UIBase {
public:
    static void Build(PanelBuilder<NewPassMovingUIItem>& ui);
};

// The task pass: the cycle's banner with the pass for sale and the time left, the track of tiers under a bar of the
// points, and the tasks. A claimed star flies its points to the tier being worked on, and the bar then lights the
// tiers it passes.
class NewPassPanel : public PopupUIBase {
public:
    static constexpr float kRewardSecondsPerPoint = 0.05f;

    // How far the points reach: the tiers reached, the part of the way through the next one, and the bar's value.
    struct TrackFill {
        int reached = 0;
        float part = 0;
        float value = 0;
    };

    static void Build(PanelBuilder<NewPassPanel>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;
    void Update() override;
    void TryBuyPass();
    void ClaimEvent(const std::string& animationTaskID, const Shared<TaskInfo>& task, Vec3 start);
    void OpenTip(const std::vector<RewardPack>& rewards, int tier);
    void CloseTip();
    void MarketPaymentCB_Pass(const BillingPriceInfo& info);
    void CloseBarMove() { isJustSetBarPos = true; }
    void ToggleTimesTip();

    static TrackFill Fill(const TaskPassInfo& info);
    // The track's start scroll for the first tier the player may claim.
    static float BeginScroll(int canReceiveIndex, int tierCount);
    // The positions of the tasks in the list: animated first, then claimable, then in progress, finished last.
    static std::vector<int> QuestOrder(const std::vector<Shared<TaskInfo>>& tasks,
                                       const std::function<bool(const TaskInfo&)>& animated);
    // The points that fly for a claimed star.
    static int FlyingPoints(const TaskInfo& claimed) { return claimed.targetRewardPoint / 4; }

    Ref<Label> titleLabel, countDownLabel, TimesCards_tipLabel, TimesCards_priceLabel, RewardCards_tipLabel;
    Ref<Image> TimesCards_defaultbanner, TimesCards_banner;
    std::vector<Ref<SceneObject>> TimesCards_sprites;
    Ref<SceneObject> TimesCards_buyBtn, TimesCards_tipObj, TimesCards_Objs;
    Ref<Slider> RewardCards_bar;
    Ref<SceneObject> RewardCards_grid, RewardCards_tip, RewardCards_tipArrow, RewardCards_barBox;
    Ref<ScrollView> RewardCards_view;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> RewardCards_tipItemIcons;
    std::vector<Ref<Label>> RewardCards_tipItemLabels;
    Ref<SceneObject> QuestCards_grid, QuestCards_animationPanel, leftPart, rightPart;

    OrderedMap<std::string, Ref<NewPassQuestSlot>> slotsDic;
    bool isNeedBarAnimation = false;
    float animBarValue = 0;
    std::vector<std::pair<float, Action<>>> barAnimationActionList;
    bool isJustSetBarPos = false;
    std::string animationTaskID;
    float seconds = kRewardSecondsPerPoint;
    float seconds_2 = 0.6f;
    Ref<NewPassRewardSlot> lastNewPassRewardSlot;
    int lastNewPassRewardCardIndex = 0;
    int canReceiveRewardCardIndex = 0;
    int canReceiveRewardCardCount = 0;
    int lastFinishCount = 0;
    int lastIndex = -99;
    float timer = 1;
    TimeSpan updateSpan;

private:
    void RefreshRewardCards(const TaskPassInfo& info);
    void RefreshQuestCards(const TaskPassInfo& info);
    void RefreshTimesCards(const TaskPassInfo& info);
    void SetBeginBarPos();
    void ShowScrollHints();
    Routine FlyPoints(int count, Vec3 start, Vec3 end);
    void Close();

    std::vector<Ref<NewPassRewardSlot>> m_rewardSlots;
    // The view of the cycle the panel opened on.
    Shared<TaskPassInfo> m_shownCycle;
};
