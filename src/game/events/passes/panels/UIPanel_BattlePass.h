#pragma once

#include "game/events/passes/BattlePassSystem.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class RewardItem;
struct BillingPriceInfo;

// One level of the battle pass track: the gold reward above, the free reward below, and for the level in progress
// its task and the button that skips it for gems.
class UI_BattlePassItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_BattlePassItem>& ui);
    void InitPanel() override;
    void SetCardItemLevelInfo(int rightlevel);
    void SetCardItemState(int rightlevel, bool isTask, bool isFinished);
    void SetTask(int rightLevel, bool showTask);
    void SetRewardCount(const std::string& upCount, const std::string& downCount);
    void SetRewardState(BattlePassRewardState upRewardState, BattlePassRewardState downRewardState);
    void ClickUpBtn();
    void ClickDownBtn();
    void ClickSkipBtn();

    Ref<SceneObject> upItem, downItem;
    Ref<SceneObject> upBg, downBg;
    Ref<SceneObject> upBtn, downBtn;
    Ref<Component_Kivo_DrawnObjectIcon> upIconContainer, downIconContainer;
    Ref<SceneObject> up_checkmark, up_Lockmark, up_particle;
    Ref<Label> up_rewardNum;
    Ref<SceneObject> down_checkmark, down_Lockmark, down_particle;
    Ref<Label> down_rewardNum;
    Ref<SceneObject> taskContaienr;
    Ref<Slider> progressSlider;
    Ref<Label> progressLabel, descLabel;
    Ref<SceneObject> leftIcon, rightIcon;
    Ref<Label> leftText, rightText;
    // The track bar under the card, and its filled part, shown for a completed level.
    Ref<SceneObject> finishProgress, finishProgressFront;
    // Where the skip button stands, from the card's middle: on the next card's track, or for the last level on the
    // one before.
    static constexpr Vec3 buyContainerNormalPosition{364, -6, 0};
    static constexpr Vec3 buyContainerLastCardPosition{-366, -6, 0};
    Ref<SceneObject> buyBtnContainer, btn_buy;
    Ref<Label> lbl_BuyCost;
    Action<> upBtnCallBack, downBtnCallBack;
    int rightLevel = -1;
};

// The card after the last level: the two last cards of the season and the daily box.
class UI_BattlePass_PayItem : public UIBase {
public:
    using PayType = int; // RemoteConfig::BattlePassLastPayType

    static void Build(PanelBuilder<UI_BattlePass_PayItem>& ui);
    void Update() override;
    void ResetCardLabel();
    void SetCurrencyOrPayCost_Up(PayType upPayType, const std::string& upCostStr);
    void SetCurrencyOrPayCost_Down(PayType downPayType, const std::string& downCostStr);
    void SetRewardCount(const std::string& upCount, const std::string& downCount);
    void SetRewardState(BattlePassRewardState upRewardState, BattlePassRewardState downRewardState);
    void RefreshBoxCard();
    void ClickUpItemBtn();
    void ClickDownItemBtn();
    void ClickUpBuyBtn();
    void ClickDownBuyBtn();

    // The reward tiles and the buy buttons of the two cards; the buttons' presses are what each state switches.
    Ref<SceneObject> upDrawnObjectItem, downDrawnObjectItem;
    Ref<Button> upBuyItemBtnCollider, downBuyItemBtnCollider;
    Ref<SceneObject> upBuyBtn, downBuyBtn;
    Ref<Component_Kivo_DrawnObjectIcon> upIconContainer, downIconContainer;
    // The headings: left is the normal card's, right the pay card's.
    Ref<Label> leftTopLabel, leftDescLabel, RightTopLabel, RightDescLabel;
    Ref<SceneObject> up_checkmark, up_Lockmark;
    Ref<Label> up_rewardNum, up_PayCostLabel;
    Ref<SceneObject> up_CurrencyGO, up_CurrencyDrawnObjectIcon;
    Ref<Label> up_CurrencyCostLabel;
    Ref<SceneObject> down_checkmark, down_Lockmark;
    Ref<Label> down_rewardNum, down_PayCostLabel;
    Ref<SceneObject> down_CurrencyGO, down_CurrencyDrawnObjectIcon;
    Ref<Label> down_CurrencyCostLabel;
    Ref<Label> box_titleLabel, box_tip_1Label, box_tip_2Label, box_countDownLabel, box_sliderLabel, box_sliderDownLabel,
        box_receiveLabel;
    Ref<Slider> box_slider;
    Ref<SceneObject> box_lockObj, box_sliderObj, box_countDownObj, box_receiveObj;
    Action<> upItemBtnCallBack, downItemBtnCallBack, upBuyBtnCallBack, downBuyBtnCallBack;
    float timer = 0;

private:
    static void SetCost(Ref<SceneObject> currencyGO, Ref<Label> payCostLabel, Ref<Label> currencyCostLabel,
                        PayType payType, const std::string& costStr);
    static void SetSideState(Ref<SceneObject> checkmark, Ref<SceneObject> lockmark, Ref<Button> buyCollider,
                             BattlePassRewardState state);
    void OpenBox();
};

