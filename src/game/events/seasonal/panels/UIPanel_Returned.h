#pragma once

#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class UIPanel_ReturnedPack;

// Welcomes a returning player and leads to the login rewards.
class UIPanel_ReturnedEntry : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ReturnedEntry>& ui);
    void InitPanel() override;
    void Update() override;

private:
    void Enter();

    Ref<Label> timeLeft;
    Ref<Label> title;
    Ref<Label> describe;
    Ref<Label> buttonText;
    Ref<Button> btn_Close;
    Ref<Button> btn_Enter;
};

// One reward slot of a card or a day row: an icon that a tap explains, and its count.
struct ReturnedRewardSlot {
    Ref<SceneObject> slot;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> count;
    std::string name;

    static ReturnedRewardSlot Make(const UiNode& parent, const std::string& name, float size);
    // "Gems" is the premium currency; an empty name hides the slot.
    void LoadOneReward(const std::string& reward, int num);
};

// One gift pack of the returned player: its items, discount, purchases left and price.
class UI_ReturnedGiftCard : public UIBase {
public:
    static constexpr int kMultiSlots = 6;

    static void Build(PanelBuilder<UI_ReturnedGiftCard>& ui);
    void RefreshData(int packageIndex, const ReturnedGiftData& data);
    void SetPanel(Ref<UIPanel_ReturnedPack> panel) { m_panel = panel; }

    ReturnedGiftData returnedGiftData;
    int index = 0;

private:
    void Buy();
    void OnBought(int packIndex);
    std::string SaveId() const;

    Ref<UIPanel_ReturnedPack> m_panel;
    Ref<SceneObject> SingleRewardGrid;
    Ref<SceneObject> ThreeRewardGrid;
    Ref<SceneObject> MultiRewardGrid;
    ReturnedRewardSlot singleReward;
    std::vector<ReturnedRewardSlot> threeRewards;
    std::vector<ReturnedRewardSlot> multiRewards;
    Ref<Label> discountLabel;
    Ref<Label> buyLimitLabel;
    Ref<Label> costLabel;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> grayButton;
};

// The returned player's gift packs, with the time left of the event.
class UIPanel_ReturnedPack : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ReturnedPack>& ui);
    void InitPanel() override;
    void OnShowBegin() override;
    void Update() override;
    // After a purchase: closes once nothing can be bought any more.
    void AfterPurchase();
    // Moves the cards' strip to that offset.
    void SetScrollPosition(float offset);
    // Shows the strip's end when the first pack is sold out, so that the packs still on sale are in sight.
    void ScrollToEndWhenFirstSoldOut();
    // The countdown counts to that instant from its next tick on.
    void SetCountDownEnd(DateTime end);

private:
    void BuildCards();

    // The packs on show, copied from the event's when the panel opens.
    EventReturnedGiftLists returnedGiftDatas;
    std::string giftCardPrefab = "Kivo/Returned/UI_ReturnedGiftCard";
    std::vector<Ref<UI_ReturnedGiftCard>> returnedGiftCards;
    Ref<SceneObject> grid;
    Ref<ScrollView> scrollView;
    // Where the cards' strip stood once built.
    float originalPosX = 0;
    bool resetScroll = false;
    Ref<Label> titleLabel;
    Ref<Label> countDownLabel;
    Ref<Component_Kivo_DrawnObjectIcon> drawIcon;
    float timer = 1;
    DateTime endTime;
};

// One day of the login rewards: its rewards and whether it can be claimed, was claimed, opens tomorrow or later.
class UI_ReturnedReward_Item : public UIBase {
public:
    static void Build(PanelBuilder<UI_ReturnedReward_Item>& ui);
    void SetInfo(const ReturnedRewardItem& item);
    void FixedUpdate() override;

    int dayIndex = 0;

private:
    void Claim();
    void RefreshState();

    std::vector<ReturnedRewardSlot> slots;
    Ref<SceneObject> getButton;
    Ref<SceneObject> greyButton;
    Ref<Label> costLabel;
    Ref<SceneObject> IconLock;
    Ref<SceneObject> blackMask;
    Ref<Label> label_dayIndex;
    bool needWait = false;
    bool inited = false;
};

// The returned player's seven login rewards: the returned-player tab of the daily activity panel.
class UIPanel_ReturnedReward : public UIBase {
public:
    static void Build(PanelBuilder<UIPanel_ReturnedReward>& ui);
    void OnStart() override;
    void OnEnable() override { RefreshPanel(); }
    void RefreshPanel();
    static bool ShouldShowPip();

    // Unclaimed days first, then by day.
    static std::vector<ReturnedRewardItem> SortedDays(const EventReturnedPlayerManager& manager);

private:
    std::string returnedRewardItemPrefab = "Kivo/Returned/UI_ReturnedReward_Item";
    Ref<SceneObject> _grid;
    Ref<ScrollView> scrollView;
    std::vector<Ref<UI_ReturnedReward_Item>> returnedRewardItems;
    Ref<Label> popUpText;
    Ref<Component_Kivo_DrawnObjectIcon> drawIcon;
};
