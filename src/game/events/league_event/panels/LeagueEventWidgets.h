#pragma once

#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class ShopMenu_ItemDefinition;
class ToggleButton;

// The world widgets of the league event's wishing well, made where the controller needs them.
namespace LeagueEventWidgets {
// The coin prompt over the well, at twice the world-widget scale.
Ref<SceneObject> SpawnCoinWidget();
// The wish target widget over the well.
Ref<SceneObject> SpawnTargetWidget(const std::vector<std::string>& names, bool isforce, float scale, Vec3 position);
// "1,234,567": groups of three digits from the right.
std::string GroupedScore(int score);
} // namespace LeagueEventWidgets

// Asks the player to drop a magic coin into the well; its two pictures take turns while no coin is there.
class UI_DragCoinIntoWishWell : public Component {
public:
    static void Build(PanelBuilder<UI_DragCoinIntoWishWell>& ui);
    void Update() override;
    void SetItemInfo(int num);
    void OnButton();
    Routine TweenAnim(bool isLoop);
    Routine OpenCOCT();

    Ref<Label> tipLabel;
    Ref<Label> sliderLabel;
    Ref<Label> buttonLabel;
    Ref<Slider> slider;
    Ref<Button> button;
    Ref<SceneObject> image;
    Ref<SceneObject> image2;
    bool isClose = false;
    bool isLooping = true;
    int dir = -1;
    float timer = 0;

private:
    void LookDisabled(bool disabled);
};

// Names the running wish's target over the well, counts the wish down and offers to change it, to explain it and to
// make its objects glow.
class UIPanel_CheckOrChangeTarget : public LeagueEventLevelController::WishTargetWidget {
public:
    static void Build(PanelBuilder<UIPanel_CheckOrChangeTarget>& ui);
    void Update() override;
    void SetItemInfo(const std::vector<std::string>& names, bool isforce);
    void CloseWishTargetPanel() override;
    void ClickToggle();
    void ClickChange();
    void ClickTips();

    Ref<Label> targetTypeLabel;
    Ref<Label> targetNameLabel;
    Ref<Label> targetChangeBtnLabel;
    Ref<Label> tipsLabel;
    Ref<Label> countDownLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon1;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon2;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon3;
    Ref<ToggleButton> tipsBtn;
    Ref<SceneObject> tips;
    bool isTipsOpen = true;
    float timer = 1;
    DateTimeOffset endTime;
};

// Tells how many points the wish earned, then fades away.
class UIPanel_LeagueEvent_WishTimeup : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueEvent_WishTimeup>& ui);
    void OnShowBegin() override;
    void Update() override;
    void Info(int num);

    Ref<Label> timeUpUILabel;
    Ref<Label> pointUILabel;
    Ref<SceneObject> sprite;
    float updateStayTime = 0;
    float updateAlphaTime = 0.6f;
    bool isOver = false;
};

// One candidate of the target choice: up to three of its objects and its name.
class UI_TargetSelect_Item : public Component {
public:
    static void Build(PanelBuilder<UI_TargetSelect_Item>& ui);
    void SetItemsInfo(const std::string& name1, const std::string& name2, const std::string& name3,
                      const std::string& target);
    void ClickSelect();
    void SelectCB(Action<> action) { selectCB = std::move(action); }

    Ref<Label> targetTypeLabel;
    Ref<Label> targetLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon1;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon2;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon3;
    Ref<SceneObject> frame;
    Action<> selectCB;
};

// Lets the player choose the next wish target among the candidates the panda brought.
class UIPanel_TargetSelect : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_TargetSelect>& ui);
    void OnShowBegin() override { RefreshInfo(); }
    void RefreshInfo();
    void SelectTarget(int row);
    void PressOKBtn();
    void ClosePanel();
    void OkCB(Action<> action) { pressOkCB = std::move(action); }
    static void DestroyCOCT();
    static void DestroyDCWW();
    static void DestroyCoctCB(Action<> action) { destroyCB = std::move(action); }
    static void DestroyDcwwCB(Action<> action) { destroyDcwwCB = std::move(action); }

    static inline Action<> destroyCB;
    static inline Action<> destroyDcwwCB;
    Ref<Label> selectTargetLabel;
    Ref<Label> titleLabel;
    std::array<Ref<UI_TargetSelect_Item>, 3> targetSelectItemList;
    Action<> pressOkCB;
    int index = 0;
    bool isHighLightNextWishTarget = false;