// A gold pass tile that no panel places.
class UI_GoldPassItem : public UIBase {
public:
    void InitPanel() override {}
};

// The battle pass track: a card for each level, the season's name and time, the buffs of the gold passes and the way
// to buy them, and the end-of-track card.
class UIPanel_BattlePass : public PopupUIBase {
public:
    // The track's measures: the lead-in before the first card, the last card's and the end card's room, a level
    // card and the room between cards.
    static constexpr float firstItemWidth = 248;
    static constexpr float lastItemWidth = 0;
    static constexpr float oneCardItemWidth = 365;
    static constexpr float LastPayCardItemWidth = 1180;
    static constexpr float LastCardItemEmptyWidth = 50;
    static constexpr float oneCardItemEmpth = 0;

    static void Build(PanelBuilder<UIPanel_BattlePass>& ui);
    void OnCreate() override;
    void InitPanel() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void Update() override;

    void CreateBattlePassCard();
    void RefreshData();
    void RefreshCardStateAndRewardState();
    void ScrollViewToCurrentPos();
    int GetLevel_CurrentScrollViewMoveTo() const;
    float CalculateCurrentLevelPosX(int currentLevel) const;
    // The drag amount, 0 to 1, that centres a level of a track of the given width in a view of the given width.
    static float DragAmountOf(int level, int levelCount, float viewWidth, bool withEndCard);
    void SetActiveGoldPassInfo(bool isBuy);
    void SetLeftPanelBuffInfo();
    static float GetSliderValue(int buffInt);
    void SetSeasonTime();
    void CollectUpRewardCB(Ref<UI_BattlePassItem> battlePassItem, int level, const Shared<RewardItem>& rewardItem);
    void CollectDownRewardCB(int level, const Shared<RewardItem>& rewardItem);
    void ClickCloseBattlePassBtn();
    void ClickActiveGoldPassBtn();
    void RefreshLastPayCardInfo();

    Ref<ScrollView> scrollView;
    Ref<SceneObject> track;
    // The arrow at the start of the track.
    Ref<SceneObject> LeftTwoArrowGO;
    Ref<SceneObject> battlePassCloseBtnGO;
    Ref<SceneObject> frameBtn;
    Ref<Label> seasonLabel, seasonName;
    Ref<Button> activeGoldPassBtn;
    Ref<Label> activeBtnLabel;
    Ref<Component_Kivo_DrawnObjectIcon> monsterContainer;
    Ref<Label> seasonRemainTime;
    std::vector<Ref<Slider>> buffSliderArray;
    std::vector<Ref<Label>> buffTextArray;
    std::vector<Ref<UI_BattlePassItem>> battlePassItemsArray;
    Ref<UI_BattlePass_PayItem> battlePass_PayItem;
    int _lastCardPayID_up = 0;
    int _lastCardPayID_down = 0;
    bool needRefreshPosition = true;
    // The running place, from the track's left end, while the cards are laid out.
    float currentEndPosX = 0;
    float timer = 0;

private:
    void LayOutTrack(int levels);
    Ref<Widget> m_sheet, m_trackColumn;
    Routine RefreshLastPayCardRoutine();
    void FillCard(int level);
    void KeepMarkerOverTheLastCard(bool raised);
    // Where the marker of the level before the last stands when the last card is not raised.
    Ref<SceneObject> m_markerHome;
    static void ShowDetails(Ref<Component_Kivo_DrawnObjectIcon> icon, const Shared<RewardItem>& reward);
    void PayLastRewardCB_Up(const Shared<RewardItem>& reward);
    void PayLastRewardCB_Down(const Shared<RewardItem>& reward);
    void MarketPaymentCB_Up(const BillingPriceInfo& info);
    void MarketPaymentCB_Down(const BillingPriceInfo& info);
};
