#pragma once

#include "game/ui/framework/PopupUIBase.h"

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
// Where a widget stands above the first object of that name; the event map's well and shop stand where the map
// puts them.
Vec3 OverObject(const std::string& prefab);
Vec3 OverWell();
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
class UIPanel_CheckOrChangeTarget : public Component {
public:
    static void Build(PanelBuilder<UIPanel_CheckOrChangeTarget>& ui);
    void Update() override;
    void SetItemInfo(const std::vector<std::string>& names, bool isforce);
    void CloseWishTargetPanel();
    void ClickToggle();
    void ClickChange();
    void ClickTips();

    Ref<Label> targetTypeLabel;
    Ref<Label> targetNameLabel;
    Ref<Label> targetChangeBtnLabel;
    Ref<Label> tipsLabel;
    Ref<Label> countDownLabel;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 3> drawnObjectIcons;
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
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 3> drawnObjectIcons;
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

// Explains the wish: the points per level of the target, the targets that the event's points unlock, and how it works.
class UIPanel_GiftOfWishWell : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_GiftOfWishWell>& ui);
    void OnShowBegin() override;
    void Update() override;
    void ShowPage(int page);
    void RefreshScoreRate();
    void RefreshTargetProgress();
    // The running sums of the blocks, and whether the points reach each.
    struct BlockRow {
        int required = 0;
        int sum = 0;
        bool unlocked = false;
    };
    static std::vector<BlockRow> BlockRows(const std::vector<int>& points, int blocks, int playerPoints);

    std::array<Ref<SceneObject>, 3> pages;
    Ref<Label> itemNameLabel;
    Ref<Label> countDownLabel;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 3> drawnIconContainers;
    Ref<SceneObject> rateList;
    Ref<SceneObject> targetList;
    Ref<Slider> progressSlider;
    Ref<Label> progressLabel;
    DateTimeOffset endTime;
    float timer = 1;
};

// Offers the running wish's shop item over the goblin shop.
class UIPanel_LeagueEventShopWorldUI : public Component {
public:
    static void Build(PanelBuilder<UIPanel_LeagueEventShopWorldUI>& ui);
    void Info(bool isWish);
    void SetShowItem(const std::string& itemName, const std::string& id);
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