private:
    void Confirm(int row);
};

// One level of the wish target with its multiplier; every other row on a background.
class UI_LevelAndScoreRate_Item : public UIBase {
public:
    static constexpr char kTemplate[] = "Kivo/UI_LevelAndScoreRate_Item";
    static void Build(PanelBuilder<UI_LevelAndScoreRate_Item>& ui);
    void SetItemInfo(int itemLevel, int scoreRate);

    Ref<Label> levelLabel;
    Ref<Label> scoreRateLabel;
    Ref<SceneObject> itemBg;
};

// The wish's first page: the running target, its objects, the time left and the points per object level.
class UIPanel_ScoreRate : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_ScoreRate>& ui);
    void Update() override;
    void RefreshInfo();
    void ClickSwitchRight();
    void SwitchRightCB(Action<> action) { switchRightCB = std::move(action); }

    Ref<Label> topLabel;
    Ref<Label> bottomLabel;
    Ref<Label> leftTitleLabel;
    Ref<Label> itemNameLabel;
    Ref<Label> remainingTimeLabel;
    Ref<Label> countDownLabel;
    Ref<Label> itemLevelLabel;
    Ref<Label> scoreRateLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnIconContainer1;
    Ref<Component_Kivo_DrawnObjectIcon> drawnIconContainer2;
    Ref<Component_Kivo_DrawnObjectIcon> drawnIconContainer3;
    Ref<SceneObject> scrollView;
    Action<> switchRightCB;
    std::vector<Ref<UI_LevelAndScoreRate_Item>> levelAndScoreRateList;
    std::string drawnObjectName1;
    std::string drawnObjectName2;
    std::string drawnObjectName3;
    std::string showName;
    float timer = 1;
    TimeSpan timeSpan;
    DateTimeOffset endTime;
};

// One block of merge targets: the event points that unlock it and its one or two chains, each locked or checked.
class UI_VorivTargetState_Item : public UIBase {
public:
    static constexpr char kTemplate[] = "Kivo/UI_VorivTargetState_Item";
    // The second chain of a block that has only one.
    static constexpr char kNoTarget[] = " ";
    static void Build(PanelBuilder<UI_VorivTargetState_Item>& ui);
    void SetItemInfo(int required, const std::string& vorivTarget1, const std::string& vorivTarget2, int pointSum);
    // Locked while the league's event points are below the running sum.
    void SetLockState(int pointSum, const std::string& vorivTarget2);

    Ref<SceneObject> targetStateBg;
    Ref<Label> unlockRequiredLabel;
    Ref<Label> vorivTargetLabel1;
    Ref<SceneObject> checkMark1;
    Ref<SceneObject> lock1;
    Ref<Label> vorivTargetLabel2;
    Ref<SceneObject> checkMark2;
    Ref<SceneObject> lock2;
};

// The wish's second page: the event's target blocks and the league's progress towards them.
class UIPanel_TargetProgress : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_TargetProgress>& ui);
    void RefreshInfo();
    void ClickSwitchRight();
    void ClickSwitchLeft();
    void SwitchRightCB(Action<> action) { switchRightCB = std::move(action); }
    void SwitchLeftCB(Action<> action) { switchLeftCB = std::move(action); }

    Ref<Label> topLabel;
    Ref<Label> midLabel;
    Ref<Label> leftLabel;
    Ref<Label> rightLabel;
    Ref<Label> progressLabel;
    Ref<Slider> progressSlider;
    Ref<SceneObject> scrollView;
    std::vector<Ref<UI_VorivTargetState_Item>> vorivTargetStateList;
    Action<> switchRightCB;
    Action<> switchLeftCB;
};

