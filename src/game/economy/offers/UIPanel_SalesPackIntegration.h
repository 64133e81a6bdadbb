#pragma once

#include "game/economy/offers/SalesPackData.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class PremiumCurrencyPackDefinition;
class UI_GiftReward_Item;
class Component_Kivo_DrawnObjectIcon;

// A tab of the sales panel.
class UI_SalesPackSwitchButton_Item : public UIBase {
public:
    static Ref<UI_SalesPackSwitchButton_Item> Create(const UiNode& list, int index);
    void SetInfo(const std::string& btnTitle, bool isChecked, bool monthCard);
    void ChangeBtnState(bool isChecked);
    void SetPip(bool isOn);
    void OnClickCB(Action<> callback) { onClickCB = std::move(callback); }
    void OnClick();

    Ref<Label> label;
    Ref<SceneObject> normalBack;
    Ref<SceneObject> checkedBack;
    Ref<SceneObject> pip;
    Action<> onClickCB;
    bool isMonthCard = false;
};

// A page that counts down to the end of its sale's window, once a second.
class SalesPackPage : public UIBase {
public:
    void Update() override;
    void SetCountDownEndTime(DateTimeOffset end) { endTime = end; }

    Ref<Label> countDown;
    bool countdownOn = true;
    float timer = 1;
    DateTimeOffset endTime;
};

// The page of a single offer: the gift bag of a one pack, or the current slot of the progressive offer.
class UIPanel_SpiritGiftBag : public SalesPackPage {
public:
    static Ref<UIPanel_SpiritGiftBag> Create(const UiNode& parent);
    void RefreshPanel_SpiritGiftBag(const Shared<SalesPackData_Base>& pack);
    void RefreshPanel_Increment(const Shared<SalesPackData_Base>& pack);
    void RefreshInfo();
    void RefreshInfoIncrement();
    void MakePurchase();

    Shared<SalesPackData_OnePack> salesPack;
    Shared<SalesPackData_Increment> salesIncrementPack;
    Ref<Label> title, description, remaining, gemCost;
    Ref<SceneObject> rewardGrid, gemPrice, storePrice, buyBtn, greyBtn;
    Ref<Label> storePriceLabel;
    Ref<Component_Kivo_DrawnObjectIcon> bigIcon;
    std::vector<Ref<UI_GiftReward_Item>> spiritGiftBagItemList;
    Action<> buyBtnCB;

private:
    void ShowItem(const Shared<SalesPackItem>& item, const std::string& fallbackIcon);
};

// The page of a pack list: its paid packs side by side.
class UIPanel_SuperValuePack : public SalesPackPage {
public:
    static Ref<UIPanel_SuperValuePack> Create(const UiNode& parent);
    void RefreshPanel_SuperValuePack(const Shared<SalesPackData_Base>& pack, bool resetScrollView);

    Shared<SalesPackData_PackList> salesPack;
    Ref<Label> title;
    Ref<SceneObject> list;
    std::vector<Ref<SceneObject>> superValuePackItemGoList;
};

// The page of a store: single rewards for gems, each with its own limit.
class UIPanel_ThemeStore : public SalesPackPage {
public:
    static Ref<UIPanel_ThemeStore> Create(const UiNode& parent);
    void RefreshPanel_ThemeStore(const Shared<SalesPackData_Base>& pack, bool resetScrollView);

    Shared<SalesPackData_Store> salesPack;
    Ref<Label> title;
    Ref<SceneObject> grid;
    std::vector<Ref<SceneObject>> themeStoreItemGoList;
};

// One card of the month card page: the 30-day card or a lifetime card.
class UIPanel_SalesPackMonthCardSlot : public UIBase {
public:
    static Ref<UIPanel_SalesPackMonthCardSlot> Create(const UiNode& parent, const std::string& name);
    void Update() override;
    void RefreshSlotUI(const Shared<PremiumCurrencyPackDefinition>& definition, const std::string& mainIconName,
                       bool is30days, bool isPay, bool isCollectedToday, const std::string& sp1RewardName,
                       int sp1RewardNum, const std::string& sp2RewardName, int sp2RewardNum, int gemsNum);
    void SetNotConnected(const std::string& iconName);
    void SetPip(bool isOn) { pip->SetActive(isOn); }
    void ClickBtn();

    Ref<Label> title, countDown, dailyGems, totalGems, tip1, tip2, tip3, bottomTip, price;
    Ref<SceneObject> countDownHolder, pip, loading, rewards;
    Ref<Component_Kivo_DrawnObjectIcon> mainIcon;
    Ref<UI_GiftReward_Item> sp1, sp2;
    Ref<Button> button;
    bool isCollectedToday = false;
    bool isPay = false;
    bool is30days = false;
    bool isNeedCardData = false;
    DateTime endTime;
    Shared<PremiumCurrencyPackDefinition> definition;
};

// The month card page: the shop's 30-day card and its two lifetime cards.
class UIPanel_SalesPackMonthCard : public UIBase {
public:
    static Ref<UIPanel_SalesPackMonthCard> Create(const UiNode& parent);
    void Refresh();
    void SetPip(int pos, bool isOn);

    Ref<Label> tip;
    Ref<UIPanel_SalesPackMonthCardSlot> MonthCard_30days, MonthCard_forever_1, MonthCard_forever_2;
};

// The sales on view now: a tab for each pack list, store and month card, and the page of the one chosen.
class UIPanel_SalesPackIntegration : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SalesPackIntegration>& ui);
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;

    void ResetAllInfo(bool resetCurrentTab);
    void RefreshInfo(bool resetScrollView);
    void ChangeTab(int salesPackIndex, bool force, bool resetScrollView);
    void SwitchUIPanel(const Shared<SalesPackData_Base>& packData, int salesPackIndex, bool resetScrollView);
    void RefreshInfoIncrement();
    // After a month card purchase.
    void RefreshMonthCard();

    std::vector<Ref<UI_SalesPackSwitchButton_Item>> switchButtonItems;
    int CurrentTabIndex = -1;
    SalesPackType CurrentPackType = SalesPackType::OnePack;
    int defineIndex = -1;
    static inline bool needReset = true;

    Ref<SceneObject> tabs;
    Ref<UIPanel_SpiritGiftBag> uIPanel_SpiritGiftBag;
    Ref<UIPanel_SuperValuePack> uIPanel_SuperValuePack;
    Ref<UIPanel_ThemeStore> uIPanel_ThemeStore;
    Ref<UIPanel_SalesPackMonthCard> uIPanel_MonthCard;
};