// The wish's third page: four lines on how coins and pandas work.
class UIPanel_TargetDescription : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_TargetDescription>& ui);
    void RefreshInfo();
    void ClickSwitchLeft();
    void SwitchLeftCB(Action<> action) { switchCB = std::move(action); }

    Ref<Label> topLabel1;
    Ref<Label> topLabel2;
    Ref<Label> midLabel1;
    Ref<Label> midLabel2;
    Action<> switchCB;
};

// Explains the wish on three pages turned by arrows: score rate, target progress, description.
class UIPanel_GiftOfWishWell : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_GiftOfWishWell>& ui);
    void OnShowBegin() override;
    void ClosePanel();

    Ref<Button> closeBtn;
    Ref<Label> titleLabel;
    Ref<UIPanel_ScoreRate> uIPanel_ScoreRate;
    Ref<UIPanel_TargetProgress> uIPanel_TargetProgress;
    Ref<UIPanel_TargetDescription> uIPanel_TargetDescription;
};

// Offers the running wish's shop item over the goblin shop.
class UIPanel_LeagueEventShopWorldUI : public LeagueEventLevelController::ShopWidget {
public:
    static void Build(PanelBuilder<UIPanel_LeagueEventShopWorldUI>& ui);
    void Info(bool isWish) override;
    void SetShowItem(const std::string& itemName, const std::string& id) override;
    void TryConfirmPurchase();
    void CompletePurchase();
    void ClickSelf();

    Ref<SceneObject> uiPart;
    Ref<Label> costText;
    Ref<Label> tipText;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<SceneObject> effect;
    std::string showItemName;
    int cost = 0;
    Ref<DrawnObject> showItem;
    Shared<ShopMenu_ItemDefinition> shopMenu_Item;
};

// The rules of the league event: a title and four titled blocks.
class LeagueActivityBaseRulePanel : public PopupUIBase {
public:
    static void Build(PanelBuilder<LeagueActivityBaseRulePanel>& ui);
    void InitPanel() override;
};

// One level number of a pass track, green once reached.
class UIPanel_LeagueBattlePassLevelSlot : public Component {
public:
    static constexpr Color on{0.49f, 0.22f, 0, 1};
    static constexpr Color off{0.3f, 0.3f, 0.3f, 1};
    static void Build(PanelBuilder<UIPanel_LeagueBattlePassLevelSlot>& ui);
    void SetInfo(const std::string& text);
    void SetLockStatus(bool isGreen);

    Ref<Label> label;
    Ref<SceneObject> greenSprites;
    Ref<SceneObject> greySprites;
};

// A merge target with two objects and their multipliers, a gem price and an hour's countdown.
class UIPanel_LeagueActivityLevelPanel : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueActivityLevelPanel>& ui);
    void OnShowBegin() override { RefreshInfo(); }
    void RefreshInfo();
    void Update() override;

    Ref<Label> countDownLabel;
    Ref<Label> targetCountLabel;
    Ref<Label> labelLeft;
    Ref<Label> labelRight;
    Ref<Label> costLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIconLeft;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIconRight;
    Ref<Component_Kivo_DrawnObjectIcon> drawnCurrencyObjectIcon;
    float timer = 1;
    DateTimeOffset endTime;
};

// The league event's track: the ten tiers with their free and gold rewards, the player's points and the gold pass.
class UIPanel_LeagueBattlePass : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueBattlePass>& ui);
    void OnShowBegin() override;
    void BuyPass();

    Ref<SceneObject> tiers;
    Ref<Label> points;
    Ref<Label> countdown;
    Ref<PriceButton> passButton;
};

// Announces the coming league event with the time to its start.
class UIPanel_League_EventPreview : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_League_EventPreview>& ui);
    void OnShowBegin() override;
    void Update() override;

    Ref<Label> countdown;
    float timer = 1;
};
